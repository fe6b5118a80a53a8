#include "desktop/framework/commands.h"
#include "desktop/framework/lists/entitylists.h"
#include "desktop/framework/lists/nodewindows.h"
#include "desktop/framework/reports/proposeddates.h"
#include "desktop/framework/reports/reportframe.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/framework/windows/mainframe.h"
#include "platform/ui/printsetup.h"
#include "records/records.h"
#include "services/reports/korprint.h"
#include "tests/support/framework/apptest.h"
#include "tests/support/reports/pdfprinter.h"
#include "tests/support/reports/sampledata.h"
#include "tests/support/windows/filebrowsing.h"

#include <QDialog>
#include <QFileDialog>
#include <dlfcn.h>
#include <gmock/gmock.h>

using namespace testing;

namespace {

/// While it is not Ok, the report library's close gives it in place of its own result.
int closeFailure = KRResult::Ok;

/// Has the report library's close fail while it lives, and logs the library off at its end.
struct FailingClose {
    FailingClose() { closeFailure = KRResult::NoEngine; }
    ~FailingClose()
    {
        closeFailure = KRResult::Ok;
        KRLogoff();
    }
};

} // namespace

// A program's own definitions take precedence over those of its libraries.
extern "C" int KRClose()
{
    const int result = reinterpret_cast<int (*)()>(dlsym(RTLD_NEXT, "KRClose"))();
    return closeFailure != KRResult::Ok ? closeFailure : result;
}

namespace {

class Printing : public AppTest {
protected:
    Printing()
    {
        AddSampleRecords(database);
        FetchAll(KSEntity::Project);
        FetchAll(KSEntity::Incident);
    }

    KSIncident& Incident(int id) { return *app.Cache().Incidents.FindById(id); }

    /// Prints the graph by status of all the sample's dates, after `choose` has had the dialog.
    std::string PrintGraph(const std::function<void(QDialog&)>& choose)
    {
        ExpectDialog("Graph Options", [&](QDialog& dialog) {
            const auto graphs = ItemsOf(dialog, "graph");
            const auto row = std::ranges::find(graphs, "Incidents by Status") - graphs.begin();
            SelectRows(dialog, "graph", {static_cast<int>(row)});
            Choose(dialog, "totals", "Yearly");
            Type(dialog, "from", "1/1/2024");
            Type(dialog, "to", "1/1/2026");
            choose(dialog);
            Click(dialog, "print");
        });
        ExpectMessage(PdfPrinter::Notice);
        Trigger(Cmd::PrintGraph);
        return printer.TakeText();
    }

    PdfPrinter printer;
};

} // namespace

TEST_F(Printing, ARecordIsStoredAndThenPrintedInFull)
{
    Incident(1).Subject = "Crash on every save";
    Incident(1).SetState(RecordBit::Row);
    ExpectMessage(PdfPrinter::Notice);
    EXPECT_TRUE(app.Print(Incident(1), false));
    EXPECT_THAT(printer.TakeText(), AllOf(HasSubstr("#1 Crash on every save"), HasSubstr("1 record")));
    EXPECT_FALSE(KRCanReport());
}

TEST_F(Printing, NothingIsPrintedWhenARecordCannotBeStored)
{
    database.Execute("UPDATE Incident SET ts = '0000000000009999'");
    Incident(1).SetState(RecordBit::Row);
    ExpectMessage("must be refreshed");
    EXPECT_FALSE(app.Print(KSEntity::Incident, app.Cache().Incidents, nullptr, nullptr, false));
    EXPECT_TRUE(printer.IsEmpty());
}

TEST_F(Printing, AQueryChoosesTheRowsAndADefinitionTheForm)
{
    KSQuery query("Closed", KSQueryKind::Incidents);
    query.Where = "WHERE Incident.Status = \"Closed\"";
    const KSReport* list =
        app.Cache().Reports.Find(KSReport(ReportEntity::Incidents, ReportFormat::BulletList));
    ExpectMessage(PdfPrinter::Notice);
    EXPECT_TRUE(app.Print(KSEntity::Incident, app.Cache().Incidents, list, &query, false));
    EXPECT_THAT(printer.TakeText(), AllOf(HasSubstr("3 Typo in help Closed"), HasSubstr("1 record")));
}

