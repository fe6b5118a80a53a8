// KSApp's printing of records and graphs.
#include "desktop/framework/app/app.h"

#include "desktop/framework/app/activity.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/app/session.h"
#include "desktop/framework/documents/document.h"
#include "desktop/framework/lists/nodewindows.h"
#include "desktop/framework/reports/graphoptionsdialog.h"
#include "desktop/framework/reports/reportframe.h"
#include "desktop/framework/reports/texts.h"
#include "desktop/framework/texts.h"
#include "platform/core/scopeexit.h"
#include "platform/ui/mainwindow.h"
#include "records/records.h"
#include "services/reports/korprint.h"

#include <algorithm>

namespace {

/// A call of the report library; its argument is the to-window flag.
using PrintCall = std::function<int(bool preview)>;

template <class List, int (*print)(const KSReport*, const List*, const char*, int)>
int PrintAs(const KSReport& report, const KSRecordList& records, const char* selection, bool preview)
{
    List keys;
    keys.Append(records);
    return print(&report, &keys, selection, preview);
}

constexpr struct Printable {
    KSEntity entity;
    std::int32_t reportEntity;
    ui::Text singular;
    ui::Text plural;
    int (*print)(const KSReport&, const KSRecordList&, const char* selection, bool preview);
} Printables[] = {
    {KSEntity::Account, ReportEntity::Accounts, "Account", Texts::Accounts,
     PrintAs<KSAccountList, KRPrintAccounts>},
    {KSEntity::Contact, ReportEntity::Contacts, "Contact", Texts::Contacts,
     PrintAs<KSContactList, KRPrintContacts>},
    {KSEntity::Incident, ReportEntity::Incidents, "Incident", Texts::Incidents,
     PrintAs<KSIncidentList, KRPrintIncidents>},
    {KSEntity::Project, ReportEntity::Projects, "Project", Texts::Projects,
     PrintAs<KSProjectList, KRPrintProjects>},
    {KSEntity::Group, ReportEntity::Groups, "Group", Texts::Groups, PrintAs<KSGroupList, KRPrintGroups>},
    {KSEntity::User, ReportEntity::Users, "User", Texts::Users, PrintAs<KSUserList, KRPrintUsers>},
};

int SendToPrinter(const PrintCall& print)
{
    if (const int result = KRLogon(&App().Session().LogonInfo()))
        return result;
    const core::ScopeExit close(KSCloseReportLibrary);
    const int result = KROpen();
    return result ? result : print(false);
}

int ShowPreview(const QString& title, const PrintCall& print)
{
    auto frame = std::make_unique<KSReportFrame>(title);
    KRSetParent(frame->widget());
    if (const int result = print(true))
        return result;
    frame->Host(*static_cast<QWidget*>(KRGetWindow()));
    App().CreateChildWindow(frame.release(), {});
    return KRResult::Ok;
}

bool Output(const QString& status, const QString& title, bool preview, const PrintCall& print)
{
    const int result = [&] {
        const KSActivity activity(status);
        if (KSReportFrame* frame = KSReportFrame::Current())
            frame->Dismiss();
        return preview ? ShowPreview(title, print) : SendToPrinter(print);
    }();
    // The report engine's own errors have been shown, and their numbers mean other things to the display.
    return result <= 0 && DisplayErrorMessage(result);
}

/// The incidents that the active window has selected, or the one that it shows.
void CollectSelectedIncidents(KSIncidentList& incidents)
{
    const ui::MainWindow* main = ui::MainWindow::Current();
    const ui::ChildWindow* window = main ? main->ActiveWindow() : nullptr;
    if (!window)
        return;
    KSRecordList records;
    if (const auto* nodes = dynamic_cast<const KSMDIChildWnd*>(window))
        nodes->GetSelectedRecords(records);
    else if (const auto* document = dynamic_cast<KSDocument*>(window->GetDocument());
             document && document->GetRecord())
        records.Add(*document->GetRecord());

    for (KSRecord& record : records) {
        if (auto* incident = dynamic_cast<KSIncident*>(&record))
            incidents.Add(*incident);
    }
}

} // namespace

bool KSApp::Print(KSEntity entity, const KSRecordList& records, const KSReport* definition,
                  const KSQuery* query, bool preview)
{
    const auto* printable = std::ranges::find(Printables, entity, &Printable::entity);
    if (printable == std::end(Printables))
        return false;
    // Copies, since a logon or a question on the way may have the cache and the queries read anew.
    KSReport report;
    if (definition)
        report.CopyFrom(*definition);
    const std::string selection = query ? query->Where : "";

    if (!CheckConnection())
        return false;
    for (const KSRecord& record : records) {
        if (KSDocument* document = FindOpenDocument(record); document && !document->SaveViews())
            return false;
    }
    if (!ModifyAll(entity, records))
        return false;

    if (!definition) {
        const KSReport* verbose = Cache().Reports.FindById(printable->reportEntity);
        if (!verbose) {
            ui::ShowError(KSPrintText::DefinitionMissing);
            return false;
        }
        report.CopyFrom(*verbose);
    }
    return Output(KSPrintText::Printing(printable->singular), printable->plural, preview, [&](bool toWindow) {
        return printable->print(report, records, query ? selection.c_str() : nullptr, toWindow);
    });
}

bool KSApp::Print(KSRecord& record, bool preview)
{
    KSRecordList records;
    records.Add(record);
    return Print(KSEntityOf(record), records, nullptr, nullptr, preview);
}

bool KSApp::PrintReport()
{
    if (!CheckConnection())
        return false;
    KSReportList graphs;
    Cache().Reports.CollectFlagged(graphs);
    KSIncidentList selected;
    CollectSelectedIncidents(selected);

    KSGraphOptionsDialog dialog(graphs, !selected.IsEmpty());
    if (!dialog.Run())
        return false;
    const KSReport& graph = *dialog.Report();
    const KSQueryPtr query = dialog.ResultSet().Query();
    const KSIncidentList* keys = dialog.ResultSet().Choice() == KSResultSet::Selected ? &selected : nullptr;
    return Output(KSPrintText::PrintingGraph, ui::ToQt(graph.Name), dialog.WantsPreview(),
                  [&](bool toWindow) {
                      return KRPrintIncidents(&graph, keys, query ? query->Where.c_str() : nullptr, toWindow);
                  });
}
