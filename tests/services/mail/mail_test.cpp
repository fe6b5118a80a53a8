#include "services/mail/mail.h"

#include "platform/core/files.h"
#include "platform/core/message.h"
#include "platform/core/scopeexit.h"
#include "records/records.h"
#include "records/util/datetime.h"
#include "services/attachments/korfiles.h"
#include "services/mail/postoffice.h"
#include "services/sourcecontrol/sourcecontrol.h"
#include "tests/support/mailrecorder.h"
#include "tests/support/refusedpaths.h"
#include "tests/support/sourceserver.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Mail : public testing::Test {
protected:
    Mail()
    {
        KDSetServer(store.Path().c_str());
        KDSetClient(client.Path().c_str());
        Logon(KMOption::All);
        pat.FirstName = "Pat";
        pat.LastName = "Lee";
        pat.Email = "pat@example.com";
        incident.Subject = "--attach $(x)";
        incident.AddContact(pat);
        incident.AddContact(withoutAddress);
        core::SetPresenter([this](const core::Message& message) {
            messages.push_back(message.text);
            return core::Answer::Ok;
        });
    }

    ~Mail() override
    {
        KMLogoff();
        core::SetPresenter({});
    }

    static void Logon(std::uint32_t options)
    {
        const KSLogonBlock logon("", "", "", options);
        EXPECT_EQ(KMLogon(&logon), KMResult::Ok);
    }

    KSAttachedDocument& Attach(const std::string& name, const std::string& bytes)
    {
        const TemporaryDirectory directory;
        EXPECT_TRUE(core::WriteFile(directory / name, bytes));
        KSAttachedDocument& document = incident.GetDocuments().AddNew();
        document.Name = (directory / name).string();
        EXPECT_EQ(KDInsertDocument(&document, 0), KDResult::Ok);
        return document;
    }

    /// The subject and the body that reached the composer.
    std::string Sent(int result) const
    {
        if (result != KMResult::Ok)
            return "result " + std::to_string(result);
        const ComposedMail mail = recorder.Take();
        return mail.subject + '\n' + mail.body;
    }

    MailRecorder recorder;
    TemporaryDirectory store, client;
    KSContact pat, withoutAddress;
    KSIncident incident;
    std::vector<std::string> messages;
};

TEST_F(Mail, AnIncidentReachesTheComposerWithItsCopyAndDocument)
{
    incident.IncidentID = 42;
    incident.ProjectName = "/Editor";
    incident.Status = "Open";
    incident.Severity = "High";
    incident.RequestID = "alice";
    incident.StartDate = KSDateTime::FromLocal(2001, 3, 4, 5, 6, 7);
    incident.AssignID = "bob";
    incident.WorkAround = "Save to C:\\new";
    Attach("crash log.txt", "trace");

    ASSERT_EQ(KMSendIncident(&incident), KMResult::Ok);
    const ComposedMail mail = recorder.Take();
    EXPECT_EQ(mail.subject, "--attach $(x)");
    EXPECT_EQ(mail.body, "*=* Korvane *=*\n*=* Attributes *=*\nIncident: 42\nProject: /Editor\n\n"
                         "Status: Open\nSeverity: High\n\n"
                         "Requested: alice\t\t03/04/2001 05:06:07\nAssigned: bob\t\t\nChanged: \n\n"
                         "*=* Subject *=*\n--attach $(x)\n\n*=* Work Around *=*\nSave to C:\\new\n\n");
    EXPECT_THAT(mail.copies, ElementsAre("Pat Lee <pat@example.com>"));
    ASSERT_THAT(mail.attachments, ElementsAre(client / "crash log.txt"));
    EXPECT_EQ(core::ReadFile(mail.attachments[0]), "trace");
}

TEST_F(Mail, EachFileArrivesWithItsOwnContent)
{
    const SourceServer server;
    server.Commit({{"main.c", "version 1"}});
    server.Commit({{"main.c", "version 2"}});
    KSSource& source = incident.GetSources().AddNew();
    source.Name = "$/main.c";
    source.Version = 1;
    Attach("log.txt", "first log");
    Attach("log.txt", "second log");
    EXPECT_EQ(KMSendIncident(&incident), KVResult::NotLoggedOn);

    const KSLogonBlock bob("", "bob");
    KVSetServer(server.Directory().c_str());
    ASSERT_EQ(KVLogon(&bob), KVResult::Ok);
    const core::ScopeExit logoff(KVLogoff);
    ASSERT_EQ(KMSendIncident(&incident), KMResult::Ok);
    std::vector<std::string> files;
    for (const auto& file : recorder.Take().attachments)
        files.push_back(file.filename().string() + ": " + core::ReadFile(file).value());
    EXPECT_THAT(files, ElementsAre("log.txt: first log", "log (2).txt: second log", "main.c: version 1"));
}

TEST_F(Mail, DocumentsNamedLikeTheDatabaseInTheWorkingFolderArriveUnderNamesOfTheirOwn)
{
    const RefusedPaths paths(client / "korvane.db");
    Attach("korvane.db", "first");
    Attach("korvane.db", "second");
    ASSERT_EQ(KMSendIncident(&incident), KMResult::Ok);
    std::vector<std::string> files;
    for (const auto& file : recorder.Take().attachments)
        files.push_back(file.filename().string() + ": " + core::ReadFile(file).value());
    EXPECT_THAT(files, ElementsAre("korvane (2).db: first", "korvane (3).db: second"));
    EXPECT_THAT(messages, testing::IsEmpty());
}

