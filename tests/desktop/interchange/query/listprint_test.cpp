#include "tests/desktop/interchange/query/querytest.h"

#include "desktop/framework/lists/entitylists.h"
#include "desktop/interchange/query/listprint.h"
#include "desktop/interchange/query/querylistwindow.h"
#include "records/report.h"
#include "tests/support/reports/pdfprinter.h"

#include <QRadioButton>

using namespace testing;

namespace {

class ListPrinting : public QueryTest {
protected:
    std::string Print(const Script& choose)
    {
        ExpectDialog("Print Options", [&](QDialog& dialog) {
            choose(dialog);
            Click(dialog, "ok");
        });
        ExpectMessage(PdfPrinter::Notice);
        Trigger(Cmd::Print);
        return printer.TakeText();
    }

    static bool IsChosen(const QDialog& dialog, const char* name)
    {
        return Find<QRadioButton>(dialog, name).isChecked();
    }

    PdfPrinter printer;
};

} // namespace

TEST_F(ListPrinting, TakesTheSelectionOrAllInTheChosenFormat)
{
    FetchAll(KSEntity::Incident);
    Window("Incidents").Activate();
    SelectRows(ActiveWindow(), "records", {0, 2});
    EXPECT_THAT(Print([](QDialog& dialog) {
                    EXPECT_TRUE(IsChosen(dialog, "selectedDocuments"));
                    Screenshot(dialog, "printoptions");
                }),
                AllOf(HasSubstr("2 records"), HasSubstr("#3 Typo in help")));
    EXPECT_THAT(Print([this](QDialog& dialog) {
                    // Printing all would not be what was asked for.
                    Click(dialog, "queryDocuments");
                    ExpectMessage("Choose a query");
                    Click(dialog, "ok");
                    EXPECT_TRUE(dialog.isVisible());
                    Click(dialog, "allDocuments");
                    Click(dialog, "bulletList");
                }),
                AllOf(HasSubstr("3 records"), HasSubstr("3 Typo in help Closed")));
}

TEST_F(ListPrinting, AQueryStoresOnlyTheSelectedRecordsFirst)
{
    FetchAll(KSEntity::Incident);
    for (KSIncident& incident : App().Cache().Incidents) {
        incident.Subject += " (edited)";
        incident.SetState(RecordBit::Row);
    }
    auto closed = std::make_shared<KSQuery>("Closed", KSQueryKind::Incidents);
    closed->Where = "WHERE Incident.Status = \"Closed\"";
    App().Settings().Templates.Add(closed);

    Window("Incidents").Activate();
    SelectRows(ActiveWindow(), "records", {0});
    EXPECT_THAT(Print([](QDialog& dialog) {
                    Click(dialog, "queryDocuments");
                    Choose(dialog, "query", "Closed");
                }),
                AllOf(HasSubstr("1 record"), HasSubstr("Typo in help")));
    EXPECT_EQ(database.Count("Incident WHERE Subject LIKE '%(edited)'"), 1);
}

TEST_F(ListPrinting, BuildUsesTheQueryThatTheBuilderEndsOn)
{
    RunTyped("Incidents", "Closed", "Status = \"Closed\"");
    RunTyped("Incidents", "Early", "IncidentID < 3");
    const auto accounts = Scratch().Path() / "accounts.kmf";
    ASSERT_TRUE(KSQuery("Accounts", KSQueryKind::Accounts).Save(accounts));

    SelectRows(ActiveWindow(), "records", {0, 1});
    const std::string text = Print([&](QDialog& options) {
        EXPECT_TRUE(IsChosen(options, "queryDocuments"));
        EXPECT_EQ(TextOf(options, "query"), "Early");
        ExpectDialog("Query Builder", [&](QDialog& builder) {
            EXPECT_FALSE(Find(builder, "resultType").isEnabled());
            EXPECT_THAT(ItemsOf(builder, "title"), ElementsAre("All Incidents", "Closed", "Early", "Query1"));
            ExpectFileDialog(accounts);
            ExpectMessage("Query returns incorrect result set");
            Click(builder, "open");
            Choose(builder, "title", "Closed");
            Click(builder, "ok");
        });
        Click(options, "build");
        EXPECT_THAT(ItemsOf(options, "query"), ElementsAre("All Incidents", "Closed", "Early"));
    });
    EXPECT_THAT(text, AllOf(HasSubstr("1 record"), HasSubstr("Typo in help")));
}

TEST_F(ListPrinting, AQueryBuiltForGroupsIsAboutGroups)
{
    FetchAll(KSEntity::Group);
    auto* window = new KSListWindow(new KSGroupNodeList, "Groups", &App().Cache().Groups);
    KSAddPrintCommands(*window, KSEntity::Group);
    App().CreateChildWindow(window, {});
    const std::string text = Print([&](QDialog& options) {
        ExpectDialog("Query Builder", [](QDialog& builder) {
            AddCondition(builder, "GroupID", "=");
            Type(builder, "value", "\"Testers\"");
            Click(builder, "ok");
        });
        Click(options, "queryDocuments");
        Click(options, "build");
    });
    EXPECT_THAT(text, AllOf(HasSubstr("1 record"), HasSubstr("Testers")));
}

TEST_F(ListPrinting, AMissingFormatIsReportedAndNoOtherTakesItsPlace)
{
    RunTyped("Users", "Ann", "UserID = \"ann\"");
    KSReportList& reports = App().Cache().Reports;
    reports.Remove(*reports.Find(KSReport(ReportEntity::Users, ReportFormat::BulletList)));
    for (const char* format : {"bulletList", "verbose"}) {
        ExpectDialog("Print Options", [format](QDialog& dialog) {
            Click(dialog, format);
            Click(dialog, "ok");
        });
    }
    ExpectMessage("Print definition missing");
    Trigger(Cmd::PrintPreview);
    Trigger(Cmd::PrintPreview);
    EXPECT_THAT(ActiveWindow().windowTitle().toStdString(), HasSubstr("Users"));
}

TEST_F(ListPrinting, AQueryWindowThatHasLostItsLastRecordOffersNothing)
{
    RunTyped("Incidents", "Closed", "Status = \"Closed\"");
    EXPECT_TRUE(IsEnabled(Cmd::Print) && IsEnabled(Cmd::Export));
    App().Settings().Prompts = 0;
    Trigger(Cmd::Delete);
    EXPECT_EQ(ActiveWindow().windowTitle(), "Closed - (0 items found)");
    EXPECT_FALSE(IsEnabled(Cmd::Print) || IsEnabled(Cmd::PrintPreview) || IsEnabled(Cmd::Export));

    ActiveWindow().close();
    EXPECT_THAT(KMQueryListWindow::All(), IsEmpty());
}