TEST_F(Printing, AFailureIsShownOnceAndLeavesNeitherFrameNorLogon)
{
    KSQuery faulty;
    faulty.Where = "WHERE Colour = 1";
    KSReport missing;
    missing.FileName = "missing.report";
    for (const bool preview : {false, true}) {
        ExpectMessage("Colour");
        EXPECT_FALSE(app.Print(KSEntity::Incident, {}, nullptr, &faulty, preview));
        ExpectMessage("Could not find report");
        EXPECT_FALSE(app.Print(KSEntity::Incident, {}, &missing, nullptr, preview));
        EXPECT_FALSE(KRCanReport());
        EXPECT_THAT(frame->Windows(), IsEmpty());
    }
    app.Cache().Reports.DeleteAll();
    ExpectMessage("Print definition missing");
    EXPECT_FALSE(app.Print(Incident(1), false));
}

TEST_F(Printing, ASecondPreviewReplacesTheFirstAndClosingItLogsOff)
{
    ASSERT_TRUE(app.Print(*app.Cache().Projects.GetAt(0), true));
    ASSERT_TRUE(app.Print(KSEntity::Incident, app.Cache().Incidents, nullptr, nullptr, true));
    Settle();
    ASSERT_THAT(frame->Windows(), ElementsAre(KSReportFrame::Current()));
    EXPECT_EQ(ActiveWindow().windowTitle(), "Incidents");
    EXPECT_TRUE(KRCanReport());
    Screenshot(*frame, "reportframe");

    ActiveWindow().showMaximized();
    Settle();
    EXPECT_EQ(Find(ActiveWindow(), "reportPreview").size(), KSReportFrame::Current()->widget()->size());

    ExpectDialog("Print", [](QDialog& dialog) { dialog.accept(); });
    Trigger(Cmd::Print);
    EXPECT_THAT(printer.TakeText(), HasSubstr("3 records"));

    app.CloseAllWindows();
    EXPECT_EQ(KSReportFrame::Current(), nullptr);
    EXPECT_FALSE(KRCanReport());
}

TEST_F(Printing, AReportThatDidNotCloseKeepsTheLibraryLoggedOn)
{
    const FailingClose failing;
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "print");
        if (!preview)
            ExpectMessage(PdfPrinter::Notice);
        ASSERT_TRUE(app.Print(Incident(1), preview));
        if (preview) {
            ActiveWindow().close();
            Settle();
            EXPECT_THAT(frame->Windows(), IsEmpty());
        }
        EXPECT_TRUE(KRCanReport());
        KRLogoff();
    }
}

TEST_F(Printing, AGraphCoversAllIncidentsOrTheSelectedOnes)
{
    EXPECT_THAT(PrintGraph([](QDialog& dialog) {
                    EXPECT_FALSE(Find(dialog, "selectedDocuments").isEnabled());
                    EXPECT_FALSE(Find(dialog, "query").isEnabled());
                    EXPECT_THAT(TextOf(dialog, "description"), HasSubstr("present status"));
                    Screenshot(dialog, "graphoptions");
                }),
                AllOf(HasSubstr("Incidents by Status - Yearly"), HasSubstr("Filter: All data"),
                      HasSubstr("Total 1 1 1 3")));

    auto* list = new KSIncidentNodeList;
    app.CreateChildWindow(new KSListWindow(list, "Incidents", &app.Cache().Incidents), "Incidents");
    ASSERT_TRUE(list->SelectItem(1));
    EXPECT_THAT(
        PrintGraph([](QDialog& dialog) { Click(dialog, "selectedDocuments"); }),
        AllOf(HasSubstr("Filter: Selected data"), HasSubstr("Period Open\n"), HasSubstr("Total 1\n")));
}