TEST_F(Mail, OptionsSayWhatGoesIntoTheMessage)
{
    Attach("log.txt", "trace");
    for (const std::uint32_t options : {0U, KMOption::Body, KMOption::Attachments, KMOption::Copies}) {
        Logon(options);
        ASSERT_EQ(KMSendIncident(&incident), KMResult::Ok);
        const ComposedMail mail = recorder.Take();
        EXPECT_EQ(mail.subject, incident.Subject);
        EXPECT_EQ(!mail.body.empty(), options == KMOption::Body);
        EXPECT_EQ(!mail.attachments.empty(), options == KMOption::Attachments);
        EXPECT_EQ(!mail.copies.empty(), options == KMOption::Copies);
    }
}

TEST_F(Mail, EveryRecordHasItsLayout)
{
    const std::string attributes = "\n*=* Korvane *=*\n*=* Attributes *=*\n";

    KSAccount account;
    account.Code = "AC";
    account.Name = "Acme";
    account.Description = "Anvils";
    EXPECT_EQ(Sent(KMSendAccount(&account)),
              "Acme" + attributes + "Account: Acme\nCode: AC\nRepID: \n*=* Description *=*\nAnvils\n");

    pat.Address = "1 Main St";
    pat.City = "Salem";
    pat.Zip = "97301";
    pat.Country = "USA";
    pat.Pager = "12";
    EXPECT_EQ(Sent(KMSendContact(&pat)),
              "Pat Lee\n*=* Korvane *=*\n*=* Address *=*\nName: Pat Lee\nTitle: \nDepartment: \nCompany: \n"
              "Address: \n1 Main St\nSalem,97301 USA\n\n*=* Contact *=*\nPrimary Phone: \nSecondary Phone: \n"
              "EMail: pat@example.com\nFAX: \npager: 12\n*=* Description *=*\n\n");

    KSProject project;
    project.Name = "/Editor";
    project.Lead = "alice";
    project.AddVersion(std::make_unique<KSVersion>()).VersionName = "v1";
    EXPECT_EQ(Sent(KMSendProject(&project)),
              "/Editor" + attributes +
                  "Project: /Editor\nLeadID: alice\nAccount: \nVersion: \n\tv1\n*=* Description *=*\n\n\n");

    KSGroup group;
    group.GroupID = "Support";
    group.Permissions = 0x2841;
    EXPECT_EQ(Sent(KMSendGroup(&group)),
              "Support" + attributes + "GroupID: Support\n*=* Permissions *=*\n" +
                  "Insert Account: Yes\nModify Account: No\nFetch Account: No\nDelete Account: No\n"
                  "Insert Contact: No\nModify Contact: Yes\nFetch Contact: No\nDelete Contact: No\n"
                  "Insert Incident: No\nModify Incident: No\nFetch Incident: Yes\nDelete Incident: No\n"
                  "Insert Project: No\nModify Project: No\nFetch Project: No\nDelete Project: Yes\n");

    KSUser user;
    user.UserID = "bob";
    user.Password = "secret";
    EXPECT_EQ(Sent(KMSendUser(&user)), "bob" + attributes + "UserID: bob\n");

    EXPECT_THAT(Sent(KMSendIncident(&incident)), testing::HasSubstr("Incident: <Unassigned> \n"));
}

TEST_F(Mail, FailuresOpenNoComposer)
{
    EXPECT_EQ(KMSendIncident(nullptr), KMResult::NullArgument);

    KSAccount account;
    account.AddContact(pat);
    pat.Email = "pat@example.com, spy@example.com";
    EXPECT_EQ(KMSendAccount(&account), KMResult::BadRecipient);

    std::filesystem::remove(store / Attach("log.txt", "trace").DocumentID);
    EXPECT_EQ(KMSendIncident(&incident), KDResult::NoStore);

    EXPECT_EQ(KMLogoff(), KMResult::Ok);
    EXPECT_EQ(KMLogoff(), KMResult::NotAvailable);
    EXPECT_EQ(KMSendContact(&pat), KMResult::NotAvailable);
    EXPECT_FALSE(recorder.HasMail());

    const KSLogonBlock logon;
    EXPECT_EQ(KMPostOffice("libmissing.so").Logon(logon), KMResult::NotAvailable);
    const EnvironmentVariable withoutProgram("PATH", store.Path());
    EXPECT_EQ(KMLogon(&logon), KMResult::NoComposer);
}

TEST_F(Mail, NoFileOfTheDatabaseNorWhatIsNoFileIsAttached)
{
    const TemporaryDirectory directory;
    const RefusedPaths paths(directory / "korvane.db");
    for (const RefusedPath& c : paths.All()) {
        KSIncident refused;
        refused.Subject = "Attached before it was stored";
        refused.GetDocuments().AddNew().Name = c.Path().string();
        messages.clear();
        EXPECT_EQ(KMSendIncident(&refused), KMResult::BadAttachment) << c.what;
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_TRUE(Explains(messages.front(), c)) << messages.front();
    }
    EXPECT_FALSE(recorder.HasMail());
    EXPECT_THAT(paths.Changes(), testing::IsEmpty());
}

} // namespace
