#include "platform/core/files.h"
#include "records/util/datetime.h"
#include "services/reports/engineinterface.h"
#include "tests/services/reports/reporttest.h"
#include "tests/support/refusedpaths.h"
#include "tests/support/reports/sampledata.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

class Printing : public ReportTest {
protected:
    void SetUp() override
    {
        AddSampleRecords(database);
        ASSERT_EQ(KELogon(&logon), KEResult::Ok);
        ASSERT_EQ(KRLogon(&logon), KRResult::Ok);
        database.Connection().Query("SELECT Name, FileName, Type FROM Report", {}, [&](const odbc::Row& row) {
            KSReport& report = definitions.AddNew();
            report.Name = row[0].text;
            report.FileName = row[1].text;
            report.UnpackType(*row[2].Integer());
        });
        database.Connection().Commit();
    }

    KSReport* Definition(std::int32_t entity, std::int32_t format = ReportFormat::BulletList)
    {
        return definitions.Find(KSReport(entity, format));
    }

    std::string Printed(const std::function<int()>& print)
    {
        Print(print);
        return printer.TakeText();
    }

    std::string Printed(const KSReport* report, const char* selection = nullptr)
    {
        return Printed([&] { return KRPrintReport(report, selection, 0); });
    }
};

INSTANTIATE_TEST_SUITE_P(, Printing, BothDatabases(), DatabaseName);

// Only SQLite keeps the database in a file.
using ReportFiles = Printing;
INSTANTIATE_TEST_SUITE_P(, ReportFiles, Values(DatabaseKind::SQLite), DatabaseName);

} // namespace

TEST_P(Printing, EachEntitysReportsShowTheChosenRecordAndNoOther)
{
    KSAccountList accounts;
    accounts.AddNew().Code = "acme";
    KSContactList contacts;
    contacts.AddNew().ContactID = 1;
    KSIncidentList incidents;
    incidents.AddNew().IncidentID = 1;
    KSProjectList projects;
    projects.AddNew().Name = "/Editor";
    KSGroupList groups;
    groups.AddNew().GroupID = "Testers";
    KSUserList users;
    users.AddNew().UserID = "ann";

    const struct {
        std::int32_t entity;
        std::function<int(const KSReport*)> print;
        const char* other;
        const char* line;
        std::vector<const char*> details;
    } cases[] = {
        {ReportEntity::Accounts,
         [&](auto report) { return KRPrintAccounts(report, &accounts, nullptr, 0); },
         "Zed Freight",
         "ACME Acme Tooling ann 1 1 80.50",
         {"ACME — Acme Tooling", "Pays yearly.", "Zoë Müller 555-0100 zoe@acme.example", "/Editor ann"}},
        {ReportEntity::Contacts,
         [&](auto report) { return KRPrintContacts(report, &contacts, nullptr, 0); },
         "Tanaka",
         "1 Zoë Müller Acme Tooling Head of IT Customer 555-0100",
         {"Zoë Müller (#1)", "Salem OR 97301", "ACME Acme Tooling", "1 Crash on save In Progress"}},
        {ReportEntity::Incidents,
         [&](auto report) { return KRPrintIncidents(report, &incidents, nullptr, 0); },
         "Typo in help",
         "1 Crash on save In Progress High Critical ann 12/30/2024 01/02/2025",
         {"#1 Crash on save", "Seen first after the last update.", "Workaround Save locally.", "Zoë Müller",
          "#2 Slow start Related", "trace.log Document", "$/editor/save.cpp Source file",
          "12/30/2024 09:15 o'neil Open Medium"}},
        {ReportEntity::Projects,
         [&](auto report) { return KRPrintProjects(report, &projects, nullptr, 0); },
         "2 records",
         "/Editor ann ACME 1 1",
         {"The text editor.", "2.1 Spring release", "o'neil", "/Server Depends On", "In Progress 1"}},
        {ReportEntity::Groups,
         [&](auto report) { return KRPrintGroups(report, &groups, nullptr, 0); },
         "Guests",
         "Testers 1 1",
         {"Accounts No No No No", "Incidents Yes No Yes No", "ann /Editor"}},
        {ReportEntity::Users,
         [&](auto report) { return KRPrintUsers(report, &users, nullptr, 0); },
         "o'neil",
         "ann 1 0 1",
         {"Administrator No", "/Editor Testers", "/Editor Lead", "In Progress 1"}},
    };
    for (const auto& c : cases) {
        const KSReport* list = Definition(c.entity);
        const KSReport* verbose = definitions.FindById(c.entity);
        const auto onlyTheRecord = AllOf(HasSubstr("1 record"), Not(HasSubstr(c.other)));
        EXPECT_THAT(Printed([&] { return c.print(list); }), AllOf(HasSubstr(c.line), onlyTheRecord));
        const std::string details = Printed([&] { return c.print(verbose); });
        EXPECT_THAT(details, onlyTheRecord);
        for (const char* detail : c.details)
            EXPECT_THAT(details, HasSubstr(detail));

        for (const KSReport* report : {list, verbose})
            EXPECT_THAT(Printed(report), AllOf(HasSubstr(c.other), HasSubstr(database.Name())));
    }
}

