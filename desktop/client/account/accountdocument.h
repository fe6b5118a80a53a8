// The document of one account.
#pragma once

#include "desktop/client/forms/entitydocument.h"

class KSAccount;

namespace ui {
struct DocumentTemplate;
}

class KMAccountDocument : public KMDocument {
public:
    KMAccountDocument();
    static ui::DocumentTemplate MakeTemplate();

    /// Only while the document is open.
    KSAccount& Account() const;

    /// A stored account keeps its code. False, after a message, for a code that it cannot have.
    bool SetCode(const std::string& code);

    void AttachContacts();
    void DetachContacts(const KSRecordList& contacts);

    // The projects store these links, so it is they that are marked as changed.
    void AttachProjects();
    void DetachProjects(const KSRecordList& projects);

private:
    QString MakeTitle(const KSRecord& record) const override;
    void ContactsChanged(const KSRecordList& contacts);
};
