// Contacts, related incidents and files.
#include "tests/desktop/client/incident/incidenttest.h"

#include "desktop/framework/nodes/transfer.h"
#include "desktop/framework/settings/settings.h"
#include "platform/core/files.h"
#include "platform/core/paths.h"
#include "tests/support/framework/viewerrecorder.h"
#include "tests/support/refusedpaths.h"

#include <QDialog>
#include <QMimeData>

namespace {

class IncidentAttaching : public IncidentTest {
protected:
    std::string MakeFile(const std::string& name, const std::string& content)
    {
        std::filesystem::create_directories((Scratch() / "files" / name).parent_path());
        EXPECT_TRUE(core::WriteFile(Scratch() / "files" / name, content));
        return Scratch() / "files" / name;
    }

    static void Enter(QDialog& dialog, const std::string& fileName)
    {
        Type(dialog, "fileName", fileName);
        Press("Return");
    }

    void AttachFile(const std::string& path)
    {
        ExpectDialog("documentAttachments", [path](QDialog& dialog) {
            Enter(dialog, path);
            Click(dialog, "ok");
        });
        Trigger(Cmd::AttachDocuments);
    }

    /// Picks all that are offered, which must be so many.
    void AttachContacts(std::size_t offered)
    {
        ExpectDialog("listDialog", [offered](QDialog& dialog) {
            EXPECT_EQ(ItemsOf(dialog, "records").size(), offered);
            Focus(dialog, "records");
            Press("Ctrl+A");
            Click(dialog, "ok");
        });
        Trigger(Cmd::AttachContacts);
    }

    /// Picks the one incident that must be on offer.
    void Relate(const std::string& main, const std::string& cross = {})
    {
        ExpectDialog("Relate Documents", [main, cross](QDialog& dialog) {
            EXPECT_EQ(ItemsOf(dialog, "records").size(), 1u);
            SelectRows(dialog, "records", {0});
            Choose(dialog, "mainRelationship", main);
            if (!cross.empty()) {
                SetChecked(dialog, "wantsCross", true);
                Choose(dialog, "crossRelationship", cross);
            }
            Click(dialog, "ok");
        });
        Trigger(Cmd::AttachIncidents);
    }

    Strings Relations()
    {
        return database.Rows("SELECT a.Subject, RelatedType, b.Subject FROM Incident_Incidents r "
                             "JOIN Incident a ON a.IncidentID = r.IncidentID "
                             "JOIN Incident b ON b.IncidentID = r.RelatedIncidentID ORDER BY 1, 3");
    }

