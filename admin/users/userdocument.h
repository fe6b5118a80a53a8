// The document of a user, with the changes to their security entries.
#pragma once

#include "admin/app/document.h"
#include "records/user.h"

class KAUserDocument : public KADocument {
public:
    static ui::DocumentTemplate MakeTemplate();

    KAUserDocument();

    /// Asks for the id and the password, and stores the user at once.
    bool OnNewDocument() override;

    void ChangePassword();

    // Both change the record only, until it is stored.
    void Attach();
    void Detach(const KSSecurityList& entries);

protected:
    QString MakeTitle(const KSRecord& record) const override;
    core::FileAccess AccessToFile() const override { return core::FileAccess::Private; }

private:
    KSUser& User() const { return static_cast<KSUser&>(*GetRecord()); }
    bool FetchWhatAttachOffers();
    void AnnounceEntries();
};
