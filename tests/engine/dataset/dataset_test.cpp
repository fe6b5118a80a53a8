#include "engine/dataset/dataset.h"

#include "platform/core/files.h"
#include "platform/core/installation.h"
#include "platform/core/scopeexit.h"
#include "services/attachments/korfiles.h"
#include "tests/engine/entitytest.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"
#include "tests/support/refusedpaths.h"

#include <csignal>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace {

class WatchedDataSet : public KSDataSet {
public:
    std::function<int(KSTag, KSDataSetPhase)> onPhase;

private:
    int OnPhase(KSTag entity, KSDataSetPhase phase) override { return onPhase(entity, phase); }
};

/// Every row, less what a load renews: the stamps, the order numbers and the triggers.
Texts DataOf(TestDatabase& database)
{
    for (const std::string table : {"Account", "Contact", "Incident", "Project", "Users", "Group_Security"})
        database.Execute("UPDATE " + table + " SET ts = NULL");
    database.Execute("UPDATE Defaults SET NextStamp = '0000000000099999'");
    Texts rows;
    for (std::string row : database.Contents()) {
        for (const std::string table : {"incident_history: ", "incident_documents: ", "incident_sources: "}) {
            if (row.starts_with(table))
                row.erase(table.size(), row.find('|') - table.size());
        }
        // The two databases write a whole number of type double differently.
        for (std::size_t at; (at = row.find(".0|")) != row.npos;)
            row.erase(at, 2);
        if (!row.starts_with("notify"))
            rows.push_back(row);
    }
    std::ranges::sort(rows);
    return rows;
}

