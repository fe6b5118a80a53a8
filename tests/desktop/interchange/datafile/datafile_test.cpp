// Whole files: the recovery rules, the reject file, and failures.
#include "desktop/interchange/datafile/datafile.h"

#include "platform/core/files.h"
#include "platform/core/scopeexit.h"
#include "records/records.h"
#include "tests/support/temporarydirectory.h"

#include <gmock/gmock.h>

#include <csignal>

#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr auto OwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

void Unwatched(std::size_t, std::size_t) {}

class DataFile : public testing::Test {
protected:
    DataFile()
    {
        configuration.GetParameters(ParameterKind::Status)->AddNew().Name = "Open";
        projects.AddNew().SetPath("/Tools");
        users.AddNew().UserID = "ann";

        options.Table = KSDataTable::Incident;
        options.FieldOrder = {8, 3, 1, 2, 13}; // Subject, status, project, version, assignee
        options.RejectFile = "Reject.txt";
        options.DefaultStatus = "Open";
        options.DefaultProject = "/Tools";
        options.DefaultVersion = "1.0";
        options.DefaultUser = "ann";
    }

    KSImportReport Import(std::string_view text, KSRecovery rule = KSRecovery::None)
    {
        options.Recovery = rule;
        EXPECT_TRUE(core::WriteFile(file, text));
        return TryImport().value();
    }

    std::optional<KSImportReport> TryImport()
    {
        const auto newProject = [&]() -> KSProject& { return projects.AddNew(); };
        const auto newUser = [&]() -> KSUser& { return users.AddNew(); };
        const KSKnownRecords known{configuration, projects, users, newProject, newUser};
        const auto take = [&](auto record) { taken.Adopt(std::move(record)); };
        return KSReadDataFile(file, options, known, take,
                              [&](std::size_t done, std::size_t) { offsets.push_back(done); });
    }

    /// The mapped columns of each record, with blanks between them.
    std::vector<std::string> Taken() const
    {
        std::vector<std::string> lines;
        for (const KSRecord& record : taken) {
            std::string& line = lines.emplace_back();
            for (const KSColumnIndex index : options.FieldOrder)
                line += (line.empty() ? "" : " ") + KSColumnAt(options.Table, index)->get(record);
        }
        return lines;
    }

    TemporaryDirectory folder;
    fs::path file = folder / "in.dat";
    fs::path rejectFile = folder / "Reject.txt";
    KSTranslateOptions options;
    KSConfiguration configuration;
    KSProjectList projects;
    KSUserList users;
    KSRecordList taken;
    std::vector<std::size_t> offsets;
};

constexpr std::string_view UnknownStatus = "one,open,/Tools,2.0,ann\r\n"
                                           "two,Parked,/Tools,2.0,ann\r\n"
                                           "three,,/Tools,,ann";

TEST_F(DataFile, WithoutARuleTakesWhatItFinds)
{
    Import(UnknownStatus);
    EXPECT_THAT(Taken(),
                ElementsAre("one open /Tools 2.0 ann", "two Parked /Tools 2.0 ann", "three  /Tools  ann"));
    EXPECT_THAT(offsets, ElementsAre(25, 52, UnknownStatus.size()));
    EXPECT_FALSE(fs::exists(rejectFile));
}

TEST_F(DataFile, RejectAppendsTheLineToTheRejectFile)
{
    ASSERT_TRUE(core::WriteFile(rejectFile, "earlier\r\n"));
    EXPECT_EQ(Import(UnknownStatus, KSRecovery::Reject).rejected, 1U);
    EXPECT_THAT(Taken(), ElementsAre("one open /Tools 2.0 ann", "three  /Tools  ann"));
    EXPECT_EQ(core::ReadFile(rejectFile), "earlier\r\ntwo,Parked,/Tools,2.0,ann\r\n\r\n");
}

TEST_F(DataFile, CreateAddsWhatIsMissingOnce)
{
    Import("one,Parked,/Tools/New,1,bob\ntwo,parked,Tools/New,1,bob\n", KSRecovery::Create);
    EXPECT_THAT(Taken(), ElementsAre("one Parked /Tools/New 1 bob", "two parked /Tools/New 1 bob"));

    const KSParameterList& statuses = *configuration.GetParameters(ParameterKind::Status);
    ASSERT_EQ(statuses.GetCount() + projects.GetCount() + users.GetCount(), 6U);
    EXPECT_EQ(statuses.FindByName("Parked")->Description, "Import");
    EXPECT_EQ(statuses.FindByName("Parked")->Weight, 1.0);
    EXPECT_EQ(projects.FindByName("/Tools/New")->GetParent(), projects.FindByName("/Tools"));
}

