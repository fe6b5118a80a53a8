#include "desktop/client/forms/manageview.h"

#include "desktop/framework/nodes/nodefactory.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/controls.h"

#include <QLineEdit>

QLineEdit* KMManageView::BoundEdit(const char* objectName, const KSField& field, ui::Text fieldName)
{
    QLineEdit* edit = ui::LineEdit(objectName);
    Bind(edit, field, fieldName);
    return edit;
}

Qt::DropAction KMManageView::CanDrop(const QMimeData& data) const
{
    return KSMakeNode(*GetRecord())->AcceptsData(data);
}

bool KMManageView::DropData(const QMimeData& data)
{
    if (!KSMakeNode(*GetRecord())->OnDrop(data))
        return false;
    if (ui::ChildWindow* window = Window(); window && !window->IsClosed())
        window->Activate();
    return true;
}
