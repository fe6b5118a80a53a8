// The form of a user: who it is, and which group they are in on which project.
#pragma once

#include "desktop/framework/documents/formview.h"
#include "platform/ui/controls.h"

class KAUserDocument;
class KSNodeList;

class KAUserView : public KSFormView {
public:
    explicit KAUserView(KAUserDocument& document);

protected:
    void Load(KSRecord& record, KSUpdate code) override;

private:
    KAUserDocument& Document() const;
    void Detach();

    QLineEdit* m_userId = ui::ReadOnlyEdit("userId");
    QLabel* m_locked = ui::Label("locked");
    QLabel* m_summary = ui::Label("summary");
    KSNodeList* m_entries;
};
