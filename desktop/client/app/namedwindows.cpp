#include "desktop/client/app/namedwindows.h"

#include "desktop/client/app/fetchall.h"
#include "desktop/client/app/texts.h"
#include "desktop/client/browser/browserwindow.h"
#include "desktop/client/lists/listwindows.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/texts.h"
#include "platform/ui/mainwindow.h"

#include <typeinfo>

namespace {

struct NamedWindow {
    const ui::Command& command;
    ui::Text title;
    KSEntity shows;
    const std::type_info& type;
    ui::ChildWindow* (*create)(const QString& title);
};

template <class Window>
NamedWindow Named(const ui::Command& command, ui::Text title, KSEntity shows)
{
    return {command, title, shows, typeid(Window),
            [](const QString& caption) -> ui::ChildWindow* { return new Window(caption); }};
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

ui::ChildWindow* FindOpen(const NamedWindow& named)
{
    for (ui::ChildWindow* window : ui::MainWindow::Current()->Windows()) {
        if (typeid(*window) == named.type)
            return window;
    }
    return nullptr;
}

void Show(const NamedWindow& named)
{
    if (ui::ChildWindow* open = FindOpen(named))
        open->Activate();
    else
        App().CreateChildWindow(named.create(named.title), named.title.View());
}

void Toggle(const NamedWindow& named)
{
    if (ui::ChildWindow* open = FindOpen(named))
        open->Dismiss();
    else if (KMAskFetchAll(named.shows, false))
        Show(named);
}

} // namespace

void KMHandleNamedWindows(ui::CommandTarget& target)
{
    for (const NamedWindow& named : NamedWindows) {
        target.Handle(named.command, [&named] { Toggle(named); }).CheckedWhen([&named] {
            return FindOpen(named) != nullptr;
        });
    }
}

bool KMShowNamedWindow(std::string_view title)
{
    for (const NamedWindow& named : NamedWindows) {
        if (named.title.View() == title) {
            Show(named);
            return true;
        }
    }
    return false;
}

std::string_view KMNameOfWindow(const ui::ChildWindow& window)
{
    for (const NamedWindow& named : NamedWindows) {
        if (typeid(window) == named.type)
            return named.title.View();
    }
    return {};
}
