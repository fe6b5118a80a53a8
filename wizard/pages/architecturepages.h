// The pages that describe a product's architecture: its tiers and its components.
#pragma once

#include "wizard/pages/wizardpage.h"

class QCheckBox;

/// The names of the two or three tiers.
class KWTierPage : public KWWizardPage {
public:
    explicit KWTierPage(KWWizardModel& model);

    void Save() override;
    bool Accept() override { return RequireNames({m_client, m_rules, m_server}); }

private:
    QLineEdit* m_client;
    QLineEdit* m_server;
    QLineEdit* m_rules = nullptr; ///< Only with three tiers.
};

/// One check box for each component of a table, named after its project.
class KWComponentsPage : public KWWizardPage {
public:
    void Save() override;

protected:
    KWComponentsPage(KWWizardModel& model, const QString& heading, KWComponents components,
                     KWComponentMask& mask);

private:
    std::vector<std::pair<QCheckBox*, KWComponentMask>> m_boxes;
    KWComponentMask& m_mask;
};

struct KWDatabaseComponentsPage : KWComponentsPage {
    explicit KWDatabaseComponentsPage(KWWizardModel& model)
        : KWComponentsPage(model, "Database Components", DatabaseComponents, model.DatabaseMask)
    {
    }
};

struct KWGuiComponentsPage : KWComponentsPage {
    explicit KWGuiComponentsPage(KWWizardModel& model)
        : KWComponentsPage(model, "GUI Components", GuiComponents, model.GuiMask)
    {
    }
};

struct KWSupportComponentsPage : KWComponentsPage {
    explicit KWSupportComponentsPage(KWWizardModel& model)
        : KWComponentsPage(model, "Support Components", SupportComponents, model.SupportMask)
    {
    }
};
