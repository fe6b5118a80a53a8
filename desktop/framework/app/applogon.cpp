// KSApp's logon chain.
#include "desktop/framework/app/app.h"

#include "desktop/framework/app/activity.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/app/texts.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/operations/cacheupdates.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/framework/windows/mainframe.h"
#include "engine/kordata.h"
#include "platform/core/text.h"
#include "platform/ui/documentmanager.h"
#include "platform/ui/profile.h"
#include "services/attachments/korfiles.h"
#include "services/reports/korprint.h"
#include "services/sourcecontrol/sourcecontrol.h"

namespace {

const char* OrNull(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

int FetchCommonLists(KSConfiguration& configuration)
{
    KSConfiguration fetched;
    if (const int result = KEFetchConfiguration(&fetched, nullptr, KEFlag::All); result != KEResult::Ok)
        return result;
    configuration.CopyFrom(fetched);
    configuration.RestoreWords(fetched.GetFlags(), fetched.GetState());

    const int result = KSMirrorTable(KSEntity::Report);
    return result == KEResult::Ok ? KSMirrorTable(KSEntity::User) : result;
}

} // namespace

bool KSApp::Logon()
{
    SetStatus({});
    const KSLastLogon before = Session().Last();
    KSMainFrame* frame = KSMainFrame::Current();
    if (!Session().Open(frame))
        return false;

    // Records of another database must never be stored into this one, nor another user's be shown.
    if (!core::EqualNoCase(before.Datasource, Session().Datasource()) ||
        !core::EqualNoCase(before.UserID, Session().UserID()))
        DropRecords();
    if (frame) {
        frame->AppendToTitle(Session().Datasource());
        frame->UpdateCommands();
    }
    return true;
}

void KSApp::DropRecords()
{
    Documents().CloseAll();
    Cache().Clear();
    BroadcastUpdate(nullptr, KSUpdate::General, nullptr);
}

bool KSApp::CheckConnection()
{
    return Session().IsLoggedOn() || (ui::Ask(AppTexts::OfferLogon) == ui::Answer::Yes && Logon());
}

bool KSApp::ReadDatasourceSettings()
{
    if (Session().Datasource().empty())
        return false;
    const ui::WaitCursor wait;
    Settings().ReadDatasource(Session().Datasource());
    return true;
}

bool KSApp::ApplyServiceSettings()
{
    const KSSettings& settings = Settings();
    KVSetServer(settings.SourceControl.Directory.c_str());
    KVSetClient(settings.SourceControl.WorkingDirectory.c_str());
    // The store keeps its old directory when given one that does not exist, and that is another data
    // source's.
    KDSetServer(nullptr);
    KDSetServer(OrNull(settings.Documents.Directory));
    KDSetClient(OrNull(settings.Documents.WorkingDirectory));
    KRSetDirectory(settings.Reports.Directory.c_str());
    return true;
}

bool KSApp::RefreshCommonLists()
{
    if (!ModifyAll(KSEntity::User, Cache().Users))
        return false;
    const KSActivity activity(AppTexts::FetchingConfiguration);
    const int result = FetchCommonLists(Cache().Configuration);
    BroadcastUpdate(nullptr, KSUpdate::Refresh, nullptr);
    return DisplayErrorMessage(result);
}

bool KSApp::LogonSourceControl()
{
    if (KVIsLogon())
        return true;
    const KSMailSettings& account = Settings().SourceControl;
    KSLogonBlock block(account.Database, account.UserID, account.Password);
    block.ownerWindow = static_cast<QWidget*>(KSMainFrame::Current());
    const ui::WaitCursor wait;
    const core::RefusalsTold told;
    return DisplayErrorMessage(KVLogon(&block), told);
}

bool KSApp::Logoff()
{
    const bool written = Settings().WriteApplication(Session().Last(), Session().Role());
    const bool closed = Session().Close();
    if (KSMainFrame* frame = KSMainFrame::Current(); frame && !Session().IsLoggedOn()) {
        frame->AppendToTitle({});
        frame->UpdateCommands();
    }
    if (!written)
        ui::Warn(AppTexts::ProfileNotWritten(ui::Profile::File().native()));
    return written && closed;
}
