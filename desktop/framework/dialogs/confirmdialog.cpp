#include "desktop/framework/dialogs/confirmdialog.h"

#include "desktop/framework/app/texts.h"
#include "desktop/framework/texts.h"
#include "platform/ui/messages.h"

core::Answer KSConfirmDialog::Run() const
{
    return ui::Ask(m_question, ui::Buttons::YesNoAllCancel);
}

KSMissingInfoDialog::KSMissingInfoDialog(ui::Text detail, std::string_view name)
    : KSConfirmDialog(AppTexts::MissingInfo(detail(name.empty() ? Texts::Unknown.View() : name)))
{
}
