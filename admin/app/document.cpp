#include "admin/app/document.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/documents/formview.h"
#include "desktop/framework/operations/resolve.h"
#include "platform/ui/childwindow.h"

void KADocument::SetRecord(KSRecord& record)
{
    KSDocument::SetRecord(record);
    if (record.IsStored() && record.GetState() == 0 && App().Session().IsLoggedOn())
        App().Refresh(record);
}

bool KADocument::OnOpenDocument(const std::filesystem::path& path)
{
    if (!KSDocument::OnOpenDocument(path))
        return false;
    // The cache holds every row of these tables. A record that it lacked is new here, whatever the file says.
    KSRecord& record = *GetRecord();
    record.Stamp = NullInt;
    record.SetFlags(RecordBit::NotStored);
    KSSettleLoaded(record);
    SetTitle();
    return true;
}

ui::ChildWindow* KADocument::MakeWindow(KSFormView* form, const QString& helpTopic, ui::MenuItems actions)
{
    auto* window = new ui::ChildWindow(&form->GetDocument());
    window->setWidget(form);
    window->SetHelpTopic(helpTopic);
    window->SetActionsMenu(std::move(actions));
    window->SetCompact();
    return window;
}
