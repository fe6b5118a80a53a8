#include "tests/engine/enginetest.h"

void EngineTest::SetUp()
{
    errors.clear();
    KESetMessageHandler([](KEErrorInfo* error) {
        errors.push_back(*error);
        return Reported;
    });
    ASSERT_EQ(Logon(), KEResult::Ok);
}

void EngineTest::TearDown()
{
    KELogoff();
    KESetMessageHandler(nullptr);
    KESetProgressHandler(nullptr);
    KESetAutoNotify(1);
}

int EngineTest::Logon(const std::string& userId, const std::string& password, KSLogonFlags flags)
{
    KSLogonBlock block(database.Name(), userId, password, flags);
    return KELogon(&block);
}

void EngineTest::AddUser(const std::string& userId,
                         const std::vector<std::pair<std::string, std::int32_t>>& permissions)
{
    KSUser user;
    user.UserID = userId;
    user.Password = TestDatabase::Password;
    for (const auto& [project, bits] : permissions) {
        KSGroup group;
        group.GroupID = "Group " + std::to_string(database.Count("Group_Security"));
        group.Permissions = bits;
        ASSERT_EQ(KEInsertGroup(&group, KEFlag::Row), KEResult::Ok);
        user.AddSecurityEntry(std::make_unique<KSSecurity>(project, group.GroupID));
        // An entry needs a project at its path or below it.
        if (!project.empty() &&
            database
                .Value("SELECT Name FROM Project WHERE Name = ? OR Name LIKE ?", {project, project + "/%"})
                .empty())
            database.Execute("INSERT INTO Project (Name) VALUES (?)", {project});
    }
    ASSERT_EQ(KEInsertUser(&user, KEFlag::Row | KEUserSet::Security), KEResult::Ok);
    database.AllowConnection(userId);
    TakeTriggers();
}

std::vector<std::string> EngineTest::TakeTriggers()
{
    auto triggers =
        database.Rows("SELECT SourceID, Type, Action, KeyValue, Description FROM Notify_Trigger ORDER BY ts");
    database.Execute("DELETE FROM Notify_Trigger");
    return triggers;
}
