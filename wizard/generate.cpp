#include "wizard/generate.h"

#include "desktop/errors/errordisplay.h"
#include "desktop/framework/dialogs/datasetprogressdialog.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/framework/texts.h"
#include "engine/kordata.h"
#include "platform/core/installation.h"
#include "platform/core/scopeexit.h"
#include "platform/ui/messages.h"
#include "records/logoninfo.h"
#include "services/logon/korlogin.h"
#include "wizard/model/wizardmodel.h"
#include "wizard/texts.h"

namespace {

bool Logon(KSLogonBlock& logon)
{
    KSSetHelpFile((core::DataDirectory() / "help" / "index.md").c_str());
    for (;;) {
        const int result = KSLogon(&logon);
        if (DisplayErrorMessage(result))
            return true;
        if (result == KSLogonResult::Cancelled)
            return false;
        logon.SetPassword({});
    }
}

KWAuthor AuthorOf(const KSLogonInfo& logon)
{
    KSSettings settings;
    settings.ReadValues(std::string(logon.DataSource()));
    return {std::string(logon.UserId()), settings.DefStatus, settings.DefSeverity, settings.DefPriority,
            settings.DefIncident};
}

/// Yes deletes records, so Return says No.
core::Answer AskBeforeDeleting(const QString& question, core::Buttons buttons)
{
    return core::ShowMessage({.caption = std::string(KWText::Title.View()),
                              .text = ui::FromQt(question),
                              .buttons = buttons,
                              .defaultAnswer = core::Answer::No});
}

core::Answer AskToReplace(const QString& question)
{
    return AskBeforeDeleting(question, core::Buttons::YesNoCancel);
}

/// The window comes up only when the writing begins, after the questions.
class LateProgress : public KSDataSetObserver {
public:
    void Begin(std::size_t total) override { m_dialog.emplace().Begin(total); }
    void ShowPhase(KSTag entity, KSDataSetPhase phase) override { m_dialog->ShowPhase(entity, phase); }
    void ShowProgress(std::size_t count) override { m_dialog->ShowProgress(count); }

private:
    std::optional<KSDataSetProgressDialog> m_dialog;
};

int Generate(KWWizardModel& model, const KWAuthor& author)
{
    if (model.Kind == KWModelKind::Example &&
        AskBeforeDeleting(Texts::ReplacesAllData, core::Buttons::YesNo) != core::Answer::Yes)
        return KWWizardModel::Cancelled;
    const ui::WaitCursor wait;
    LateProgress progress;
    return model.Generate(author, AskToReplace, &progress);
}

} // namespace

bool GenerateInteractively(KWWizardModel& model, QWidget* owner)
{
    KSLogonBlock logon;
    logon.ownerWindow = owner;
    logon.flags = LogonFlag::KeepSession | LogonFlag::DriverPrompt |
                  (model.NeedsAdministrator() ? LogonFlag::Administrator : 0);
    if (!Logon(logon))
        return false;
    const core::ScopeExit logoff(KELogoff);

    const int result = Generate(model, AuthorOf(logon));
    if (result == KWWizardModel::Cancelled)
        return false;
    if (!DisplayErrorMessage(result)) {
        ui::ShowError(KWText::Failed);
        return false;
    }
    ui::Inform(KWText::Succeeded);
    return true;
}