class DataSet : public EntityTest {
protected:
    /// Something of everything, with gaps in the ids and links in both directions.
    void Populate()
    {
        ASSERT_EQ(KEDeleteContact(&NewContact("Gone"), nullptr, KEFlag::Row), 0);
        ASSERT_EQ(KEDeleteIncident(&NewIncident("Gone"), nullptr, KEFlag::Row), 0);
        KSContact& contact = NewContact("Größe");
        KSAccount& account = NewAccount("O'B");
        account.Rate = 12.5;
        account.AddContact(contact);
        ASSERT_EQ(KEModifyAccount(&account, nullptr, RowAndSets), 0);

        KSProject& project = NewProject("/Tools");
        project.SetAccount(account);
        project.AddRelatedProject(NewProject("/Tools/Editor"), "Depends On");
        ASSERT_EQ(KEModifyProject(&project, nullptr, KEFlag::Whole), 0);

        KSIncident& first = NewIncident("Without a project");
        KSIncident& second = NewIncident("Second", "/Tools");
        first.AddRelatedIncident(second, "Related");
        second.AddRelatedIncident(first, "Duplicate");
        second.AddContact(contact);
        second.Status = "Closed";
        second.Description = std::string(50'000, 'x');
        second.GetSources().AddNew().Name = "$/main.cpp";
        KSAttachedDocument& document = second.GetDocuments().AddNew();
        document.Name = "log.txt";
        document.DocumentID = "log.000";
        ASSERT_EQ(KEModifyIncident(&first, nullptr, RowAndSets), 0);
        ASSERT_EQ(KEModifyIncident(&second, nullptr, RowAndSets), 0);

        AddUser("ann", {{"/Tools", 0x0F0F}, {"/NoSuchProject", 1}});
        database.Execute("UPDATE Incident SET StartDate = '1999-12-31 23:59:59', ChangeID = 'ann'");
        database.Execute("INSERT INTO Related_Type VALUES (9.5, 'Blocks', NULL)");
        database.Execute("INSERT INTO Report VALUES ('Mine', 'mine.report', 68, 'A report')");
    }

    const TemporaryDirectory directory;
    const fs::path file = directory / "all.dmp";
};
INSTANTIATE_TEST_SUITE_P(, DataSet, BothDatabases(), DatabaseName);

TEST_P(DataSet, TravelsToTheOtherKindOfDatabaseUnchanged)
{
    Populate();
    ASSERT_EQ(KESaveData(file.c_str(), 0), 0);
    EXPECT_TRUE(core::ReadFile(file)->starts_with("VROK"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    TestDatabase other(GetParam() == DatabaseKind::SQLite ? DatabaseKind::PostgreSQL : DatabaseKind::SQLite);
    other.Execute("INSERT INTO Related_Type (Name) VALUES ('To be replaced')");
    other.Execute("INSERT INTO Incident_Contacts VALUES (77, 77)");
    KSLogonBlock logon(other.Name(), TestDatabase::Administrator, TestDatabase::Password);
    ASSERT_EQ(KELogon(&logon), 0);
    KESetAutoNotify(0);
    ASSERT_EQ(KELoadData(file.c_str(), 0), 0);
    EXPECT_EQ(other.Count("Notify_Trigger"), 0);
    EXPECT_EQ(DataOf(other), DataOf(database));

    // The two now have the same stamp counter and no triggers, and so give the same file.
    const fs::path again = directory / "again.dmp";
    ASSERT_EQ(KESaveData(again.c_str(), 0), 0);
    EXPECT_EQ(NewContact("Next").ContactID, 3);
    EXPECT_EQ(NewIncident("Next").IncidentID, 4);
    EXPECT_EQ(other.Count("Notify_Trigger"), 2);

    TakeTriggers();
    ASSERT_EQ(Logon(), 0);
    ASSERT_EQ(KESaveData(file.c_str(), 0), 0);
    EXPECT_TRUE(core::ReadFile(again) == core::ReadFile(file));
}

TEST_P(DataSet, ADamagedFileChangesNothing)
{
    Populate();
    ASSERT_EQ(KESaveData(file.c_str(), 0), 0);
    const std::string whole = *core::ReadFile(file);
    const auto replaced = [&](const std::string& what, const std::string& with) {
        return std::string(whole).replace(whole.find(what), what.size(), with);
    };
    NewIncident("Since the save");
    const auto before = database.Contents();

    const struct {
        const char* what;
        std::string bytes;
        int result;
    } cases[] = {
        {"empty", "", DataSetResult::BadFile},
        {"foreign", "Dear diary, today I", DataSetResult::BadFile},
        {"cut in half", whole.substr(0, whole.size() / 2), DataSetResult::Damaged},
        {"cut by a byte", whole.substr(0, whole.size() - 1), DataSetResult::Damaged},
        {"no configuration", replaced("FNOC", "????"), DataSetResult::Damaged},
        {"a length beyond its chunk",
         std::string(whole).replace(whole.find("DCNI") + 4, 4, "\xF0\xFF\xFF\x7F"), DataSetResult::Damaged},
        {"a text that no column takes",
         replaced("Second", std::string("Sec\0nd", 6)).replace(whole.rfind("Second"), 1, 1, '\0'), Reported},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(core::WriteFile(file, c.bytes));
        EXPECT_EQ(KELoadData(file.c_str(), 0), c.result) << c.what;
        EXPECT_TRUE(database.Contents() == before) << c.what;
    }
    EXPECT_EQ(KELoadData((directory / "absent").c_str(), 0), DataSetResult::BadFile);
}

TEST_P(DataSet, ALoadThatIsKilledChangesNothing)
{
    Populate();
    ASSERT_EQ(KESaveData(file.c_str(), 0), 0);
    NewIncident("Since the save");
    const auto before = database.Contents();

    ChildProcess loader({core::ProgramDirectory() / "../tests/dyingloader", database.Name(),
                         TestDatabase::Administrator, TestDatabase::Password, file});
    ASSERT_EQ(loader.Wait(), ChildProcess::SignalBase + SIGKILL) << loader.Output();

    EXPECT_TRUE(database.Contents() == before);
    EXPECT_EQ(NewIncident("Work goes on").IncidentID, 5);
}

TEST_P(DataSet, ASaveReadsOneStateAndReplacesItsTargetOnlyWhenComplete)
{
    Populate();
    WatchedDataSet set;
    // Another user deletes meanwhile; on SQLite, the save's reading keeps them waiting until it ends.
    std::thread otherUser;
    set.onPhase = [&](KSTag entity, KSDataSetPhase phase) {
        if (entity == ChunkTag::Project && phase == KSDataSetPhase::Fetching)
            otherUser = std::thread([&] { database.Execute("DELETE FROM Incident"); });
        if (entity == ChunkTag::Incident && phase == KSDataSetPhase::Fetching &&
            GetParam() == DatabaseKind::PostgreSQL)
            otherUser.join();
        return entity == ChunkTag::Report && phase == KSDataSetPhase::Writing ? 99 : 0;
    };
    ASSERT_TRUE(core::WriteFile(file, "the last good save"));

    EXPECT_EQ(set.Save(file), 99);
    if (otherUser.joinable())
        otherUser.join();
    EXPECT_EQ(database.Count("Incident"), 0);
    EXPECT_EQ(set.Incidents.GetCount(), 2U);
    EXPECT_EQ(core::ReadFile(file), "the last good save");
    EXPECT_EQ(KESaveData((directory / "absent/all.dmp").c_str(), 0), DataSetResult::BadFile);
}

TEST_P(DataSet, RecordsReadBeforeALoadAreOutOfDate)
{
    KSIncident& incident = NewIncident("Saved");
    ASSERT_EQ(KESaveData(file.c_str(), 0), 0);
    for (int edit = 0; edit < 50; ++edit)
        ASSERT_EQ(KEModifyIncident(&incident, nullptr, KEFlag::Row), 0);
    ASSERT_EQ(KELoadData(file.c_str(), 0), 0);
    EXPECT_EQ(KEModifyIncident(&incident, nullptr, KEFlag::Row), KEResult::Changed);
}

TEST_P(DataSet, NewNumbersKeepTheLinksBetweenIncidents)
{
    KSIncident& first = NewIncident("First");
    KSIncident& second = NewIncident("Second");
    KSIncident& third = NewIncident("Third");
    first.AddRelatedIncident(third, "Blocks");
    third.AddRelatedIncident(second, "Related");
    for (KSIncident* incident : {&first, &third})
        ASSERT_EQ(KEModifyIncident(incident, nullptr, KEIncidentSet::Incidents), 0);
    ASSERT_EQ(KESaveData(file.c_str(), 0), 0);
    const fs::path withoutSecond = directory / "without.dmp";
    {
        KSDataSet set;
        ASSERT_EQ(set.Open(file), 0);
        set.Incidents.Remove(*set.Incidents.FindById(second.IncidentID));
        ASSERT_EQ(set.Create(withoutSecond), 0);
    }

    const std::string links = "SELECT a.Subject, b.Subject, RelatedType FROM Incident_Incidents "
                              "JOIN Incident a ON a.IncidentID = Incident_Incidents.IncidentID "
                              "JOIN Incident b ON b.IncidentID = RelatedIncidentID ORDER BY a.Subject";
    const struct {
        fs::path file;
        Texts links;
    } cases[] = {
        {file, {"First|Third|Blocks", "Third|Second|Related"}},
        {withoutSecond, {"First|Third|Blocks"}}, // A link can only be to an incident that is there.
    };
    for (const auto& c : cases) {
        ASSERT_EQ(KELoadData(c.file.c_str(), DataSetOption::NewRecords), 0) << c.file;
        EXPECT_EQ(database.Rows(links), c.links) << c.file;
        EXPECT_EQ(database.Count("Incident_Incidents"), std::ssize(c.links)) << c.file;
        EXPECT_EQ(database.Count("Incident WHERE IncidentID <= 3"), 0) << c.file;
    }
}

TEST_P(DataSet, NewNumbersAreFollowedByWhatNamesThem)
{
    KSIncident& stored = NewIncident("Stored");
    TakeTriggers();
    KSDataSet set(DataSetOption::NewRecords);
    KSIncident& added = set.Incidents.AddNew();
    added.IncidentID = stored.IncidentID;
    added.Subject = "Added";
    added.AddRelatedIncident(stored, "Related");
    KSNotify& note = set.Triggers.AddNew();
    note.Type = NotifyType::Incident;
    note.KeyValue = std::to_string(stored.IncidentID);
    ASSERT_EQ(set.InsertAll(), 0);
    ASSERT_NE(added.IncidentID, stored.IncidentID);
    const std::string numbers = std::to_string(added.IncidentID) + "|" + std::to_string(stored.IncidentID);
    EXPECT_EQ(database.Rows("SELECT IncidentID, RelatedIncidentID FROM Incident_Incidents"), Texts{numbers});
    EXPECT_EQ(database.Rows("SELECT KeyValue FROM Notify_Trigger WHERE Type = 3 AND Action = 0"),
              Texts{std::to_string(added.IncidentID)});

    // Another number has no meaning once the set's incidents have new ones.
    const auto before = database.Contents();
    KSDataSet orphaned(DataSetOption::NewRecords);
    KSIncident unsaved;
    unsaved.IncidentID = stored.IncidentID;
    orphaned.Incidents.AddNew().AddRelatedIncident(unsaved, "Related");
    EXPECT_EQ(orphaned.InsertAll(), DataSetResult::Damaged);
    EXPECT_TRUE(database.Contents() == before);
}

TEST_P(DataSet, ADocumentFromTheFileIsARowAndNoFileOfThisMachine)
{
    const fs::path store = directory / "store";
    fs::create_directory(store);
    ASSERT_EQ(KDSetServer(store.c_str()), 0);
    const fs::path own = directory / "private.key";
    ASSERT_TRUE(core::WriteFile(own, "not to be shared"));
    NewIncident("Carrier");
    ASSERT_EQ(KESaveData(file.c_str(), 0), 0);
    {
        KSDataSet set;
        ASSERT_EQ(set.Open(file), 0);
        KSIncident& carrier = *set.Incidents.GetAt(0);
        for (const auto& [id, name] : {std::pair<std::string, std::string>{"", own.string()},
                                       {"", "/etc/passwd"},
                                       {"log.000", "log.txt"}}) {
            KSAttachedDocument& document = carrier.GetDocuments().AddNew();
            document.DocumentID = id;
            document.Name = name;
        }
        ASSERT_EQ(set.Create(file), 0);
    }

    for (const int options : {0, int(DataSetOption::NewRecords)}) {
        ASSERT_EQ(KELoadData(file.c_str(), options), 0) << options;
        EXPECT_TRUE(fs::is_empty(store)) << options;
        EXPECT_EQ(database.Rows("SELECT DocumentID, Name FROM Incident_Documents ORDER BY Name"),
                  (Texts{"|/etc/passwd", "|" + own.string(), "log.000|log.txt"}))
            << options;
    }
}

TEST_P(DataSet, OthersThanTheAdministratorMayOnlyAddNewRecords)
{
    NewIncident("Old");
    ASSERT_EQ(KESaveData(file.c_str(), 0), 0);
    BecomeRestricted({});
    EXPECT_EQ(KELoadData(file.c_str(), 0), KEResult::NoRight);
    EXPECT_EQ(KESaveData(file.c_str(), 0), KEResult::NoRight);

    KSDataSet set(DataSetOption::NewRecords);
    EXPECT_EQ(set.DeleteAll(), KEResult::NoRight);
    KSIncident& incident = set.Incidents.AddNew();
    incident.IncidentID = 1;
    incident.AddContact(set.Contacts.AddNew());
    ASSERT_EQ(set.InsertAll(), 0);
    EXPECT_EQ(database.Rows("SELECT * FROM Incident_Contacts"), Texts{"2|1"});
    EXPECT_EQ(database.Count("Incident_History"), 2);

    KELogoff();
    EXPECT_EQ(KESaveData(file.c_str(), 0), KEResult::NotLoggedOn);
}

using DataSetFiles = EntityTest;
INSTANTIATE_TEST_SUITE_P(, DataSetFiles, testing::Values(DatabaseKind::SQLite), DatabaseName);

TEST_P(DataSetFiles, NeitherTheDatabaseNorWhatIsNoFileIsSavedToOrLoaded)
{
    NewIncident("Kept");
    const Texts before = database.Contents();
    const RefusedPaths paths(database.File());
    for (const RefusedPath& c : paths.All()) {
        for (const auto operation : {&KESaveData, &KELoadData}) {
            errors.clear();
            // The handler hears why, and its answer is the result.
            EXPECT_EQ(operation(c.Path().c_str(), 0), Reported) << c.what;
            ASSERT_EQ(errors.size(), 1u) << c.what;
            EXPECT_TRUE(Explains(errors.front().Message, c)) << errors.front().Message;
        }
    }
    EXPECT_THAT(paths.Changes(), testing::IsEmpty());
    EXPECT_EQ(database.Contents(), before);
}

TEST_P(DataSetFiles, TheDatabaseIsNeitherSavedToNorLoadedUnderTheNameThatItIsGivenMeanwhile)
{
    NewIncident("Kept");
    const Texts before = database.Contents();
    const fs::path renamed = database.File().parent_path() / "renamed.db";
    fs::rename(database.File(), renamed);
    {
        // The next connection opens the database by its name.
        const core::ScopeExit renameBack([&] { fs::rename(renamed, database.File()); });
        for (const auto operation : {&KESaveData, &KELoadData}) {
            errors.clear();
            EXPECT_EQ(operation(renamed.c_str(), 0), Reported);
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_THAT(errors.front().Message, testing::HasSubstr(RefusalReason(renamed)));
        }
    }
    EXPECT_EQ(database.Contents(), before);
}

TEST_P(DataSetFiles, ASaveThatIsKilledLeavesNoPartOfAFileBesideItsTarget)
{
    // Enough to take a while to write.
    for (int number = 0; number < 100; ++number) {
        KSIncident& incident = incidents.AddNew();
        incident.Description = std::string(100'000, static_cast<char>('a' + number % 26));
        ASSERT_EQ(KEInsertIncident(&incident, KEFlag::Row), 0);
    }
    const TemporaryDirectory folder;
    const fs::path target = folder / "all.dmp";
    const auto leftovers = [&] {
        Texts names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            if (entry.path() != target)
                names.push_back(entry.path().filename());
        }
        return names;
    };

    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    int kills = 0;
    int whileWriting = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (; kills < 30 && std::chrono::steady_clock::now() < end; ++kills) {
        ChildProcess saver({core::ProgramDirectory() / "../tests/saver", database.Name(),
                            TestDatabase::Administrator, TestDatabase::Password, target});
        // At a moment after it has begun to write, where most is at stake.
        const auto writing = [&] {
            return std::ranges::any_of(saver.OpenFiles(), [&](const ChildProcess::OpenFile& file) {
                return file.path.parent_path() == folder.Path();
            });
        };
        ASSERT_TRUE(Eventually([&] { return writing() || saver.HasEnded(); })) << saver.Output();
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        whileWriting += writing();
        saver.Signal(SIGKILL);
        ASSERT_EQ(saver.Wait(), ChildProcess::SignalBase + SIGKILL) << saver.Output();
        if (fs::exists(target)) {
            KSDataSet saved;
            EXPECT_EQ(saved.Open(target), 0) << "after " << kills + 1 << " kills";
        }
    }
    // A kill in the moment between naming the whole new copy and putting it in the target's place leaves that
    // copy, hidden, for a later write to the folder to sweep away once it is old: never a part of one.
    for (const std::string& name : leftovers()) {
        EXPECT_TRUE(name.starts_with(".korvane-") && name.ends_with(".tmp"))
            << name << " after " << kills << " kills, " << whileWriting << " while writing";
        KSDataSet left;
        EXPECT_EQ(left.Open(folder / name), 0) << name;
    }
    EXPECT_GT(whileWriting, 0);
}

} // namespace
