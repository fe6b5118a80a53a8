#include "wizard/pages/architecturepages.h"

#include "platform/ui/controls.h"
#include "platform/ui/limitnote.h"
#include "wizard/texts.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>

namespace {

/// Each tier names a project below the root.
QLineEdit* NameEdit(const char* name, const KWWizardModel& model, std::string KWWizardModel::*tier,
                    const QString& tierName)
{
    QLineEdit* edit = ui::LineEdit(name);
    edit->setText(ui::ToQt(model.*tier));
    ui::HoldToLimit(*edit, model.RoomFor(tier), tierName);
    return edit;
}

} // namespace

KWTierPage::KWTierPage(KWWizardModel& model)
    : KWWizardPage("tierPage", model),
      m_client(NameEdit("client", model, &KWWizardModel::ClientName, KWText::UserTier)),
      m_server(NameEdit("server", model, &KWWizardModel::ServerName, KWText::DataTier))
{
    constexpr const char* Explanation = "Each tier becomes a project. What do you call them?";
    if (model.Kind == KWModelKind::ThreeTier) {
        m_rules = NameEdit("rules", model, &KWWizardModel::RulesName, KWText::BusinessTier);
        SetContent("Three Tiers", Explanation,
                   ui::Form{{"&User:", m_client}, {"Bu&siness:", m_rules}, {"&Data:", m_server}});
    } else {
        SetContent("Two Tiers", Explanation, ui::Form{{"&User:", m_client}, {"&Data:", m_server}});
    }
}

void KWTierPage::Save()
{
    m_model.ClientName = ui::FromQt(m_client->text());
    m_model.ServerName = ui::FromQt(m_server->text());
    if (m_rules)
        m_model.RulesName = ui::FromQt(m_rules->text());
}

KWComponentsPage::KWComponentsPage(KWWizardModel& model, const QString& heading, KWComponents components,
                                   KWComponentMask& mask)
    : KWWizardPage("componentsPage", model), m_mask(mask)
{
    auto* boxes = new QVBoxLayout;
    for (const KWComponent& component : components) {
        QCheckBox* box = ui::CheckBox(component.project, component.label);
        box->setChecked(mask & component.bit);
        boxes->addWidget(box);
        m_boxes.emplace_back(box, component.bit);
    }
    SetContent(heading, "Each component that you check becomes a project.", boxes);
}

void KWComponentsPage::Save()
{
    m_mask = 0;
    for (const auto& [box, bit] : m_boxes)
        m_mask |= box->isChecked() ? bit : 0;
}