TEST_F(DataFile, FailStopsAtTheLine)
{
    EXPECT_EQ(Import(UnknownStatus, KSRecovery::Fail).stoppedAt, 2U);
    EXPECT_THAT(Taken(), ElementsAre("one open /Tools 2.0 ann"));
    EXPECT_FALSE(fs::exists(rejectFile));
}

TEST_F(DataFile, DefaultFillsWhatIsUnknownOrMissing)
{
    Import(std::string(UnknownStatus) + "\nfour,Open,/Gone,9.9,bob\nfive,Open,,9.9,", KSRecovery::Default);
    EXPECT_THAT(Taken(),
                ElementsAre("one open /Tools 2.0 ann", "two Open /Tools 2.0 ann", "three Open /Tools  ann",
                            "four Open /Tools 1.0 ann", "five Open /Tools 9.9 ann"));
    EXPECT_EQ(static_cast<KSIncident*>(taken.GetAt(0))->AssignDate, options.DefaultDate);
}

TEST_F(DataFile, ContactsAndProjectsAreCheckedToo)
{
    options.DefaultContactType = "Customer";
    options.DefaultAccount = "ACME";
    options.Table = KSDataTable::Contact;
    options.FieldOrder = {1, 18};
    EXPECT_EQ(Import("Ann,Alien\nBob,\n", KSRecovery::Reject).rejected, 1U);
    Import("Cy,Alien\n", KSRecovery::Default);
    EXPECT_THAT(Taken(), ElementsAre("Bob ", "Cy Customer"));

    taken.DeleteAll();
    options.Table = KSDataTable::Project;
    options.FieldOrder = {0, 2, 3};
    Import("A/B,nobody,\n/C,ann,UNKNOWN\n", KSRecovery::Default);
    EXPECT_THAT(Taken(), ElementsAre("/A/B ann ACME", "/C ann UNKNOWN"));
}

TEST_F(DataFile, ShortLinesAreRejectedAndBlankOnesAreNothing)
{
    options.Table = KSDataTable::User;
    options.FieldOrder = {0, 1};
    EXPECT_EQ(Import("\xEF\xBB\xBF\"bob\",pw\n\n \r\nshort").malformed, 1U);
    EXPECT_THAT(Taken(), ElementsAre("bob pw"));
    EXPECT_EQ(core::ReadFile(rejectFile), "short\n\n");
    EXPECT_EQ(fs::status(rejectFile).permissions(), OwnerOnly);

    options.FieldOrder = {0};
    Import("cy\r\n\r\n");
    EXPECT_THAT(Taken(), ElementsAre("bob", "cy"));
}

TEST_F(DataFile, FilesThatFailAreReported)
{
    EXPECT_FALSE(TryImport());
    options.RejectFile = "missing/Reject.txt";
    EXPECT_TRUE(Import(UnknownStatus, KSRecovery::Reject).rejectsLost);
    EXPECT_EQ(taken.GetCount(), 2U);
    file = folder.Path();
    EXPECT_FALSE(TryImport());
}

TEST_F(DataFile, AnExportThatFailsLeavesTheOldFile)
{
    options.Table = KSDataTable::User;
    options.FieldOrder = {0, 1};
    users.GetAt(0)->Password = "secret";
    ASSERT_TRUE(KSWriteDataFile(file, options, users, Unwatched));
    EXPECT_EQ(fs::status(file).permissions(), OwnerOnly);

    users.AddNew().UserID = std::string(100'000, 'x');
    {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const core::ScopeExit restore([before = limit, handler = std::signal(SIGXFSZ, SIG_IGN)] {
            setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
        });
        limit.rlim_cur = 50'000;
        setrlimit(RLIMIT_FSIZE, &limit);
        EXPECT_FALSE(KSWriteDataFile(file, options, users, Unwatched));
    }
    EXPECT_EQ(core::ReadFile(file), "\"ann\",\"secret\"\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

} // namespace
