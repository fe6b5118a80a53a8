#include "desktop/client/lists/listwindows.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/lists/entitylists.h"
#include "desktop/interchange/query/listprint.h"
#include "desktop/interchange/transfer/listexport.h"

KMCacheListWindow::KMCacheListWindow(KSEntity entity, const QString& title)
    : KSListWindow(KSMakeNodeList(entity), title, &App().Cache().List(entity))
{
    SetHelpTopic("lists");
    KSAddPrintCommands(*this, entity);
    KSAddExportCommand(*this, entity);
}

KMNotifyListWindow::KMNotifyListWindow(const QString& title)
    : KSListWindow(new KSNotifyNodeList, title, &App().Cache().Notifications)
{
    SetHelpTopic("notifications");
}
