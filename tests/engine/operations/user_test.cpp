#include "tests/engine/enginetest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr KEFlags WithSecurity = KEFlag::Row | KEUserSet::Security;

class Users : public EngineTest {
protected:
    std::vector<std::string> Entries(const std::string& userId)
    {
        return database.Rows("SELECT ProjectName FROM Project_Security WHERE UserID = ? ORDER BY ProjectName",
                             {userId});
    }

    std::unique_ptr<KSUser> Fetch(const std::string& userId, KEFlags flags = KEFlag::Row)
    {
        auto user = std::make_unique<KSUser>();
        user->UserID = userId;
        EXPECT_EQ(KEFetchUser(user.get(), nullptr, nullptr, flags | KEFlag::Refresh), KEResult::Ok);
        return user;
    }
};
INSTANTIATE_TEST_SUITE_P(, Users, BothDatabases(), DatabaseName);

using Groups = EngineTest;
INSTANTIATE_TEST_SUITE_P(, Groups, BothDatabases(), DatabaseName);

TEST_P(Users, AreInsertedFetchedModifiedAndDeletedWithTheirEntries)
{
    AddUser("O'Brien", {{"/A", 1}, {"/B", 2}});

    const auto user = Fetch("o'brien", WithSecurity);
    EXPECT_EQ(user->UserID, "O'Brien");
    EXPECT_FALSE(user->Administrator);
    EXPECT_EQ(user->GetFlags() & (RecordBit::OwnRow | KSUser::Part::Security), 0U);
    ASSERT_EQ(KEFetchUser(user.get(), nullptr, nullptr, WithSecurity), KEResult::Ok);
    ASSERT_EQ(user->GetSecurity().GetCount(), 2U) << "a second fetch replaces the entries";

    user->GetSecurity().RemoveAt(0);
    ASSERT_EQ(KEModifyUser(user.get(), nullptr, KEFlag::Row), KEResult::Ok);
    EXPECT_THAT(Entries("O'Brien"), ElementsAre("/B"));

    ASSERT_EQ(KEDeleteUser(user.get(), nullptr, KEFlag::Row), KEResult::Ok);
    EXPECT_FALSE(user->IsStored());
    EXPECT_THAT(Entries("O'Brien"), IsEmpty());
    EXPECT_EQ(KEFetchUser(user.get(), nullptr, nullptr, FreshRow), KEResult::NotFound);
    EXPECT_THAT(TakeTriggers(), ElementsAre("admin|6|2|O'Brien|O'Brien", "admin|6|3|O'Brien|O'Brien"));
    EXPECT_TRUE(Fetch("ADMIN")->Administrator);
}

TEST_P(Users, KeepEntriesThatWereNeverRead)
{
    AddUser("ann", {{"/A", 1}});
    const auto user = Fetch("ann");

    user->Password = "another";
    ASSERT_EQ(KEModifyUser(user.get(), nullptr, WithSecurity), KEResult::Ok);
    EXPECT_THAT(Entries("ann"), ElementsAre("/A"));

    database.Execute("INSERT INTO Project (Name) VALUES ('/B')");
    user->AddSecurityEntry(std::make_unique<KSSecurity>("/B", "Any"));
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(KEModifyUser(user.get(), nullptr, WithSecurity), KEResult::Ok);
        EXPECT_THAT(Entries("ann"), ElementsAre("/A", "/B"));
    }
}

TEST_P(Users, PasswordsAreStoredScrambledAndComeBackWhole)
{
    const auto user = Fetch("admin");
    for (const char* password : {"", "twelve chars", "äöü€äöü€äöü€", "\xf9\xf6~'\"\\"}) {
        user->Password = password;
        ASSERT_EQ(KEModifyUser(user.get(), nullptr, KEFlag::Row), KEResult::Ok);
        EXPECT_EQ(Fetch("admin")->Password, password);
        EXPECT_THAT(database.Value("SELECT Password FROM Users"), testing::Not(testing::HasSubstr("twelve")));
    }
    user->Password = "thirteen char";
    EXPECT_EQ(KEModifyUser(user.get(), nullptr, KEFlag::Row), Reported);
}

TEST_P(Users, ListBringsEachUsersEntries)
{
    AddUser("ann", {{"/A", 1}, {"", 2}});
    KSUserList users;
    ASSERT_EQ(KEFetchUsers(&users, nullptr, nullptr, WithSecurity), KEResult::Ok);
    ASSERT_EQ(users.GetCount(), 2U);
    EXPECT_EQ(users.FindByName("ann")->GetSecurity().GetCount(), 2U);
    EXPECT_TRUE(users.FindByName("admin")->GetSecurity().IsEmpty());
}

