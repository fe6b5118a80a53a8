#include "services/logon/logonprofile.h"

#include "engine/datasource/storedpassword.h"
#include "platform/ui/profile.h"

namespace {

constexpr std::string_view DatasourceKey = "LastDatasource";
constexpr std::string_view SystemOptionsKey = "SystemOptions";
constexpr std::string_view SystemUserKey = "SystemUserID";
constexpr std::string_view SystemPasswordKey = "SystemPassword";

std::string_view UserKey(KSLogonRole role)
{
    return role == KSLogonRole::Administrator ? "LastAdminID" : "LastUserID";
}

} // namespace

KSLastLogon KSLastLogon::Read(KSLogonRole role)
{
    const ui::Profile profile(KSApplicationSection);
    return {profile.GetText(DatasourceKey), profile.GetText(UserKey(role))};
}

bool KSLastLogon::Write(KSLogonRole role) const
{
    ui::Profile profile(KSApplicationSection);
    if (!Datasource.empty())
        profile.Set(DatasourceKey, Datasource);
    if (!UserID.empty())
        profile.Set(UserKey(role), UserID);
    return profile.Save();
}

KSSystemLogon KSSystemLogon::Read()
{
    const ui::Profile profile(KSApplicationSection);
    return {profile.GetNumber(SystemOptionsKey, 0), profile.GetText(SystemUserKey),
            datasource::UnscramblePassword(profile.GetText(SystemPasswordKey))};
}

void KSSystemLogon::Write() const
{
    ui::Profile profile(KSApplicationSection);
    profile.Set(SystemOptionsKey, Options);
    profile.Set(SystemUserKey, UserID);
    profile.Set(SystemPasswordKey, datasource::ScramblePassword(Password));
}
