#include "admin/configuration/parameterdialogs.h"

#include "admin/texts.h"
#include "platform/ui/limitnote.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int WidthInCharacters = 60;
}

KAParameterDialog::KAParameterDialog(const QString& kindName, KSParameter& parameter,
                                     const KSParameterList& list, QWidget* parent)
    : Dialog("parameterDialog", ConsoleTexts::NewParameter(kindName), parent),
      m_parameter(parameter),
      m_list(list)
{
    ui::HoldToLimit(*m_name, KSParameter::NameLimit, ConsoleTexts::ParameterName);
    ui::HoldToLimit(*m_description, LongTextLimit, ConsoleTexts::ParameterDescription);
    SetContent(ui::Form{{"&Name:", m_name}, {"&Description:", m_description}});
    setMinimumWidth(fontMetrics().averageCharWidth() * WidthInCharacters);

    OkButton()->setEnabled(false);
    connect(m_name, &QLineEdit::textChanged, this,
            [this](const QString& name) { OkButton()->setEnabled(!name.isEmpty()); });
}

void KAParameterDialog::accept()
{
    const std::string name = ui::FromQt(m_name->text());
    if (m_list.FindByName(name)) {
        ui::ShowError(ConsoleTexts::ParameterExists(name));
        m_name->setFocus();
        m_name->selectAll();
        return;
    }
    m_parameter.Name = name;
    m_parameter.Description = ui::FromQt(m_description->text());
    Dialog::accept();
}

KAReplaceParameterDialog::KAReplaceParameterDialog(const QString& kindName, const KSParameter& removed,
                                                   const KSParameterList& list, QWidget* parent)
    : Dialog("replaceParameterDialog", ConsoleTexts::ParameterReplacement(kindName), parent), m_list(list)
{
    for (const KSParameter& parameter : list) {
        if (&parameter != &removed)
            m_replacement->addItem(ui::ToQt(parameter.Name));
    }
    QLabel* reason = ui::Label("reason", ConsoleTexts::ParameterInUse);
    reason->setWordWrap(true);
    SetContent(ui::Column{reason,
                          ui::Form{{"Replace Parameter:", ui::Label("removed", ui::ToQt(removed.Name))},
                                   {"&With Parameter:", m_replacement}},
                          ui::Stretch});
    setMinimumWidth(fontMetrics().averageCharWidth() * WidthInCharacters);
}

KSParameter* KAReplaceParameterDialog::Replacement() const
{
    return m_list.FindByName(ui::FromQt(m_replacement->currentText()));
}