    static std::size_t RowsOn(const std::string& tab)
    {
        Choose(Form(), "tabs", tab);
        return ItemsOf(Form(), "related").size();
    }
};

TEST_F(IncidentAttaching, WhatIsAttachedIsThereAfterARestartAndAfterLaterSaves)
{
    ViewerRecorder viewer;
    const std::string bytes("core\0dump\r\n\xff", 12);
    const std::string file = MakeFile("crash log.txt", bytes);
    StoreContact("Ann", "Lee");
    StoreIncident("Older", Tools());

    Trigger(Cmd::NewIncident);
    Type(Form(), "subject", "Crash");
    AttachFile(file);
    AttachContacts(1);
    Relate("Duplicate");
    Trigger(Cmd::Insert);
    std::filesystem::remove(file);
    AttachFile(MakeFile("second.txt", "more"));
    Trigger(Cmd::Update);
    Type(Form(), "subject", "Crash again");
    Trigger(Cmd::Update);

    Restart();
    Open(Fetched("Crash again"));
    EXPECT_EQ(RowsOn("Contacts"), 1u);
    EXPECT_EQ(RowsOn("Incidents"), 1u);
    EXPECT_EQ(Relations(), Strings{"Crash again|Duplicate|Older"});
    EXPECT_EQ(RowsOn("Documents"), 2u);
    Choose(Form(), "related", "second.txt");
    Click(Form(), "detach");
    Trigger(Cmd::Update);
    EXPECT_EQ(database.Rows("SELECT Name FROM Incident_Documents"), Strings{"crash log.txt"});

    Choose(Form(), "related", "crash log.txt");
    Click(Form(), "launch");
    EXPECT_EQ(viewer.Take(), bytes);
}

TEST_F(IncidentAttaching, AContactDroppedOnAnUnopenedIncidentWithTwoMakesThree)
{
    StoreContact("Ann", "Lee");
    StoreContact("Bob", "Roe");
    OpenStored("Crash");
    AttachContacts(2);
    Trigger(Cmd::Update);

    Restart();
    KSIncident& incident = Fetched("Crash");
    const auto third = KSMakeDragData(StoreContact("Cy", "Ng"), KSFormat::Contact);
    ASSERT_TRUE(DropOnRow(Window("Incidents"), "records", 0, *third));
    EXPECT_EQ(database.Count("Incident_Contacts"), 2) << "a drop changes memory only";
    Open(incident);
    EXPECT_EQ(RowsOn("Contacts"), 3u);

    ASSERT_TRUE(Drop(Find(Form(), "related"), *KSMakeDragData(StoreContact("Di", "Wu"), KSFormat::Contact)));
    EXPECT_EQ(RowsOn("Contacts"), 4u);
    SelectRows(Form(), "related", {0, 1});
    Trigger(Cmd::DetachContacts);
    AttachContacts(2);
    Trigger(Cmd::Update);
    EXPECT_EQ(database.Count("Incident_Contacts"), 4);
}

TEST_F(IncidentAttaching, ACrossRelationJoinsTheOthersRelationsAndOutlastsADetach)
{
    StoreIncident("C", Tools());
    OpenStored("B");
    Relate("Related");
    Trigger(Cmd::Update);
    StoreIncident("A", Tools());
    Restart();
    KSIncident& c = Fetched("C");
    App().Cache().Incidents.Remove(c);

    Open(*App().Cache().Incidents.FindText("A"));
    Relate("Depends On", "Duplicate");
    ASSERT_TRUE(App().ModifyAll(KSEntity::Incident, App().Cache().Incidents));
    EXPECT_EQ(Relations(), (Strings{"A|Depends On|B", "B|Duplicate|A", "B|Related|C"}));

    SelectRows(Form(), "related", {0});
    Click(Form(), "detach");
    Trigger(Cmd::Update);
    EXPECT_EQ(Relations(), (Strings{"B|Duplicate|A", "B|Related|C"}));
}

TEST_F(IncidentAttaching, ClosingWithNoGivesUpWhatWasAttachedOnBothSides)
{
    const KSContact& contact = StoreContact("Ann", "Lee");
    const KSIncident& other = StoreIncident("Older", Tools());
    KSIncident& incident = OpenStored("Crash");
    AttachFile(MakeFile("a.txt", "a"));
    AttachContacts(1);
    Relate("Related", "Related");
    ExpectMessage("has changed", Answer::No);
    Trigger(Cmd::Close);

    EXPECT_TRUE(contact.GetIncidents().IsEmpty());
    EXPECT_TRUE(other.GetRelatedIncidents().IsEmpty());
    Open(incident);
    EXPECT_EQ(RowsOn("Documents") + RowsOn("Contacts") + RowsOn("Incidents"), 0u);
    Restart(); // It has nothing to ask about.
    EXPECT_EQ(Relations(), Strings{});
}

TEST_F(IncidentAttaching, TwoNewIncidentsThatReferToEachOtherAreStoredWithBothRelations)
{
    for (const char* subject : {"A", "B"}) {
        Trigger(Cmd::NewIncident);
        Type(Form(), "subject", subject);
    }
    Relate("Depends On", "Duplicate");
    ExpectMessage("Incident 'A' has not been inserted", Answer::Cancel);
    Trigger(Cmd::Insert);
    EXPECT_EQ(database.Count("Incident"), 0);

    ExpectMessage("Incident 'A' has not been inserted", Answer::Yes);
    ExpectMessage("Incident 'B' has not been inserted", Answer::Yes);
    Trigger(Cmd::Insert);
    EXPECT_EQ(database.Count("Incident"), 2);
    EXPECT_EQ(Relations(), (Strings{"A|Duplicate|B", "B|Depends On|A"}));
}

TEST_F(IncidentAttaching, WithoutConfiguredRelationshipsNothingIsRelated)
{
    StoreIncident("Older", Tools());
    const KSIncident& incident = OpenStored("Crash");
    App().Cache().Configuration.GetParameters(ParameterKind::RelationType)->DeleteAll();
    ExpectDialog("Relate Documents", [this](QDialog& dialog) {
        SelectRows(dialog, "records", {0});
        ExpectMessage("No relationships");
        Click(dialog, "ok");
        Click(dialog, "cancel");
    });
    Trigger(Cmd::AttachIncidents);
    EXPECT_EQ(incident.GetState(), 0u);
}

TEST_F(IncidentAttaching, TheAttachmentsDialogFiltersAddsAndRemoves)
{
    const std::string notes = MakeFile("notes.txt", "n");
    const std::string source = MakeFile("main.cpp", "m");
    const std::string plain = MakeFile("README", "r");
    KSIncident& incident = OpenStored("Crash");
    AttachFile(MakeFile("old.log", "o"));
    Trigger(Cmd::Update);

    ExpectDialog("documentAttachments", [](QDialog& dialog) { Click(dialog, "ok"); });
    Trigger(Cmd::AttachDocuments);
    EXPECT_EQ(incident.GetState(), 0u);

    ExpectDialog("documentAttachments", [&](QDialog& dialog) {
        EXPECT_EQ(ItemsOf(dialog, "files").size(), 4u) << "it starts where it was left";
        Click(dialog, "remove");
        Enter(dialog, "*.txt");
        EXPECT_EQ(TextOf(dialog, "types"), "Text Files (*.txt;*.wri;*.doc)");
        DoubleClickRow(dialog, "files", 0);
        ExpectMessage("Document notes.txt is already attached.");
        Click(dialog, "add");
        Choose(dialog, "types", "Source Files (*.c;*.cpp;*.cxx)");
        Click(dialog, "addAll");
        Click(dialog, "addAll");
        Enter(dialog, plain);
        EXPECT_EQ(ItemsOf(dialog, "attached"), (Strings{notes, source, plain}));
        Click(dialog, "ok");
    });
    Trigger(Cmd::AttachDocuments);
    Trigger(Cmd::Update);
    EXPECT_EQ(database.Rows("SELECT Name FROM Incident_Documents ORDER BY Name"),
              (Strings{"main.cpp", "notes.txt", "README"}));
}

TEST_F(IncidentAttaching, NoFileOfTheDatabaseNorAnythingButAFileIsAttached)
{
    KSIncident& incident = OpenStored("Crash");
    const std::filesystem::path folder = Scratch() / "refused";
    const RefusedPaths refused(database.File(), {.links = folder, .extension = ".txt"});
    ExpectDialog("documentAttachments", [&](QDialog& dialog) {
        for (const RefusedPath& path : refused.All()) {
            if (path.isFolder)
                continue; // The browser goes into it.
            ExpectMessage(path.Reason());
            Enter(dialog, path.Path().native());
            VerifyExpectations();
        }
        for (const std::filesystem::path& listed : {folder, database.File().parent_path()}) {
            Enter(dialog, listed.native());
            for (const std::string& name : ItemsOf(dialog, "files"))
                ExpectMessage(RefusalReason(listed / name));
            Click(dialog, "addAll");
            VerifyExpectations();
        }
        EXPECT_EQ(ItemsOf(dialog, "attached"), Strings{});
        Click(dialog, "ok");
    });
    Trigger(Cmd::AttachDocuments);
    EXPECT_EQ(incident.GetState(), 0u);
    EXPECT_EQ(refused.Changes(), "");
}

TEST_F(IncidentAttaching, ADocumentNamedLikeAFileOfTheDatabaseIsLaunchedFromACopyOfAnotherName)
{
    ViewerRecorder viewer;
    // The copy goes into the working directory under the document's name, which the user did not choose.
    const std::string name = database.File().filename();
    OpenStored("Crash");
    Choose(Form(), "tabs", "Documents");
    AttachFile(MakeFile(name, "stored"));
    Trigger(Cmd::Update);

    const RefusedPaths refused(database.File(), {.held = name});
    std::vector<std::filesystem::path> folders = refused.Holders();
    for (const RefusedPath& path : refused.All()) {
        if (path.name == name)
            folders.push_back(path.folder);
    }
    for (const std::filesystem::path& folder : folders) {
        App().Settings().Documents.WorkingDirectory = folder;
        App().ApplyServiceSettings();
        Choose(Form(), "related", name);
        Click(Form(), "launch");
        Screenshot(Frame(), "incident-documents-launched");
        EXPECT_EQ(viewer.Take(), "stored") << folder;
        const std::filesystem::path copy = folder / core::NumberedCopyName(name, 2);
        EXPECT_EQ(core::ReadFile(copy), "stored") << folder;
        std::filesystem::remove(copy);
    }
    EXPECT_EQ(refused.Changes(), "");
}

} // namespace
