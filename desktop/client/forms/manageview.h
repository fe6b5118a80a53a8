// The bases of the headers and pages of the entity windows.
#pragma once

#include "desktop/client/forms/entitydocument.h"
#include "desktop/framework/documents/formview.h"

class KSAccount;
class KSContact;
class KSIncident;
class KSProject;
class QLineEdit;

/// A record that is dropped anywhere on the view is linked to the view's record, as that record's node has
/// it. When a page is shown its first control takes the keyboard, unless setFocusProxy names another.
class KMManageView : public KSFormView {
public:
    explicit KMManageView(KMDocument& document, KSRecordBits parts = RecordBit::Row)
        : KSFormView(document, parts)
    {
    }

    KMDocument& GetDocument() const { return static_cast<KMDocument&>(KSFormView::GetDocument()); }

protected:
    /// A new edit of that object name, bound to the field.
    QLineEdit* BoundEdit(const char* objectName, const KSField& field, ui::Text fieldName);

    Qt::DropAction CanDrop(const QMimeData& data) const override;
    bool DropData(const QMimeData& data) override;
};

/// A view that knows the class of its record.
template <class Record>
class KMEntityView : public KMManageView {
public:
    using KMManageView::KMManageView;

    Record* GetRecord() const { return static_cast<Record*>(KMManageView::GetRecord()); }

protected:
    /// KSFormView::Load, for that class.
    virtual void Show(Record& /*record*/, KSUpdate /*code*/) {}

private:
    void Load(KSRecord& record, KSUpdate code) final { Show(static_cast<Record&>(record), code); }
};

using KMAccountView = KMEntityView<KSAccount>;
using KMContactView = KMEntityView<KSContact>;
using KMIncidentView = KMEntityView<KSIncident>;
using KMProjectView = KMEntityView<KSProject>;