TEST_P(Printing, EachGraphCountsItsDatesFromTheFirstUpToTheLast)
{
    const std::map<std::string, std::vector<const char*>> expected = {
        {"Incidents by Status", {"Period Open In Progress Total", "Dec 2024 0 1 1", "Jan 2025 1 0 1"}},
        {"Incidents by Priority", {"Period Low High Total", "Total 1 1 2"}},
        {"Incidents by Severity", {"Period Minor Critical Total", "Total 1 1 2"}},
        {"Incidents over Time", {"Dec 2024 1", "Jan 2025 1", "Total 2"}},
        {"Incident Changes", {"Dec 2024 1 0 1", "Jan 2025 0 1 1"}},
    };
    KSReportList graphs;
    definitions.CollectFlagged(graphs);
    ASSERT_EQ(graphs.GetCount(), expected.size());
    for (KSReport& graph : graphs) {
        graph.Period = ReportPeriod::Monthly;
        graph.FromDate = KSDateTime::FromLocal(2024, 12, 30, 9, 15);
        graph.ToDate = KSDateTime::FromLocal(2025, 2, 1);
        graph.Filter = "Filter: Mine";
        // Without its brackets, the first half of this selection would escape the range.
        const std::string text = Printed(&graph, "WHERE Incident.IncidentID > 1 OR Incident.IncidentID = 1");
        EXPECT_THAT(text,
                    AllOf(HasSubstr(graph.Name + " - Monthly"), HasSubstr("Filter: Mine"),
                          HasSubstr("12/30/2024 09:15:00 - 02/01/2025 00:00:00"), Not(HasSubstr("Feb"))));
        for (const char* line : expected.at(graph.Name))
            EXPECT_THAT(text, HasSubstr(line));
    }
    EXPECT_THAT(Printed(graphs.GetAt(0), "Incident.IncidentID = 0"), HasSubstr("There is nothing to show."));
}

TEST_P(Printing, NoKeyChangesTheStatement)
{
    KSAccountList accounts;
    const auto print = [&] {
        return KRPrintAccounts(Definition(ReportEntity::Accounts), &accounts, nullptr, 0);
    };
    EXPECT_THAT(Printed(print), HasSubstr("No records"));

    for (const char* code :
         {"O'Brien", "\") OR (\"1\"=\"1", "') OR ('1'='1", "back\\", "a;b--c?{d}", "#$USERID"}) {
        database.Execute("INSERT INTO Account (Code) VALUES (?)", {code});
        accounts.AddNew().Code = code;
    }
    EXPECT_THAT(Printed(print), AllOf(HasSubstr("6 records"), Not(HasSubstr("ACME"))));
}

TEST_P(Printing, ASelectionComesBeforeTheKeysAndIsOneCondition)
{
    KSIncidentList incidents;
    incidents.AddNew().IncidentID = 1;
    const auto print = [&](const char* selection) {
        return KRPrintIncidents(Definition(ReportEntity::Incidents), &incidents, selection, 0);
    };
    EXPECT_THAT(Printed([&] { return print("WHERE Status = \"closed\" AND StartDate > #01/15/2025#"); }),
                AllOf(HasSubstr("No project"), HasSubstr("Typo in help"), HasSubstr("1 record")));

    ExpectMessage("not a single SQL condition");
    EXPECT_GT(print("1 = 1; DELETE FROM Incident"), 0);
    ExpectMessage("::2");
    EXPECT_EQ(print("NoSuchColumn = 1"), 2);
    EXPECT_TRUE(printer.IsEmpty());

    // The lock is free, and the next print sees what has happened since.
    EXPECT_EQ(KELock(), 1);
    KEUnLock();
    database.Execute("UPDATE Incident SET Subject = 'Renamed'");
    EXPECT_THAT(Printed([&] { return print(nullptr); }), HasSubstr("Renamed"));
}

