#include "desktop/client/app/namedwindows.h"

#include "desktop/client/app/fetchall.h"
#include "desktop/client/app/texts.h"
#include "desktop/client/browser/browserwindow.h"
#include "desktop/client/lists/listwindows.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/texts.h"
#include "desktop/framework/windows/namedwindows.h"

namespace {

struct NamedWindow : KSNamedWindow {
    KSEntity shows;
};

template <class Window>
NamedWindow Named(const ui::Command& command, ui::Text title, KSEntity shows)
{
    return {KSNamedWindow::Of<Window>(command, title), shows};
}

const NamedWindow NamedWindows[] = {
    Named<KMBrowserTreeWindow>(Cmd::WindowBrowser, ClientTexts::Browser, KSEntity::Project),
    Named<KMAccountListWindow>(Cmd::WindowAccounts, Texts::Accounts, KSEntity::Account),
    Named<KMContactListWindow>(Cmd::WindowContacts, Texts::Contacts, KSEntity::Contact),
    Named<KMIncidentListWindow>(Cmd::WindowIncidents, Texts::Incidents, KSEntity::Incident),
    Named<KMProjectListWindow>(Cmd::WindowProjects, Texts::Projects, KSEntity::Project),
    Named<KMUserListWindow>(Cmd::WindowUsers, Texts::Users, KSEntity::User),
    Named<KMNotifyListWindow>(Cmd::WindowNotifications, Texts::Notifications, KSEntity::Notification),
};

void Toggle(const NamedWindow& named)
{
    if (ui::ChildWindow* open = named.FindOpen())
        open->Dismiss();
    else if (KMAskFetchAll(named.shows, false))
        named.Show();
}

const NamedWindow* Titled(std::string_view title)
{
    const auto named =
        std::ranges::find(NamedWindows, title, [](const NamedWindow& n) { return n.title.View(); });
    return named == std::end(NamedWindows) ? nullptr : &*named;
}

} // namespace

void KMHandleNamedWindows(ui::CommandTarget& target)
{
    for (const NamedWindow& named : NamedWindows) {
        target.Handle(named.command, [&named] { Toggle(named); }).CheckedWhen([&named] {
            return named.FindOpen() != nullptr;
        });
    }
}

bool KMShowNamedWindow(std::string_view title)
{
    const NamedWindow* named = Titled(title);
    if (named)
        named->Show();
    return named != nullptr;
}

bool KMRestoreNamedWindow(std::string_view title)
{
    const NamedWindow* named = Titled(title);
    if (named && KMAskFetchAll(named->shows, false))
        named->Show();
    return named != nullptr;
}

std::string_view KMNameOfWindow(const ui::ChildWindow& window)
{
    for (const NamedWindow& named : NamedWindows) {
        if (named.Is(window))
            return named.title.View();
    }
    return {};
}
