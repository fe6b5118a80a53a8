#include "tests/desktop/client/forms/formtest.h"

#include "platform/core/files.h"
#include "records/incident.h"

#include <QMimeData>
#include <QUrl>

using DocumentTest = FormTest;
using ui::Answer;

TEST_F(DocumentTest, ANewRecordIsInsertedUpdatedAndDeleted)
{
    Trigger(Cmd::NewContact);
    EXPECT_EQ(Title(), "Contact - <Unknown>");
    EXPECT_FALSE(IsEnabled(Cmd::Refresh));
    Type(*frame, "first", "Zoë");
    Choose(*frame, "type", "Vendor");
    Type(*frame, "last", "Ng");
    EXPECT_EQ(Title(), "Contact - Zoë Ng*");

    Press("Ctrl+S");
    EXPECT_EQ(Stored("FirstName || LastName || ContactType"), "ZoëNgVendor");
    EXPECT_EQ(Title(), "Contact - Zoë Ng");
    EXPECT_FALSE(IsEnabled(Cmd::Insert) || IsEnabled(Cmd::Update));

    Type(*frame, "zip", "12345");
    Press("Ctrl+S");
    EXPECT_EQ(Stored("Zip"), "12345");

    ExpectMessage("permanent loss", Answer::Yes);
    Trigger(Cmd::Delete);
    EXPECT_TRUE(frame->Windows().empty());
    EXPECT_EQ(database.Count("Contact"), 0);
}

TEST_F(DocumentTest, DeleteIsOfferedOnlyWithARecord)
{
    SampleDocument document;
    EXPECT_FALSE(document.FindHandler(Cmd::Delete)->IsEnabled());
    document.SetRecord(StoreContact("Ann", "Lee"));
    EXPECT_TRUE(document.FindHandler(Cmd::Delete)->IsEnabled());
}

TEST_F(DocumentTest, AnUntouchedNewRecordGoesSilentlyWithItsWindow)
{
    Trigger(Cmd::NewContact);
    Trigger(Cmd::ContactDescriptionPage);
    Trigger(Cmd::Close);
    EXPECT_TRUE(app.Cache().Contacts.IsEmpty());

    Trigger(Cmd::NewContact);
    EXPECT_TRUE(frame->close());
}

TEST_F(DocumentTest, ClosingAsksOnlyAboutChanges)
{
    KSContact& contact = OpenContact();
    Trigger(Cmd::Close);

    app.OpenRecordDocument(contact);
    Type(*frame, "zip", "99");
    ExpectMessage("has changed", Answer::Cancel);
    Trigger(Cmd::Close);
    ExpectMessage("has changed", Answer::Cancel);
    Trigger(Cmd::Exit);
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(TextOf(*frame, "zip"), "99");

    ExpectMessage("has changed", Answer::Yes);
    Trigger(Cmd::Close);
    EXPECT_EQ(Stored("Zip"), "99");
    EXPECT_FALSE(app.Settings().Prompts & KSPrompt::OnStore);

    app.Settings().Prompts &= ~KSPrompt::OnClose;
    app.OpenRecordDocument(contact);
    Type(*frame, "zip", "11");
    Trigger(Cmd::Close);
    EXPECT_TRUE(frame->Windows().empty());
    EXPECT_EQ(Stored("Zip"), "99");
}

TEST_F(DocumentTest, ClosingWithNoDiscardsTheChangesForGood)
{
    KSContact& contact = OpenContact();
    const auto before = database.Contents();
    Type(*frame, "last", "Unwanted");
    ExpectMessage("has changed", Answer::No);
    Trigger(Cmd::Close);
    EXPECT_EQ(contact.LastName, "Lee");

    Trigger(Cmd::NewContact);
    Type(*frame, "last", "Unwanted");
    ExpectMessage("has not been inserted", Answer::No);
    Trigger(Cmd::Close);
    EXPECT_TRUE(frame->Windows().empty());
    EXPECT_EQ(app.Cache().Contacts.GetCount(), 1u);

    EXPECT_TRUE(app.ModifyAll(KSEntity::Contact, app.Cache().Contacts));
    EXPECT_EQ(database.Contents(), before);
}

TEST_F(DocumentTest, RefreshShowsWhatSomeoneElseStored)
{
    OpenContact();
    database.Execute("UPDATE Contact SET LastName = 'Roe', Zip = '7'");
    Type(*frame, "zip", "1");
    ExpectMessage("lose your changes", Answer::No);
    Press("F5");
    EXPECT_EQ(Title(), "Contact - Ann Roe");
    EXPECT_EQ(TextOf(*frame, "zip"), "7");
}

TEST_F(DocumentTest, TheWindowGoesWithItsRecordEvenWhileItIsBeingTypedIn)
{
    OpenContact();
    Type(*frame, "zip", "1");
    app.Cache().Contacts.DeleteAll();
    Settle();
    EXPECT_TRUE(frame->Windows().empty());
    EXPECT_FALSE(IsEnabled(Cmd::Delete));
}

TEST_F(DocumentTest, AFileOfACachedRecordOpensThatRecord)
{
    KSContact& contact = OpenContact();
    Type(*frame, "last", "Filed");
    ExpectFileDialog(Scratch() / "ann");
    Trigger(Cmd::Save);
    EXPECT_EQ(Stored("LastName"), "Lee");
    Type(*frame, "last", "Stored");
    Trigger(Cmd::Update);
    Trigger(Cmd::Close);

    const struct {
        Answer answer;
        std::size_t windows;
        const char* lastName;
    } cases[] = {{Answer::Cancel, 0, "Stored"}, {Answer::No, 1, "Stored"}, {Answer::Yes, 1, "Filed"}};
    for (const auto& c : cases) {
        ExpectFileDialog(Scratch() / "ann.krc");
        ExpectMessage("Contact 'Ann Filed' already exists", c.answer);
        Trigger(Cmd::Open);
        EXPECT_EQ(frame->Windows().size(), c.windows);
        EXPECT_EQ(app.Cache().Contacts.GetCount(), 1u);
        EXPECT_EQ(contact.LastName, c.lastName);
    }
    Trigger(Cmd::Update);
    EXPECT_EQ(Stored("LastName"), "Filed");
}

TEST_F(DocumentTest, ADroppedFileOpensAndItsSetsComeFromTheDataSource)
{
    KSIncident& incident = StoreIncident("Crash", StoreProject("/A"));
    incident.AddContact(OpenContact());
    incident.SetState(KSIncident::Part::Contacts);
    ASSERT_TRUE(app.Modify(incident));
    Trigger(Cmd::ContactIncidentsPage);
    ExpectFileDialog(Scratch() / "ann");
    Trigger(Cmd::SaveAs);
    ForgetRecords();
    Settle();

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(ui::ToQt((Scratch() / "ann.krc").native()))});
    Drop(*frame, data);
    EXPECT_EQ(Title(), "Contact - Ann Lee");
    Trigger(Cmd::ContactIncidentsPage);
    EXPECT_EQ(ItemsOf(*frame, "related").size(), 1u);
}

TEST_F(DocumentTest, ADamagedFileLeavesNoRecord)
{
    ASSERT_TRUE(core::WriteFile(Scratch() / "bad.krc", std::string(23, '\x7F')));
    ExpectMessage("damaged");
    EXPECT_FALSE(app.Documents().Open(Scratch() / "bad.krc"));
    EXPECT_TRUE(app.Cache().Contacts.IsEmpty());
}