TEST_P(Users, AnEntryNeedsAProjectAtItsPathOrBelowIt)
{
    AddUser("ann", {{"/Tools/Editor", 1}});
    KSProject renamed;
    renamed.SetPath("/Old");
    ASSERT_EQ(KEInsertProject(&renamed, KEFlag::Row), KEResult::Ok);
    renamed.SetPath("/New");
    ASSERT_EQ(KEModifyProject(&renamed, nullptr, KEFlag::Row), KEResult::Ok);

    const struct {
        const char* path;
        bool stored;
    } cases[] = {
        {"/new", true},  {"/Tools", true}, {"", true},
        {"/Old", false}, {"/Tool", false}, {"/Tools/Editor/UI", false},
    };
    for (const auto& c : cases) {
        errors.clear();
        const auto user = Fetch("ann", WithSecurity);
        user->AddSecurityEntry(std::make_unique<KSSecurity>(c.path, "Group 0"));
        EXPECT_EQ(KEModifyUser(user.get(), nullptr, WithSecurity), c.stored ? KEResult::Ok : Reported)
            << c.path;
        EXPECT_EQ(database.Value("SELECT COUNT(*) FROM Project_Security WHERE COALESCE(ProjectName, '') = ?",
                                 {std::string(c.path)}),
                  c.stored ? "1" : "0")
            << c.path;
        if (!c.stored) {
            ASSERT_EQ(errors.size(), 1U) << c.path;
            EXPECT_EQ(errors[0].SqlState, "23000");
            EXPECT_THAT(errors[0].Message,
                        testing::StartsWith("There is no project \"" + std::string(c.path)));
        }
    }

    KSUser bob;
    bob.UserID = "bob";
    bob.AddSecurityEntry(std::make_unique<KSSecurity>("/Old", "Group 0"));
    EXPECT_EQ(KEInsertUser(&bob, WithSecurity), Reported);
    EXPECT_EQ(database.Count("Users WHERE UserID = 'bob'"), 0) << "nothing of the user is stored";
    EXPECT_EQ(KEInsertUser(&bob, WithSecurity | KEFlag::Restore), KEResult::Ok) << "a load restores it";
}

