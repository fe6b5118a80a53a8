// Stored records for the tests to work on, made through the engine, and short ways to look at lists.
#pragma once

#include "records/streams/chunkstream.h"
#include "tests/engine/enginetest.h"

#include <functional>

using Texts = std::vector<std::string>;

class EntityTest : public EngineTest {
protected:
    static constexpr KEFlags RowAndSets = KEFlag::Row | KEFlag::Sets;
    static constexpr KEFlags FreshWhole = FreshRow | KEFlag::Sets;

    KSAccount& NewAccount(const std::string& code)
    {
        KSAccount& account = accounts.AddNew();
        account.Code = code;
        account.Name = code + " Ltd";
        EXPECT_EQ(KEInsertAccount(&account, RowAndSets), 0);
        return account;
    }

    KSContact& NewContact(const std::string& lastName)
    {
        KSContact& contact = contacts.AddNew();
        contact.LastName = lastName;
        EXPECT_EQ(KEInsertContact(&contact, RowAndSets), 0);
        return contact;
    }

    /// It has the version "v1".
    KSProject& NewProject(const std::string& path)
    {
        KSProject& project = projects.AddNew();
        project.Name = path;
        AddVersion(project, "v1");
        EXPECT_EQ(KEInsertProject(&project, RowAndSets), 0);
        return project;
    }

    KSIncident& NewIncident(const std::string& subject, const std::string& projectPath = {})
    {
        KSIncident& incident = incidents.AddNew();
        incident.Subject = subject;
        incident.ProjectName = projectPath;
        EXPECT_EQ(KEInsertIncident(&incident, RowAndSets), 0);
        return incident;
    }

    static KSVersion& AddVersion(KSProject& project, const std::string& name)
    {
        auto version = std::make_unique<KSVersion>();
        version->VersionName = name;
        return project.AddVersion(std::move(version));
    }

    /// Adds the user "restricted" with these permissions by project, and logs on as that user.
    void BecomeRestricted(const std::vector<std::pair<std::string, std::int32_t>>& permissions)
    {
        AddUser("restricted", permissions);
        ASSERT_EQ(Logon("restricted"), 0);
    }

    KSAccountList accounts;
    KSContactList contacts;
    KSProjectList projects;
    KSIncidentList incidents;
};

/// One text field of each record of a list.
template <class List, class Field>
Texts Each(const List& list, Field field)
{
    Texts texts;
    for (const auto& record : list)
        texts.push_back(std::invoke(field, record));
    return texts;
}

/// The fields of a record that its table holds, in a form that can be compared.
inline std::string FieldsOf(KSRecord& record)
{
    KSChunkStream stream;
    record.ExchangeData(stream);
    return stream.Bytes();
}
