#include "desktop/interchange/query/querylistwindow.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/icons.h"
#include "desktop/framework/lists/entitylists.h"
#include "desktop/interchange/query/listprint.h"
#include "desktop/interchange/transfer/listexport.h"
#include "platform/ui/mainwindow.h"

KMQueryListWindow::KMQueryListWindow(const KSQueryPtr& query)
    : KSListWindow(KSMakeNodeList(KSEntityOf(query->Kind)), ui::ToQt(query->Title)), m_kind(query->Kind)
{
    setObjectName("queryWindow");
    setWindowIcon(Icons::Query);
    SetHelpTopic("queries");
    KSAddPrintCommands(*this, KSEntityOf(m_kind), [this] { return m_query; });
    KSAddExportCommand(*this, KSEntityOf(m_kind));
}

void KMQueryListWindow::ShowResult(const KSQueryPtr& query, const KSRecordList* records)
{
    if (KSEntityOf(query->Kind) == KSEntity::Any || query->Kind == KSQueryKind::Groups)
        return;
    for (KMQueryListWindow* window : All()) {
        if (window->m_kind == query->Kind && window->m_query->IsEqual(*query)) {
            window->Fill(query, records);
            return window->Activate();
        }
    }
    auto* window = new KMQueryListWindow(query);
    window->Fill(query, records);
    App().CreateChildWindow(window, query->Title);
}

std::vector<KMQueryListWindow*> KMQueryListWindow::All()
{
    std::vector<KMQueryListWindow*> windows;
    if (const ui::MainWindow* main = ui::MainWindow::Current()) {
        for (ui::ChildWindow* child : main->Windows()) {
            if (auto* window = dynamic_cast<KMQueryListWindow*>(child))
                windows.push_back(window);
        }
    }
    return windows;
}

void KMQueryListWindow::Fill(const KSQueryPtr& query, const KSRecordList* records)
{
    m_query = query;
    SetTitle(ui::ToQt(query->Title));
    auto list = std::make_unique<KSRecordList>();
    if (records)
        list->Append(*records);
    SetRecordList(std::move(list));
}
