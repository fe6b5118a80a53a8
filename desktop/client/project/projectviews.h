// The header and the pages of a project's window. Its description is a plain KMTextPage.
#pragma once

#include "desktop/client/forms/relatedpage.h"

class KMProjectDocument;

class KMProjectHeader : public KMProjectView {
public:
    explicit KMProjectHeader(KMDocument& document);

private:
    void Show(KSProject& project, KSUpdate code) override;

    QComboBox* m_lead;
    QLineEdit* m_account;
};

class KMProjectVersionView : public KMButtonPage {
public:
    explicit KMProjectVersionView(KMProjectDocument& document);

private:
    void Load(KSRecord& record, KSUpdate code) override;

    KSNodeList* m_list;
};

class KMProjectAccountView : public KMButtonPage {
public:
    explicit KMProjectAccountView(KMProjectDocument& document);

    /// Also follows changes to the account itself.
    void OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint) override;

private:
    KSAccount* Account() const;
    void Load(KSRecord& record, KSUpdate code) override;

    QLineEdit* m_name;
    QLineEdit* m_code;
    QLineEdit* m_representative;
};

struct KMProjectProjectsView : KMRelatedPage {
    explicit KMProjectProjectsView(KMProjectDocument& document);
};

struct KMProjectIncidentsView : KMRelatedPage {
    explicit KMProjectIncidentsView(KMProjectDocument& document);
};