TEST_P(Users, WithAnEntryMayNotAdministerUnlessTheyHoldTheLock)
{
    AddUser("ann", {{"/A", 0xFFFF}});
    ASSERT_EQ(Logon("ann"), KEResult::Ok);
    const auto user = Fetch("ann");
    KSGroup group;
    group.GroupID = "New";
    KSReport report;
    report.Name = "New";

    EXPECT_EQ(KEModifyUser(user.get(), nullptr, KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(user->Rights, Right::Fetch);
    EXPECT_EQ(KEDeleteUser(user.get(), nullptr, KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(KEInsertGroup(&group, KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(KEInsertReport(&report, KEFlag::Row), KEResult::NoRight);
    EXPECT_THAT(TakeTriggers(), IsEmpty());

    KELock();
    EXPECT_EQ(KEInsertGroup(&group, KEFlag::Row), KEResult::Ok);
    KEUnLock();
    EXPECT_THAT(TakeTriggers(), ElementsAre("ann|5|1|New|New"));
}

TEST_P(Users, SeeOnlyTheirOwnPasswordAndKeepTheOthers)
{
    AddUser("ann", {});
    AddUser("bob", {});
    EXPECT_EQ(Fetch("bob")->Password, TestDatabase::Password);
    ASSERT_EQ(Logon("ann"), KEResult::Ok);
    KSUserList users;
    ASSERT_EQ(KEFetchUsers(&users, nullptr, nullptr, KEFlag::Row), KEResult::Ok);
    for (const KSUser& user : users)
        EXPECT_EQ(user.Password == TestDatabase::Password, user.HasName("ann")) << user.UserID;

    const auto bob = Fetch("bob");
    const std::string withheld = bob->Password;
    ASSERT_EQ(KEModifyUser(bob.get(), nullptr, KEFlag::Row), KEResult::Ok);
    EXPECT_EQ(bob->Password, withheld);
    const auto copy = CopyOf(*bob);
    copy->UserID = "robert";
    ASSERT_EQ(KEModifyUser(copy.get(), " WHERE UserID = 'bob'", KEFlag::Row), KEResult::Ok);
    EXPECT_EQ(KEModifyUser(bob.get(), nullptr, KEUserSet::Security), KEResult::NoRow);
    copy->UserID = "copy";
    copy->SetFlags(RecordBit::NotStored);
    ASSERT_EQ(KEInsertUser(copy.get(), KEFlag::Row), KEResult::Ok);

    EXPECT_NE(Logon("admin", withheld), KEResult::Ok);
    ASSERT_EQ(Logon(), KEResult::Ok);
    EXPECT_EQ(Fetch("robert")->Password, TestDatabase::Password);
    EXPECT_TRUE(Fetch("copy")->IsLocked());
}

TEST_P(Users, WithoutAnEntryCannotTouchTheAdministratorsAccount)
{
    AddUser("ann", {});
    EXPECT_EQ(KEDeleteUser(Fetch("admin").get(), nullptr, KEFlag::Row), KEResult::NoRight)
        << "nobody would be left";
    ASSERT_EQ(Logon("ann"), KEResult::Ok);
    database.Execute("INSERT INTO Project (Name) VALUES ('/A')");
    const auto before = database.Contents();
    const auto admin = Fetch("admin");
    admin->Password = "mine now";
    admin->AddSecurityEntry(std::make_unique<KSSecurity>("/A", "Any"));
    KSUser other;
    other.UserID = "other";
    other.Administrator = true;
    KSConfiguration configuration;
    ASSERT_EQ(KEFetchConfiguration(&configuration, nullptr, KEFlag::Row), KEResult::Ok);
    configuration.AdministratorID = "ann";

    EXPECT_EQ(KEModifyUser(admin.get(), nullptr, KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(KEModifyUser(admin.get(), nullptr, KEUserSet::Security), KEResult::NoRight);
    EXPECT_EQ(KEModifyUser(&other, " WHERE UserID LIKE 'ADM%'", KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(KEDeleteUser(admin.get(), nullptr, KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(KEDeleteUser(&other, "", KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(KEReplaceUser(admin.get(), Fetch("ann").get(), 0, KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(KEModifyConfiguration(&configuration, nullptr, KEFlag::Row), KEResult::NoRight);
    EXPECT_EQ(database.Contents(), before);

    ASSERT_EQ(KEInsertUser(&other, KEFlag::Row), KEResult::Ok);
    EXPECT_FALSE(Fetch("other")->Administrator);

    database.Execute("DELETE FROM Users WHERE UserID = 'admin'");
    EXPECT_EQ(KEInsertUser(CopyOf(*admin).get(), KEFlag::Row), KEResult::NoRight)
        << "the place is not vacant";
}

TEST_P(Groups, KeepTheirMembersUnderANewName)
{
    AddUser("ann", {{"/A", 1}});
    KSGroup group;
    group.GroupID = "Renamed";
    ASSERT_EQ(KEModifyGroup(&group, " WHERE AccountInsert = '1'", KEFlag::Row), KEResult::Ok);
    EXPECT_THAT(database.Rows("SELECT UserID, GroupID FROM Project_Security"), ElementsAre("ann|Renamed"));
}

TEST_P(Groups, HaveAColumnForEachPermission)
{
    KSGroup group;
    group.GroupID = "Support";
    group.Permissions =
        PermissionBits(KSGuarded::Contact, Right::Delete) | PermissionBits(KSGuarded::Project, Right::Fetch);
    ASSERT_EQ(KEInsertGroup(&group, KEFlag::Row), KEResult::Ok);
    EXPECT_EQ(database.Value("SELECT ContactInsert, ContactDelete, ProjectModify, ProjectFetch FROM "
                             "Group_Security WHERE GroupID = 'Support'"),
              "0|1|0|1");

    database.Execute("UPDATE Group_Security SET ContactDelete = 2, AccountModify = 1, AccountFetch = NULL");
    ASSERT_EQ(KEFetchGroup(&group, nullptr, nullptr, FreshRow), KEResult::Ok);
    EXPECT_EQ(group.Permissions, PermissionBits(KSGuarded::Account, Right::Modify) |
                                     PermissionBits(KSGuarded::Project, Right::Fetch));
}

TEST_P(Groups, TakeTheirAssignmentsWithThem)
{
    AddUser("ann", {{"/A", 1}, {"/B", 2}});
    KSGroupList groups;
    ASSERT_EQ(KEFetchGroups(&groups, nullptr, " WHERE AccountInsert = '1'", KEFlag::Row), KEResult::Ok);
    ASSERT_EQ(groups.GetCount(), 1U);

    ASSERT_EQ(KEDeleteGroup(groups.GetAt(0), nullptr, KEFlag::Row), KEResult::Ok);
    EXPECT_THAT(database.Rows("SELECT ProjectName FROM Project_Security"), ElementsAre("/B"));
}

TEST_P(Groups, StampsGuardAgainstLostUpdates)
{
    KSGroup mine;
    mine.GroupID = "Support";
    ASSERT_EQ(KEInsertGroup(&mine, KEFlag::Row), KEResult::Ok);
    KSGroup theirs;
    theirs.GroupID = "Support";
    ASSERT_EQ(KEFetchGroup(&theirs, nullptr, nullptr, FreshRow), KEResult::Ok);
    ASSERT_EQ(KEModifyGroup(&theirs, nullptr, KEFlag::Row), KEResult::Ok);
    EXPECT_GT(theirs.Stamp, mine.Stamp);

    const std::int32_t stamp = mine.Stamp;
    EXPECT_EQ(KEModifyGroup(&mine, nullptr, KEFlag::Row), KEResult::Changed);
    EXPECT_EQ(KEDeleteGroup(&mine, nullptr, KEFlag::Row), KEResult::Changed);
    EXPECT_EQ(mine.Stamp, stamp);

    ASSERT_EQ(KEDeleteGroup(&theirs, nullptr, KEFlag::Row), KEResult::Ok);
    EXPECT_EQ(KEModifyGroup(&mine, nullptr, KEFlag::Row), KEResult::NoRow);
    EXPECT_EQ(KEModifyGroup(&theirs, nullptr, KEFlag::Row), KEResult::NoRow)
        << "though it skips the stamp test";
    EXPECT_EQ(KEDeleteGroup(&theirs, nullptr, KEFlag::Row), KEResult::NoRow);
    EXPECT_EQ(KEDeleteGroup(&theirs, "", KEFlag::Row), KEResult::Ok) << "a selection may match nothing";
}

} // namespace
