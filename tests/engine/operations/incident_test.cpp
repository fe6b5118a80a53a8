#include "engine/datasource/odbcini.h"
#include "platform/core/files.h"
#include "platform/core/installation.h"
#include "records/base/layout.h"
#include "services/attachments/korfiles.h"
#include "tests/engine/entitytest.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/refusedpaths.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <future>

namespace {

namespace fs = std::filesystem;

using namespace KEIncidentSet;
using Part = KSIncident::Part;

class IncidentOperations : public EntityTest {
protected:
    IncidentOperations()
    {
        std::filesystem::create_directory(directory / "store");
        KDSetServer((directory / "store").c_str());
    }

    void Attach(KSIncident& incident, const std::string& name, const std::string& bytes)
    {
        const auto file = directory / std::to_string(incident.GetDocuments().GetCount()) / name;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(core::WriteFile(file, bytes));
        incident.GetDocuments().AddNew().Name = file.string();
    }

    KSIncident& Fetched(std::int32_t id, KEFlags flags = FreshWhole)
    {
        KSIncident& incident = copies.AddNew();
        incident.IncidentID = id;
        EXPECT_EQ(KEFetchIncident(&incident, nullptr, nullptr, flags), 0);
        return incident;
    }

    Texts Links() { return database.Rows("SELECT * FROM Incident_Incidents ORDER BY 1, 2"); }

    /// Large enough to be caught while it is copied, and sparse, so that making it costs nothing.
    static constexpr std::uintmax_t LargeSize = std::uintmax_t(256) << 20;

    /// Another program, which inserts an incident with a large file.
    ChildProcess AttachLargeFile()
    {
        std::ofstream{large}.close();
        fs::resize_file(large, LargeSize);
        return ChildProcess({core::ProgramDirectory() / "../tests/attacher", database.Name(),
                             TestDatabase::Administrator, TestDatabase::Password, directory / "store",
                             large});
    }

    /// Whether it is in the middle of reading the large file.
    bool CopiedPart(const ChildProcess& attacher) const
    {
        for (const ChildProcess::OpenFile& file : attacher.OpenFiles()) {
            if (file.path == large && file.position > 0)
                return file.position < LargeSize;
        }
        return false;
    }

