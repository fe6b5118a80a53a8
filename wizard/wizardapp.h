// korsetup without its Qt application: the model, and the sheet that fills it.
#pragma once

#include "wizard/wizardsheet.h"

class KWWizardApp {
public:
    KWWizardApp();
    ~KWWizardApp();

    KWWizardSheet& Sheet() { return *m_sheet; }

private:
    KWWizardModel m_model;
    std::optional<KWWizardSheet> m_sheet;
};
