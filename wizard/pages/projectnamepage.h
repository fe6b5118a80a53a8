#pragma once

#include "wizard/pages/wizardpage.h"

class QCheckBox;
class QRadioButton;

/// The first page: what the hierarchy is to be made from, and the name and version of its root.
class KWProjectNamePage : public KWWizardPage {
public:
    explicit KWProjectNamePage(KWWizardModel& model);

    void Save() override;
    bool Accept() override { return RequireNames({m_name, m_version}); }

private:
    void OnChoice();

    QLineEdit* m_name;
    QLineEdit* m_version;
    QCheckBox* m_hints;
    QRadioButton* m_sourceControl;
    QRadioButton* m_architecture;
    QRadioButton* m_example;
};
