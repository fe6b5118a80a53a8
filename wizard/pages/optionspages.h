// The second page, in its three forms: a list of the models that go with the first page's choice.
#pragma once

#include "wizard/pages/wizardpage.h"

class QLabel;
class QListWidget;

class KWModelOptionsPage : public KWWizardPage {
public:
    void Save() override {}

    /// Refuses while nothing is selected.
    bool Accept() override;

protected:
    KWModelOptionsPage(KWWizardModel& model, const QString& caption, const QString& explanation);

    /// An entry of the model's own kind starts out selected.
    void AddOption(KWModelKind kind, const QString& title = {});

    QListWidget* m_options;

private:
    void OnSelection(int row);

    QLabel* m_description;
    std::vector<KWModelKind> m_kinds;
};

class KWSourceControlOptionsPage : public KWModelOptionsPage {
public:
    explicit KWSourceControlOptionsPage(KWWizardModel& model);
};

class KWArchitectureOptionsPage : public KWModelOptionsPage {
public:
    explicit KWArchitectureOptionsPage(KWWizardModel& model);
};

class KWExampleOptionsPage : public KWModelOptionsPage {
public:
    explicit KWExampleOptionsPage(KWWizardModel& model);

    void Save() override;
    bool Accept() override { return KWModelOptionsPage::Accept() && ConfirmAddingUsers(); }
};
