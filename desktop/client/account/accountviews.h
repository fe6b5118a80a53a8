// The header and the pages of an account's window. Its description is a plain KMTextPage.
#pragma once

#include "desktop/client/forms/relatedpage.h"

class KMAccountDocument;

class KMAccountHeader : public KMAccountView {
public:
    explicit KMAccountHeader(KMAccountDocument& document);

private:
    void Show(KSAccount& account, KSUpdate code) override;

    QLineEdit* m_code;
    QComboBox* m_representative;
};

struct KMAccountContactsView : KMRelatedPage {
    explicit KMAccountContactsView(KMAccountDocument& document);
};

struct KMAccountProjectsView : KMRelatedPage {
    explicit KMAccountProjectsView(KMAccountDocument& document);
};
