// The document of one contact.
#pragma once

#include "desktop/client/forms/entitydocument.h"

class KSContact;

namespace ui {
struct DocumentTemplate;
}

class KMContactDocument : public KMDocument {
public:
    KMContactDocument();
    static ui::DocumentTemplate MakeTemplate();

    /// Only while the document is open.
    KSContact& Contact() const;

    // The incidents store these links, so it is they that are marked as changed.
    void AttachIncidents();
    void DetachIncidents(const KSRecordList& incidents);

private:
    QString MakeTitle(const KSRecord& record) const override;
};
