// The header and the pages of a contact's window. Its description is a plain KMTextPage.
#pragma once

#include "desktop/client/forms/relatedpage.h"

class KMContactDocument;
class KSParameterComboBox;

class KMContactHeader : public KMContactView {
public:
    explicit KMContactHeader(KMDocument& document);

private:
    void Show(KSContact& contact, KSUpdate code) override;

    KSParameterComboBox* m_type;
};

struct KMContactCommView : KMContactView {
    explicit KMContactCommView(KMDocument& document);
};

struct KMContactAddressView : KMContactView {
    explicit KMContactAddressView(KMDocument& document);
};

struct KMContactIncidentsView : KMRelatedPage {
    explicit KMContactIncidentsView(KMContactDocument& document);
};
