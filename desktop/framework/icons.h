// The pictures of data/icons.
#pragma once

#include "platform/ui/icon.h"

namespace Icons {

// The programs
inline constexpr ui::Icon Desk("desk");
inline constexpr ui::Icon Console("console");
inline constexpr ui::Icon Wizard("wizard");
inline constexpr ui::Icon AlertServer("alertserver");

// Records
inline constexpr ui::Icon Account("account");
inline constexpr ui::Icon Contact("contact");
inline constexpr ui::Icon Incident("incident");
inline constexpr ui::Icon Project("project");
inline constexpr ui::Icon ProjectOpen("projectopen");
inline constexpr ui::Icon ProjectAboveIncidents("projectaboveincidents");
inline constexpr ui::Icon ProjectAboveIncidentsOpen("projectaboveincidentsopen");
inline constexpr ui::Icon ProjectWithIncidents("projectwithincidents");
inline constexpr ui::Icon ProjectWithIncidentsOpen("projectwithincidentsopen");
inline constexpr ui::Icon Version("version");
inline constexpr ui::Icon User("user");
inline constexpr ui::Icon Group("group");
inline constexpr ui::Icon Report("report");
inline constexpr ui::Icon Source("source");
inline constexpr ui::Icon SourceCheckedOut("sourcecheckedout");
inline constexpr ui::Icon Document("document");
inline constexpr ui::Icon History("history");
inline constexpr ui::Icon Notification("notification");
inline constexpr ui::Icon NoNotification("nonotification");
inline constexpr ui::Icon Query("query");
inline constexpr ui::Icon QueryAtStartup("queryatstartup");
inline constexpr ui::Icon Parameter("parameter");
inline constexpr ui::Icon Folder("folder");
inline constexpr ui::Icon Drive("drive");
inline constexpr ui::Icon Database("database");

// Commands
inline constexpr ui::Icon New("new");
inline constexpr ui::Icon NewAccount("newaccount");
inline constexpr ui::Icon NewContact("newcontact");
inline constexpr ui::Icon NewIncident("newincident");
inline constexpr ui::Icon NewProject("newproject");
inline constexpr ui::Icon NewGroup("newgroup");
inline constexpr ui::Icon NewUser("newuser");
inline constexpr ui::Icon Open("open");
inline constexpr ui::Icon Save("save");
inline constexpr ui::Icon Import("import");
inline constexpr ui::Icon Export("export");
inline constexpr ui::Icon Print("print");
inline constexpr ui::Icon Preview("preview");
inline constexpr ui::Icon Graph("graph");
inline constexpr ui::Icon Mail("mail");
inline constexpr ui::Icon Exit("exit");
inline constexpr ui::Icon Undo("undo");
inline constexpr ui::Icon Cut("cut");
inline constexpr ui::Icon Copy("copy");
inline constexpr ui::Icon Paste("paste");
inline constexpr ui::Icon Find("find");
inline constexpr ui::Icon Preferences("preferences");
inline constexpr ui::Icon Insert("insert");
inline constexpr ui::Icon Update("update");
inline constexpr ui::Icon Refresh("refresh");
inline constexpr ui::Icon Delete("delete");
inline constexpr ui::Icon Logon("logon");
inline constexpr ui::Icon Logoff("logoff");
inline constexpr ui::Icon Run("run");
inline constexpr ui::Icon BuildQuery("buildquery");
inline constexpr ui::Icon Browser("browser");
inline constexpr ui::Icon Attach("attach");
inline constexpr ui::Icon Detach("detach");
inline constexpr ui::Icon Launch("launch");
inline constexpr ui::Icon Move("move");
inline constexpr ui::Icon CheckIn("checkin");
inline constexpr ui::Icon CheckOut("checkout");
inline constexpr ui::Icon Password("password");
inline constexpr ui::Icon Previous("previous");
inline constexpr ui::Icon Next("next");
inline constexpr ui::Icon Tip("tip");
inline constexpr ui::Icon Help("help");
inline constexpr ui::Icon About("about");

// Rights
inline constexpr ui::Icon MayFetch("mayfetch");
inline constexpr ui::Icon MayInsert("mayinsert");
inline constexpr ui::Icon MayModify("maymodify");
inline constexpr ui::Icon MayDelete("maydelete");

} // namespace Icons