TEST_F(Printing, AGraphByQueryNeedsAQueryAndRealDates)
{
    app.Settings().Templates.Add(std::make_shared<KSQuery>("Customers", KSQueryKind::Contacts));
    int builds = 0;
    app.QueryBuilder = [&](KSQueryKind kind, QWidget*) -> KSQueryPtr {
        if (++builds == 1)
            return nullptr;
        const auto query = std::make_shared<KSQuery>("Unfinished", kind);
        query->Where = "WHERE Incident.Status <> \"Closed\"";
        app.Settings().Templates.Add(query);
        return query;
    };
    const std::string text = PrintGraph([&](QDialog& dialog) {
        Click(dialog, "queryDocuments");
        Click(dialog, "build");
        EXPECT_THAT(ItemsOf(dialog, "query"), IsEmpty());
        ExpectMessage("Choose a query");
        Click(dialog, "print");

        Click(dialog, "build");
        Type(dialog, "to", "soon");
        ExpectMessage("'soon' is not a date");
        Click(dialog, "preview");
        Type(dialog, "to", "1/1/2026");
    });
    EXPECT_THAT(text, AllOf(HasSubstr("Filter: Unfinished"), HasSubstr("Total 1 1 2")));
    EXPECT_NE(app.Settings().Templates.Find("Unfinished"), nullptr);
}

TEST_F(Printing, AGraphIsPreviewedUnderItsNameAndWithoutGraphsThereIsOnlyCancel)
{
    AddYearOfIncidents(database, 300);
    std::string name;
    ExpectDialog("Graph Options", [&](QDialog& dialog) {
        name = ItemsOf(dialog, "graph").front();
        Choose(dialog, "totals", "Monthly");
        Type(dialog, "from", "1/1/2025");
        Click(dialog, "preview");
    });
    Trigger(Cmd::PrintGraph);
    EXPECT_EQ(ActiveWindow().windowTitle().toStdString(), name);
    Screenshot(*frame, "graphpreview");

    app.Cache().Reports.DeleteAll();
    ExpectDialog("Graph Options", [](QDialog& dialog) {
        EXPECT_FALSE(Find(dialog, "print").isEnabled());
        EXPECT_FALSE(Find(dialog, "preview").isEnabled());
        Click(dialog, "cancel");
    });
    EXPECT_FALSE(app.PrintReport());
}

TEST_F(Printing, PrintSetupKeepsThePaperAndAFolderThatExists)
{
    ExpectDialog("Print Setup", [&](QDialog& dialog) {
        Screenshot(dialog, "printsetup");
        Choose(dialog, "paper", "Legal");
        Type(dialog, "folder", Scratch() / "nowhere");
        ExpectMessage("Choose a folder");
        Click(dialog, "ok");
        Type(dialog, "folder", Scratch().Path());
        Click(dialog, "ok");
    });
    Trigger(Cmd::PrintSetup);
    EXPECT_EQ(ui::PrintSetup::Load().paper.id(), QPageSize::Legal);

    ExpectMessage((Scratch() / "Incident Details.pdf").string());
    EXPECT_TRUE(app.Print(Incident(1), false));
}

TEST_F(Printing, TheFolderForPdfFilesIsChosenWithoutOpeningTheFilesListed)
{
    FolderOfDoubtfulFiles folder;
    ExpectDialog("Print Setup", [&](QDialog& dialog) {
        Type(dialog, "folder", folder.Path());
        ExpectDialog("Folder for PDF Files", [](QDialog& folders) {
            BrowseFiles(dynamic_cast<QFileDialog&>(folders), "korv", "pdffolder");
            folders.reject();
        });
        Click(dialog, "browse");
        Click(dialog, "cancel");
    });
    Trigger(Cmd::PrintSetup);
    EXPECT_THAT(folder.Touched(), IsEmpty());
}

TEST(ProposedDates, AreInOrderAndWithoutRepeats)
{
    const auto days = [](const std::set<QDate>& dates) {
        QStringList texts;
        for (const QDate date : dates)
            texts.append(date.toString(u"M/d/yy"));
        return texts.join(' ');
    };
    const struct {
        QDate today;
        const char* starts;
        const char* ends;
    } cases[] = {
        {{2025, 5, 1}, "1/1/25 4/1/25 4/27/25 4/30/25 5/1/25", "5/2/25 5/4/25 6/1/25 1/1/26"},
        {{2025, 3, 15}, "2/1/25 3/1/25 3/9/25 3/14/25 3/15/25", "3/16/25 4/1/25 1/1/26"},   // a Saturday
        {{2025, 1, 12}, "12/1/24 1/1/25 1/11/25 1/12/25", "1/13/25 1/19/25 2/1/25 1/1/26"}, // a Sunday
    };
    for (const auto& c : cases) {
        EXPECT_EQ(days(KSProposedDates(c.today).starts), c.starts);
        EXPECT_EQ(days(KSProposedDates(c.today).ends), c.ends);
    }
}
