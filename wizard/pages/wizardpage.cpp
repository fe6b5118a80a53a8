#include "wizard/pages/wizardpage.h"

#include "platform/ui/controls.h"
#include "platform/ui/messages.h"
#include "wizard/texts.h"

#include <QLabel>
#include <QLineEdit>

KWWizardPage::KWWizardPage(const char* name, KWWizardModel& model) : m_model(model)
{
    setObjectName(name);
}

void KWWizardPage::SetContent(const QString& heading, const QString& explanation, const ui::Item& controls)
{
    QLabel* headingLabel = ui::Label("heading", heading);
    QFont font = headingLabel->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    headingLabel->setFont(font);

    QLabel* explanationLabel = ui::Label("explanation", explanation);
    explanationLabel->setWordWrap(true);
    explanationLabel->setContentsMargins(0, 0, 0, fontMetrics().height() / 2);

    ui::Column{headingLabel, explanationLabel, controls, ui::Stretch}.AttachWithoutMarginsTo(this);
}

bool KWWizardPage::RequireNames(std::initializer_list<QLineEdit*> edits)
{
    for (QLineEdit* edit : edits) {
        if (edit && edit->isEnabled() && KWWizardModel::CleanName(ui::FromQt(edit->text())).empty()) {
            edit->setFocus();
            ui::Warn(KWText::NeedsName);
            return false;
        }
    }
    return true;
}

bool KWWizardPage::ConfirmAddingUsers()
{
    return ui::ShowMessage(KWText::AddsUsers, ui::Severity::Warning, ui::Buttons::YesNo) == ui::Answer::Yes;
}