    TemporaryDirectory directory;
    const fs::path large = directory / "large.iso";
    KSIncidentList copies;
};
INSTANTIATE_TEST_SUITE_P(, IncidentOperations, BothDatabases(), DatabaseName);

TEST_P(IncidentOperations, GoesThroughItsLifeWithEverySet)
{
    KSIncident& other = NewIncident("Other");
    KSContact& contact = NewContact("O'Brien");
    TakeTriggers();

    KSIncident incident;
    incident.ProjectName = "/Tools";
    incident.VersionName = "v1";
    incident.Status = "Open";
    incident.Category = "Defect";
    incident.Priority = "High";
    incident.Severity = "Minor";
    incident.Subject = "It's \"broken\"; -- größer";
    incident.Description = std::string(40'000, 'd') + "\r\n日本語";
    incident.Resolution = "None";
    incident.WorkAround = "\\";
    incident.RequestID = "ann";
    incident.AssignID = "bob";
    incident.ProjectedTime = 0;
    incident.AddContact(contact);
    incident.AddRelatedIncident(other, "Duplicate");
    Attach(incident, "log.txt", "first");
    Attach(incident, "log.txt", "second");
    KSSource& source = incident.GetSources().AddNew();
    source.Name = "$/main.cpp";
    source.Version = 7;

    ASSERT_EQ(KEInsertIncident(&incident, RowAndSets), 0);
    EXPECT_EQ(incident.IncidentID, 2);
    EXPECT_EQ(incident.ChangeID, "admin");
    EXPECT_NEAR(incident.StartDate, std::time(nullptr), 300);
    EXPECT_EQ(incident.AssignDate, incident.StartDate);
    EXPECT_EQ(other.AssignDate, NullTime);

    KSIncident& fetched = Fetched(2);
    EXPECT_TRUE(FieldsOf(fetched) == FieldsOf(incident));
    EXPECT_EQ(fetched.Stamp, incident.Stamp);
    EXPECT_EQ(Each(fetched.GetContacts(), &KSContact::LastName), Texts{"O'Brien"});
    EXPECT_EQ(Each(fetched.GetRelatedIncidents(), &KSIncident::Subject), Texts{"Other"});
    EXPECT_EQ(Each(fetched.GetRelations(), &KSRelation::Type), Texts{"Duplicate"});
    EXPECT_EQ(Each(fetched.GetDocuments(), &KSAttachedDocument::DocumentID), (Texts{"log.txt", "log.000"}));
    ASSERT_EQ(Each(fetched.GetSources(), &KSSource::Name), Texts{"$/main.cpp"});
    EXPECT_EQ(fetched.GetSources().GetAt(0)->Version, 7);

    // The stored documents' names are no paths any more, so storing them again would fail.
    fetched.Status = "Closed";
    fetched.IncidentName = "Crash";
    fetched.RemoveAllContacts();
    ASSERT_EQ(KEModifyIncident(&fetched, nullptr, RowAndSets), 0);
    ASSERT_EQ(KEFetchIncident(&incident, nullptr, nullptr, FreshWhole), 0);
    EXPECT_EQ(Each(incident.GetHistoryRecords(), &KSIncident::Status), (Texts{"Open", "Closed"}));
    EXPECT_TRUE(incident.GetContacts().IsEmpty());
    EXPECT_TRUE(contact.GetIncidents().IsEmpty());
    EXPECT_EQ(Each(incident.GetDocuments(), &KSAttachedDocument::DocumentID), (Texts{"log.txt", "log.000"}));
    EXPECT_EQ(incident.GetSources().GetAt(0), &source);

    other.AddRelatedIncident(incident, "Related");
    ASSERT_EQ(KEModifyIncident(&other, nullptr, KEIncidentSet::Incidents), 0);
    ASSERT_EQ(KEDeleteIncident(&incident, nullptr, KEFlag::Row), 0);
    EXPECT_FALSE(incident.IsStored());
    EXPECT_EQ(KEFetchIncident(&incident, nullptr, nullptr, FreshRow), KEResult::NotFound);
    for (const char* table : {"Incident_Incidents", "Incident_Documents", "Incident_Sources"})
        EXPECT_EQ(database.Count(table), 0) << table;
    EXPECT_EQ(database.Rows("SELECT IncidentID FROM Incident_History"), Texts{"1"});
    EXPECT_EQ(core::ReadFile(directory / "store/log.000"), "second");

    EXPECT_EQ(TakeTriggers(),
              (Texts{"admin|3|1|2|           2::" + incident.Subject,
                     "admin|3|2|2|       Crash::" + incident.Subject, "admin|3|2|1|           1::Other",
                     "admin|3|3|2|       Crash::" + incident.Subject}));
}

TEST_P(IncidentOperations, AModifyKeepsTheLinksThatItDoesNotKnowOf)
{
    KSIncident& first = NewIncident("First", "/Open");
    KSIncident& second = NewIncident("Second", "/Open");
    KSIncident& secret = NewIncident("Secret", "/Secret");
    first.AddRelatedIncident(second, "Related");
    first.AddRelatedIncident(secret, "Related");
    first.AddContact(NewContact("Hidden"));
    second.AddRelatedIncident(first, "Duplicate");
    ASSERT_EQ(KEModifyIncident(&first, nullptr, RowAndSets), 0);
    ASSERT_EQ(KEModifyIncident(&second, nullptr, RowAndSets), 0);
    const Texts all{"1|2|Related", "1|3|Related", "2|1|Duplicate"};
    EXPECT_EQ(Links(), all);

    ASSERT_EQ(KEModifyIncident(&Fetched(1, FreshRow), nullptr, RowAndSets), 0);
    EXPECT_EQ(Links(), all) << "sets that were never read";

    BecomeRestricted({{"/Open", PermissionBits(KSGuarded::Incident, Right::All)}, {"/Secret", 0}});
    KSIncident& seen = Fetched(1);
    ASSERT_EQ(Each(seen.GetRelatedIncidents(), &KSIncident::Subject), Texts{"Second"});
    ASSERT_TRUE(seen.GetContacts().IsEmpty());
    seen.RemoveAllRelatedIncidents();
    ASSERT_EQ(KEModifyIncident(&seen, nullptr, RowAndSets), 0);
    EXPECT_EQ(Links(), (Texts{"1|3|Related", "2|1|Duplicate"}));
    EXPECT_EQ(database.Count("Incident_Contacts"), 1);
}

// PostgreSQL stores no zero character in a text.
using ZeroCharacters = IncidentOperations;
INSTANTIATE_TEST_SUITE_P(, ZeroCharacters, testing::Values(DatabaseKind::SQLite), DatabaseName);

TEST_P(ZeroCharacters, ATextThatTheDriverReadsOnlyUpToAZeroCharacterIsNeverWrittenBackCut)
{
    NewIncident("Crash", "/Open");
    database.Execute("UPDATE Incident SET Description = 'before' || X'00' || 'after NUL', "
                     "WorkAround = 'w' || X'00' || 'x'");
    const auto stored = [this] {
        return database.Value("SELECT Subject, hex(Description), hex(WorkAround) FROM Incident");
    };
    const std::string whole = "|6265666F7265006166746572204E554C|770078";

    KSIncident& incident = Fetched(1, FreshRow);
    ASSERT_EQ(incident.Description, "before");
    incident.Subject = "Crash at start";
    errors.clear();
    ASSERT_EQ(KEModifyIncident(&incident, nullptr, KEFlag::Row), 0);
    EXPECT_EQ(stored(), "Crash at start" + whole);
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_EQ(errors[0].SqlState, "01K00");
    EXPECT_THAT(errors[0].Message, testing::StartsWith("Description holds a zero character"));
    EXPECT_THAT(errors[1].Message, testing::StartsWith("WorkAround holds a zero character"));

    // A text that the user has changed is stored as it is now.
    incident.Description = "before, and now after";
    ASSERT_EQ(KEModifyIncident(&incident, nullptr, KEFlag::Row), 0);
    EXPECT_EQ(database.Value("SELECT Description, hex(WorkAround) FROM Incident"),
              "before, and now after|770078");
}

TEST_P(ZeroCharacters, EveryStoreLeavesWholeATextOfWhichTheRecordHoldsThePartBeforeTheZero)
{
    NewIncident("Crash", "/Open");
    const struct {
        std::string column;
        const char* stored; ///< SQL
        bool fromList;
        bool remade; ///< From the values alone, as another program's call makes it.
        const char* hexAfter;
    } cases[] = {
        {"Description", "'abc' || X'00' || 'def' || X'00' || 'xyz'", false, false, "616263006465660078797A"},
        {"Description", "'abc' || X'00' || 'def'", true, false, "61626300646566"},
        {"Description", "X'00' || 'xyz'", false, false, "0078797A"}, // read as empty, and written as NULL
        {"Description", "'abc' || X'00' || 'def'", false, true, "61626300646566"},
        {"Subject", "'Crash' || X'00' || 'def'", true, false, "437261736800646566"},
    };
    for (const auto& c : cases) {
        database.Execute("UPDATE Incident SET Subject = 'Crash', Description = NULL");
        database.Execute("UPDATE Incident SET " + c.column + " = " + c.stored);
        KSIncidentList list;
        if (c.fromList) {
            ASSERT_EQ(KEFetchIncidents(&list, nullptr, nullptr, FreshRow), 0);
        }
        KSIncident& read = c.fromList ? *list.GetAt(0) : Fetched(1, FreshRow);
        KSIncident& incident = read;
        if (c.remade) {
            incident.SetPartsRead({});
            incident.SetFlags(RecordBit::NotStored);
        }
        incident.ActualTime = incident.ActualTime == NullInt ? 1 : incident.ActualTime + 1;
        errors.clear();
        ASSERT_EQ(KEModifyIncident(&incident, nullptr, KEFlag::Row), 0) << c.stored;
        EXPECT_EQ(database.Value("SELECT hex(" + c.column + ") FROM Incident"), c.hexAfter) << c.stored;
        EXPECT_EQ(errors.size(), 1U) << c.stored;
        EXPECT_EQ(database.Value("SELECT ActualTime FROM Incident"), std::to_string(incident.ActualTime));
    }
}

TEST_P(IncidentOperations, TheOlderOfTwoWritersIsRefusedWhateverItWrites)
{
    KSIncident& winner = NewIncident("First");
    KSIncident& loser = Fetched(1);
    winner.Subject = "Changed";
    ASSERT_EQ(KEModifyIncident(&winner, nullptr, KEFlag::Row), 0);

    const auto before = database.Contents();
    for (const KEFlags flags : {KEFlag::Row, Contacts, History, KEFlags()})
        EXPECT_EQ(KEModifyIncident(&loser, nullptr, flags), KEResult::Changed) << flags;
    EXPECT_EQ(KEDeleteIncident(&loser, nullptr, KEFlag::Row), KEResult::Changed);
    EXPECT_EQ(database.Contents(), before);

    ASSERT_EQ(KEDeleteIncident(&winner, nullptr, KEFlag::Row), 0);
    EXPECT_EQ(KEModifyIncident(&loser, nullptr, KEFlag::Row), KEResult::NoRow);
    EXPECT_EQ(KEModifyIncident(&winner, nullptr, KEFlag::Row), KEResult::NoRow);
    EXPECT_EQ(KEDeleteIncident(&winner, nullptr, KEFlag::Row), KEResult::NoRow);
}

TEST_P(IncidentOperations, AFailedInsertLeavesTheRecordReadyForAnotherTry)
{
    KSIncident incident;
    incident.Subject = "Retry";
    incident.AssignID = "bob";
    incident.SetState(RecordBit::Row | Part::Documents);
    Attach(incident, "kept.txt", "bytes");
    KSAttachedDocument& missing = incident.GetDocuments().AddNew();
    missing.Name = (directory / "missing.txt").string();
    const auto before = database.Contents();
    const auto record = [&] {
        return std::tuple(FieldsOf(incident), incident.Stamp, incident.GetFlags(), incident.GetState());
    };
    const auto recordBefore = record();

    EXPECT_EQ(KEInsertIncident(&incident, RowAndSets), KDResult::NoFile);
    EXPECT_EQ(record(), recordBefore);
    EXPECT_TRUE(fs::is_empty(directory / "store"));

    incident.RemoveDocument(missing);
    KSSource& source = incident.GetSources().AddNew();
    source.Name = std::string(256, 's');
    EXPECT_EQ(KEInsertIncident(&incident, RowAndSets), Reported);
    EXPECT_EQ(record(), recordBefore);
    EXPECT_EQ(database.Contents(), before);
    EXPECT_TRUE(fs::is_empty(directory / "store"));
    EXPECT_EQ(incident.GetDocuments().GetAt(0)->DocumentID, "");

    source.Name = std::string(255, 's');
    ASSERT_EQ(KEInsertIncident(&incident, RowAndSets), 0);
    EXPECT_EQ(database.Rows("SELECT IncidentID, DocumentID, Name FROM Incident_Documents"),
              Texts{"1|kept.txt|kept.txt"});
}

TEST_P(IncidentOperations, AnotherUserSavesWhileAFileIsCopiedIntoTheStore)
{
    ChildProcess attacher = AttachLargeFile();
    ASSERT_TRUE(Eventually([&] { return CopiedPart(attacher) || attacher.HasEnded(); }));
    attacher.Signal(SIGSTOP);
    ASSERT_TRUE(CopiedPart(attacher)) << "The copy was over before it was held";

    auto saved = std::async(std::launch::async, [] {
        KSIncident other;
        other.Subject = "Meanwhile";
        return KEInsertIncident(&other, KEFlag::Row);
    });
    const bool inTime = saved.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    attacher.Signal(SIGCONT);
    EXPECT_TRUE(inTime) << "The save waited for the copy";
    EXPECT_EQ(saved.get(), 0);
    ASSERT_EQ(attacher.Wait(), 0) << attacher.Output();

    EXPECT_EQ(database.Rows("SELECT Subject FROM Incident ORDER BY IncidentID"),
              (Texts{"Meanwhile", "Attached"}));
    EXPECT_EQ(database.Rows("SELECT DocumentID FROM Incident_Documents"), Texts{"large.iso"});
    EXPECT_EQ(fs::file_size(directory / "store/large.iso"), LargeSize);
}

TEST_P(IncidentOperations, AnInsertThatIsKilledWhileItCopiesLeavesNothingInTheStore)
{
    ChildProcess attacher = AttachLargeFile();
    ASSERT_TRUE(Eventually([&] { return CopiedPart(attacher) || attacher.HasEnded(); }));
    attacher.Signal(SIGKILL);
    ASSERT_EQ(attacher.Wait(), ChildProcess::SignalBase + SIGKILL);
    EXPECT_TRUE(fs::is_empty(directory / "store"));
    EXPECT_EQ(database.Count("Incident"), 0);
}

TEST_P(IncidentOperations, AStoredFileTakesOneSyncForItsBytesAndOneForItsId)
{
    const fs::path store = fs::canonical(directory / "store");
    // What the saving program does to the store and its files that a power failure could take back.
    const auto steps = [&](const fs::path& file) {
        const fs::path log = directory / "calls";
        // A leak checker, where the build has one, cannot work in a traced process.
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        ChildProcess attacher({"env",
                               "ASAN_OPTIONS=" + std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0",
                               "strace", "-f", "-y", "-qq", "-o", log, "-e",
                               "trace=fsync,fdatasync,link,linkat,rename,renameat,renameat2",
                               core::ProgramDirectory() / "../tests/attacher", database.Name(),
                               TestDatabase::Administrator, TestDatabase::Password, store, file});
        EXPECT_EQ(attacher.Wait(), 0) << attacher.Output();
        std::string done;
        std::ifstream calls(log);
        for (std::string call; std::getline(calls, call);) {
            const std::size_t at = call.find(store.string());
            if (at == call.npos || !call.ends_with(" = 0"))
                continue;
            std::string step = "link";
            if (call.find("rename") != call.npos)
                step = "rename";
            else if (call.find("sync(") != call.npos)
                step = call.compare(at + store.native().size(), 2, ">)") == 0 ? "sync folder" : "sync file";
            done += (done.empty() ? "" : ", ") + step;
        }
        return done;
    };
    const struct {
        const char* what;
        const char* bytes;
        const char* done;
    } cases[] = {
        // The copy's bytes before the save takes the database, the id that its row names in the turn.
        {"a new file", "new", "sync file, link, rename, sync folder"},
        {"the same bytes again", "new", "link"},
        // Under a stored file's name, whose bytes are compared through a second name first.
        {"a new 1 MB file", nullptr, "link, sync file, link, rename, sync folder"},
    };
    for (const auto& c : cases) {
        const fs::path file = directory / c.what / "crash.log";
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(core::WriteFile(file, c.bytes ? c.bytes : std::string(1 << 20, 'x')));
        EXPECT_EQ(steps(file), c.done) << c.what;
    }
    EXPECT_EQ(database.Rows("SELECT DocumentID FROM Incident_Documents ORDER BY IncidentID"),
              (Texts{"crash.log", "crash.log", "crash.000"}));
}

TEST_P(IncidentOperations, TheCopiesThatKilledSavesLeftGoOnceADayOld)
{
    const fs::path store = directory / "store";
    const auto attacher = [&](const std::string& name, const std::string& bytes) {
        const fs::path file = directory / name;
        EXPECT_TRUE(core::WriteFile(file, bytes));
        return ChildProcess({core::ProgramDirectory() / "../tests/attacher", database.Name(),
                             TestDatabase::Administrator, TestDatabase::Password, store, file});
    };
    const auto entries = [&] {
        return Each(fs::directory_iterator(store),
                    [](const fs::directory_entry& entry) { return entry.path().filename().string(); });
    };

    // Killed while they wait for the writers' turn, which the test holds, with their copies brought in.
    database.Connection().Execute("UPDATE Defaults SET NextStamp = NextStamp");
    for (const char* name : {"old.log", "new.log"}) {
        const std::size_t before = entries().size();
        ChildProcess killed = attacher(name, name);
        ASSERT_TRUE(Eventually([&] { return entries().size() > before || killed.HasEnded(); }));
        killed.Signal(SIGKILL);
        EXPECT_EQ(killed.Wait(), ChildProcess::SignalBase + SIGKILL);
    }
    database.Connection().Rollback();
    Texts left = entries();
    ASSERT_EQ(left.size(), 2U);
    std::ranges::sort(left, {}, [&](const std::string& name) { return core::ReadFile(store / name); });
    fs::last_write_time(store / left.back(), fs::file_time_type::clock::now() - std::chrono::hours(25));

    ChildProcess saved = attacher("kept.log", "saved");
    ASSERT_EQ(saved.Wait(), 0) << saved.Output();
    std::ranges::sort(left = {left.front(), "kept.log"});
    Texts after = entries();
    std::ranges::sort(after);
    EXPECT_EQ(after, left);
    EXPECT_EQ(database.Rows("SELECT DocumentID FROM Incident_Documents"), Texts{"kept.log"});
}

TEST_P(IncidentOperations, AFileThatNoSavedRowNamesLeavesTheStore)
{
    KSIncident& stored = NewIncident("Stored");
    Attach(stored, "shared.txt", "the same bytes");
    ASSERT_EQ(KEModifyIncident(&stored, nullptr, Documents), 0);
    AddUser("restricted", {{"/Tools", PermissionBits(KSGuarded::Incident, Right::Fetch)}});
    const auto before = database.Contents();

    const struct {
        const char* what;
        std::function<int(KSIncident&)> save;
        int expected;
    } cases[] = {
        {"a transaction that the caller rolls back",
         [](KSIncident& incident) {
             KEBeginTransaction();
             const int result = KEInsertIncident(&incident, RowAndSets);
             KEEndTransaction(1);
             return result;
         },
         0},
        {"a save that fails once its files are copied",
         [](KSIncident& incident) {
             incident.GetSources().AddNew().Name = std::string(256, 's');
             const int result = KEInsertIncident(&incident, RowAndSets);
             incident.RemoveAllSources();
             return result;
         },
         Reported},
        {"a user without the right",
         [this](KSIncident& incident) {
             EXPECT_EQ(Logon("restricted"), 0);
             const int result = KEInsertIncident(&incident, RowAndSets);
             EXPECT_EQ(Logon(), 0);
             return result;
         },
         KEResult::NoRight},
    };
    KSIncident incident;
    incident.ProjectName = "/Tools";
    Attach(incident, "shared.txt", "the same bytes");
    Attach(incident, "new.txt", "only this save stores it");
    const Texts paths = Each(incident.GetDocuments(), &KSAttachedDocument::Name);
    for (const auto& c : cases) {
        EXPECT_EQ(c.save(incident), c.expected) << c.what;
        EXPECT_EQ(database.Contents(), before) << c.what;
        EXPECT_EQ(Each(fs::directory_iterator(directory / "store"),
                       [](const fs::directory_entry& entry) { return entry.path().filename().string(); }),
                  Texts{"shared.txt"})
            << c.what;
        EXPECT_EQ(Each(incident.GetDocuments(), &KSAttachedDocument::Name), paths) << c.what;
        EXPECT_EQ(Each(incident.GetDocuments(), &KSAttachedDocument::DocumentID), (Texts{"", ""})) << c.what;
    }
    EXPECT_EQ(core::ReadFile(directory / "store/shared.txt"), "the same bytes");

    KSIncident elsewhere;
    Attach(elsewhere, "new.txt", "for an incident that the selection does not find");
    ASSERT_EQ(KEModifyIncident(&elsewhere, " WHERE IncidentID = 99", RowAndSets), 0);
    EXPECT_EQ(elsewhere.GetDocuments().GetAt(0)->DocumentID, "");
    EXPECT_FALSE(fs::exists(directory / "store/new.txt"));

    ASSERT_EQ(KEInsertIncident(&incident, RowAndSets), 0);
    EXPECT_EQ(database.Rows("SELECT IncidentID, DocumentID FROM Incident_Documents ORDER BY 1, 2"),
              (Texts{"1|shared.txt", "2|new.txt", "2|shared.txt"}));
}

TEST_P(IncidentOperations, RightsCountOnTheStoredRowsToo)
{
    KSIncident& secret = NewIncident("Secret", "/Secret");
    Attach(secret, "plan.txt", "bytes");
    ASSERT_EQ(KEModifyIncident(&secret, nullptr, Documents), 0);
    KSIncident& readable = NewIncident("Readable", "/Read/Below");
    KSIncident& own = NewIncident("Own", "/Own");
    BecomeRestricted({{"/Own", PermissionBits(KSGuarded::Incident, Right::All)},
                      {"/Read", PermissionBits(KSGuarded::Incident, Right::Fetch)},
                      {"/Secret", 0}});

    KSIncidentList visible;
    ASSERT_EQ(KEFetchIncidents(&visible, nullptr, " ORDER BY IncidentID", KEFlag::Row), 0);
    EXPECT_EQ(Each(visible, &KSIncident::Subject), (Texts{"Readable", "Own"}));
    KSIncident& hidden = Fetched(1);
    EXPECT_EQ(hidden.Subject, "");
    EXPECT_TRUE(hidden.GetDocuments().IsEmpty());
    EXPECT_TRUE(Fetched(1, Documents).GetDocuments().IsEmpty()) << "nor without the row";

    const auto before = database.Contents();
    EXPECT_EQ(KEInsertIncident(CopyOf(readable).get(), KEFlag::Row), KEResult::NoRight);
    readable.ProjectName = "/Own";
    EXPECT_EQ(KEModifyIncident(&readable, nullptr, KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(KEDeleteIncident(&readable, nullptr, Documents), KEResult::NoRight);
    EXPECT_EQ(KEDeleteIncident(&own, "", KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(database.Contents(), before);
    EXPECT_EQ(KEDeleteIncident(&own, nullptr, KEFlag::Row), 0);
}

TEST_P(IncidentOperations, AModifyBySelectionKeepsTheNumber)
{
    KSIncident& stored = NewIncident("Old");
    stored.AddContact(NewContact("Old"));
    ASSERT_EQ(KEModifyIncident(&stored, nullptr, Contacts), 0);

    KSIncident incident;
    incident.IncidentID = 0;
    incident.Subject = "New";
    ASSERT_EQ(KEModifyIncident(&incident, " WHERE Subject = 'Old'", KEFlag::Row), 0);
    KSContact contact;
    contact.ContactID = 2;
    contact.LastName = "New";
    ASSERT_EQ(KEModifyContact(&contact, " WHERE LastName = 'Old'", KEFlag::Row), 0);

    EXPECT_EQ(incident.IncidentID, 1);
    EXPECT_EQ(Fetched(1).Subject, "New");
    EXPECT_EQ(Each(Fetched(1).GetContacts(), &KSContact::LastName), Texts{"New"});
}

TEST_P(IncidentOperations, ADocumentsNameInTheDatabaseIsNoPath)
{
    NewIncident("Bait");
    const std::filesystem::path secret = directory / "private.key";
    ASSERT_TRUE(core::WriteFile(secret, "bytes"));
    database.Execute("INSERT INTO Incident_Documents (IncidentID, Name) VALUES (1, ?)", {secret.string()});

    ASSERT_EQ(KEModifyIncident(&Fetched(1), nullptr, Documents), 0);
    EXPECT_TRUE(std::filesystem::is_empty(directory / "store"));
}

// Only SQLite keeps the database in a file.
using IncidentDocuments = IncidentOperations;
INSTANTIATE_TEST_SUITE_P(, IncidentDocuments, testing::Values(DatabaseKind::SQLite), DatabaseName);

TEST_P(IncidentDocuments, NoneIsStoredFromTheDatabaseOrFromWhatIsNoFile)
{
    const auto before = database.Contents();
    const RefusedPaths paths(database.File());
    for (const RefusedPath& c : paths.All()) {
        KSIncident incident;
        incident.Subject = "Attached";
        incident.GetDocuments().AddNew().Name = c.Path().string();
        errors.clear();
        // The handler hears the reason, and its answer is the result, as for an error of the database.
        EXPECT_EQ(KEInsertIncident(&incident, RowAndSets), Reported) << c.what;
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_TRUE(Explains(errors.front().Message, c)) << errors.front().Message;
    }
    EXPECT_TRUE(std::filesystem::is_empty(directory / "store"));
    EXPECT_THAT(paths.Changes(), testing::IsEmpty());
    EXPECT_EQ(database.Contents(), before);
}

TEST_P(IncidentDocuments, ASaveThatGivesUpLeavesTheFileThatAnotherSaveTakesUp)
{
    // Two more data sources on the one file, which wait for the database for as long as they say.
    const auto waiting = [&](const std::string& timeout) {
        datasource::Attributes attributes = datasource::SqliteAttributes(database.File());
        std::ranges::find(attributes, "Timeout", &datasource::Attributes::value_type::first)->second =
            timeout;
        const std::string name = database.Name() + "Waiting" + timeout;
        datasource::Register(name, attributes);
        return name;
    };
    const fs::path store = directory / "store";
    const auto attacher = [&](const std::string& source, const fs::path& file) {
        return ChildProcess({core::ProgramDirectory() / "../tests/attacher", source,
                             TestDatabase::Administrator, TestDatabase::Password, store, file});
    };
    const std::string bytes = "the same bytes, under the same name";
    for (const char* user : {"impatient", "patient"}) {
        fs::create_directory(directory / user);
        ASSERT_TRUE(core::WriteFile(directory / user / "crash.log", bytes));
    }

    // A third program holds the database until the first save has given up.
    database.Connection().Execute("UPDATE Defaults SET NextStamp = NextStamp");
    ChildProcess impatient = attacher(waiting("2000"), directory / "impatient/crash.log");
    ASSERT_TRUE(Eventually([&] { return !fs::is_empty(store) || impatient.HasEnded(); }));
    ChildProcess patient = attacher(waiting("30000"), directory / "patient/crash.log");
    EXPECT_EQ(impatient.Wait(), 1) << impatient.Output();
    database.Connection().Rollback();
    ASSERT_EQ(patient.Wait(), 0) << patient.Output();

    const Texts named = database.Rows("SELECT DocumentID FROM Incident_Documents");
    ASSERT_EQ(named, Texts{"crash.log"});
    EXPECT_EQ(core::ReadFile(store / named.front()), bytes);
    EXPECT_EQ(Each(fs::directory_iterator(store),
                   [](const fs::directory_entry& entry) { return entry.path().filename().string(); }),
              named);
}

// Only a server can end a transaction of the engine's from outside.
using IncidentDocumentsOnAServer = IncidentOperations;
INSTANTIATE_TEST_SUITE_P(, IncidentDocumentsOnAServer, testing::Values(DatabaseKind::PostgreSQL),
                         DatabaseName);

TEST_P(IncidentDocumentsOnAServer, ARollbackAfterTheServerEndedTheTransactionLeavesWhatAnotherSaveTookUp)
{
    const std::string bytes = "stored by a transaction that the server ends";
    KSIncident incident;
    Attach(incident, "crash.log", bytes);
    KEBeginTransaction();
    ASSERT_EQ(KEInsertIncident(&incident, RowAndSets), 0);
    database.Execute("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                     " WHERE datname = current_database() AND pid <> pg_backend_pid()");

    ASSERT_TRUE(core::WriteFile(directory / "crash.log", bytes));
    ChildProcess other({core::ProgramDirectory() / "../tests/attacher", database.Name(),
                        TestDatabase::Administrator, TestDatabase::Password, directory / "store",
                        directory / "crash.log"});
    ASSERT_EQ(other.Wait(), 0) << other.Output();
    KEEndTransaction(1);

    EXPECT_EQ(
        database.Rows("SELECT Subject, DocumentID FROM Incident JOIN Incident_Documents USING (IncidentID)"),
        Texts{"Attached|crash.log"});
    EXPECT_EQ(core::ReadFile(directory / "store/crash.log"), bytes);
}

TEST_P(IncidentOperations, ADeleteBySelectionTakesTheSetsOfThoseIncidentsOnly)
{
    KSContact& contact = NewContact("Caller");
    for (const char* subject : {"Keep", "Drop", "drop"}) {
        KSIncident& incident = NewIncident(subject);
        incident.AddContact(contact);
        ASSERT_EQ(KEModifyIncident(&incident, nullptr, Contacts), 0);
    }
    KSIncident none;
    ASSERT_EQ(KEDeleteIncident(&none, " WHERE Subject = \"DROP\"", KEFlag::Row), 0);
    for (const std::string table : {"Incident", "Incident_History", "Incident_Contacts"})
        EXPECT_EQ(database.Rows("SELECT IncidentID FROM " + table), Texts{"1"}) << table;
}

TEST_P(IncidentOperations, AListGetsEachIncidentsOwnSets)
{
    for (int id = 1; id <= 30; ++id) {
        database.Execute("INSERT INTO Incident (IncidentID) VALUES (?)", {id});
        for (int source = 0; source < id % 3; ++source)
            database.Execute("INSERT INTO Incident_Sources (IncidentID, Name, Version) VALUES (?, 'a', ?)",
                             {id, id * 10 + source});
    }
    // Neighbours, small and wide gaps, and a second record of one incident.
    KSIncidentList list;
    list.AddNew().IncidentID = 5;
    list.GetAt(0)->GetSources().AddNew().Name = "no longer stored";
    ASSERT_EQ(KEFetchIncidents(&list, nullptr,
                               " WHERE IncidentID IN (1, 2, 3, 5, 9, 29, 30) ORDER BY IncidentID DESC",
                               KEFlag::Row | Sources),
              0);

    ASSERT_EQ(list.GetCount(), 8U);
    for (const KSIncident& incident : list) {
        const int id = incident.IncidentID;
        ASSERT_EQ(incident.GetSources().GetCount(), std::size_t(id % 3)) << id;
        for (const KSSource& source : incident.GetSources())
            EXPECT_EQ(source.Version / 10, id);
        EXPECT_FALSE(incident.GetFlags() & Part::Sources);
    }
}

TEST_P(IncidentOperations, RelationFetchesUseTheCallersRecords)
{
    KSIncident& incident = NewIncident("From");
    KSIncident& related = NewIncident("To");
    KSContact& contact = NewContact("Caller");
    incident.AddRelatedIncident(related, "Depends On");
    incident.AddContact(contact);
    ASSERT_EQ(KEModifyIncident(&incident, nullptr, RowAndSets), 0);
    database.Execute("INSERT INTO Incident_Users VALUES (1, 'ann', 'Monday')");
    related.Subject = "Unsaved";

    KSIncidentList found;
    KSRelationList relations;
    ASSERT_EQ(KEFetchIncidentIncidents(&related, &found, &incidents, &relations, KEIncidentSet::Incidents),
              0);
    EXPECT_TRUE(found.IsEmpty());
    ASSERT_EQ(KEFetchIncidentIncidents(&incident, &found, &incidents, &relations, KEIncidentSet::Incidents),
              0);
    EXPECT_EQ(found.GetAt(0), &related);
    EXPECT_EQ(related.Subject, "Unsaved");
    EXPECT_EQ(Each(relations, &KSRelation::Type), Texts{"Depends On"});

    KSContactList callers;
    ASSERT_EQ(KEFetchIncidentContacts(&incident, &callers, &contacts, Users), 0);
    EXPECT_TRUE(callers.IsEmpty());
    ASSERT_EQ(KEFetchIncidentContacts(&incident, &callers, &contacts, Contacts), 0);
    EXPECT_EQ(callers.GetAt(0), &contact);

    KSUserList users;
    ASSERT_EQ(KEFetchIncidentUsers(&incident, &users, nullptr, Users), 0);
    EXPECT_EQ(Each(users, &KSUser::When), Texts{"Monday"});
}

} // namespace