TEST_P(Printing, FindsFilesOnlyInTheReportDirectoryAndTellsOfTheirMistakes)
{
    const auto directory = Scratch() / "reports";
    EXPECT_EQ(KRSetDirectory(directory.c_str()), KRResult::NoDirectory);
    std::filesystem::create_directory(directory);
    const char* own =
        "[report]\nquery = SELECT Subject FROM Incident WHERE IncidentID < 3\n[columns]\nS = {Subject}";
    ASSERT_TRUE(core::WriteFile(directory / "own.report", own));
    ASSERT_TRUE(core::WriteFile(Scratch() / "outside.report", own));
    ASSERT_TRUE(core::WriteFile(directory / "faulty.report", "[report]\ncolour = red"));

    KSReport report;
    for (const auto& name : std::vector<std::string>{"", "userlist.report", "a/../../outside.report",
                                                     Scratch() / "outside.report"}) {
        report.FileName = name;
        EXPECT_EQ(KRPrintReport(&report, nullptr, 0), KRResult::NoReport) << name;
    }
    report.FileName = "faulty.report";
    ExpectMessage("faulty.report, line 2");
    EXPECT_GT(KRPrintReport(&report, nullptr, 0), 0);

    report.FileName = "own.report";
    EXPECT_THAT(Printed(&report, "IncidentID > 1"), AllOf(HasSubstr("Slow start"), HasSubstr("1 record")));
}

TEST_P(ReportFiles, AreNeitherTheDatabasesFilesNorWhatIsNoFile)
{
    const RefusedPaths paths(database.File());
    KSReport report;
    for (const RefusedPath& c : paths.All()) {
        ASSERT_EQ(KRSetDirectory(c.folder.c_str()), KRResult::Ok);
        report.FileName = c.name;
        ExpectMessage(core::RefusalText(c.refusal, c.Path()));
        EXPECT_EQ(KRPrintReport(&report, nullptr, 0), static_cast<int>(reportengine::Error::BadReportFile))
            << c.what;
        VerifyExpectations();
    }
    EXPECT_TRUE(printer.IsEmpty());
    EXPECT_THAT(paths.Changes(), IsEmpty());
}

TEST_P(Printing, APreviewFillsItsParent)
{
    QWidget parent;
    parent.resize(500, 400);
    KRSetParent(&parent);
    ASSERT_EQ(KRPrintReport(Definition(ReportEntity::Users), nullptr, 1), KRResult::Ok);
    const auto* preview = static_cast<QWidget*>(KRGetWindow());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->parentWidget(), &parent);
    EXPECT_EQ(preview->geometry(), parent.rect());
    EXPECT_EQ(preview->windowTitle(), "User List");
    EXPECT_TRUE(printer.IsEmpty());
}

TEST_P(Printing, NeedsALogonAReportAndAPrinter)
{
    const KSReport* report = Definition(ReportEntity::Users);
    EXPECT_EQ(KRPrintUsers(nullptr, nullptr, nullptr, 0), KRResult::NoReport);
    std::filesystem::remove(printer.Folder());
    EXPECT_EQ(KRPrintReport(report, nullptr, 1), KRResult::NoPrinter);

    const KSLogonBlock unconnected;
    EXPECT_EQ(KRLogon(&unconnected), KRResult::Ok);
    KRLogoff();
    EXPECT_EQ(KRLogon(nullptr), KRResult::NullArgument);
    EXPECT_EQ(KRLogon(&unconnected), KRResult::NoEngine);
    EXPECT_EQ(KRCanReport(), 0);
    EXPECT_EQ(KRPrintReport(report, nullptr, 0), KRResult::NoEngine);
}
