#pragma once

#include "wizard/pages/wizardpage.h"

class QCheckBox;

/// Where source control is and how to log on to it. Accept logs on; building the skeleton logs off.
class KWSourceControlPage : public KWWizardPage {
public:
    explicit KWSourceControlPage(KWWizardModel& model);

    void Save() override;
    bool Accept() override;

private:
    void Locate();

    QLineEdit* m_directory;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QCheckBox* m_importUsers;
};
