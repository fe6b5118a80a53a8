// Records on the clipboard, and dragged onto each other.
#include "desktop/framework/nodes/incidentnodes.h"
#include "desktop/framework/nodes/nodefactory.h"
#include "records/records.h"
#include "tests/support/framework/apptest.h"

#include <QMimeData>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

bool DropOn(KSRecord& target, KSRecord& dragged)
{
    return KSMakeNode(target)->OnDrop(*KSMakeNode(dragged)->MakeDragData());
}

TEST(DragData, ResolvesOnlyWhileBothTheDragAndTheRecordLive)
{
    auto contact = std::make_unique<KSContact>();
    auto drag = KSMakeDragData(*contact, KSFormat::Contact);
    QMimeData copy;
    copy.setData("KSystem::Contact", drag->data("KSystem::Contact"));
    EXPECT_EQ(KSResolveDragData(copy).record, contact.get());

    QMimeData forged;
    const KSRecord* address = contact.get();
    forged.setData("KSystem::Contact", QByteArray(reinterpret_cast<const char*>(&address), sizeof address));
    EXPECT_EQ(KSResolveDragData(forged).record, nullptr);

    drag = KSMakeDragData(*contact, KSFormat::Contact);
    EXPECT_EQ(KSResolveDragData(copy).record, nullptr) << "the token of a drag that has ended";
    contact.reset();
    KSIncident incident;
    EXPECT_EQ(KSIncidentNode(incident).AcceptsData(*drag), Qt::IgnoreAction);
    EXPECT_FALSE(KSIncidentNode(incident).OnDrop(*drag));
}

using Drops = AppTest;

TEST_F(Drops, ACopiedRecordCanBePasted)
{
    ASSERT_TRUE(KSMakeNode(StoreContact("Ann", "Lee"))->Copy());
    app.OnEditPaste();
    const KSContact* pasted = app.Cache().Contacts.GetAt(1);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->FullName(), "Ann Lee");
    EXPECT_FALSE(pasted->IsStored());
}

TEST_F(Drops, AContactJoinsThoseThatWereNeverFetched)
{
    for (const KSEntity holder : {KSEntity::Incident, KSEntity::Account}) {
        const bool isIncident = holder == KSEntity::Incident;
        const char* links = isIncident ? "Incident_Contacts" : "Account_Contacts";
        KSRecord& stored = isIncident ? static_cast<KSRecord&>(StoreIncident("Crash", StoreProject("/Tools")))
                                      : StoreAccount("ACME", "Acme");
        ASSERT_TRUE(DropOn(stored, StoreContact("Ann", "Lee")) && DropOn(StoreContact("Bob", "Ray"), stored));
        ASSERT_TRUE(app.Modify(stored));
        ForgetRecords();
        FetchAll(KSEntity::Project);
        FetchAll(holder);

        KSRecord& target = *app.Cache().List(holder).GetAt(0);
        KSContact& third = StoreContact("Cy", "Fox");
        ASSERT_TRUE(DropOn(target, third) && DropOn(target, third));
        EXPECT_EQ(database.Count(links), 2) << "nothing is written before the user stores it";
        ASSERT_TRUE(app.Modify(target));
        EXPECT_EQ(database.Count(links), 3);
    }
}

TEST_F(Drops, WhatIsDetachedAfterADropStaysDetached)
{
    KSIncident& incident = StoreIncident("Crash", StoreProject("/Tools"));
    KSContact& ann = StoreContact("Ann", "Lee");
    ASSERT_TRUE(DropOn(incident, ann) && app.Modify(incident));
    ASSERT_TRUE(DropOn(incident, StoreContact("Bob", "Ray")));
    incident.RemoveContact(ann);
    ASSERT_TRUE(app.Modify(incident));
    EXPECT_EQ(database.Count("Incident_Contacts"), 1);
}

TEST_F(Drops, AnIncidentKeepsItsVersionOnlyWhenItIsTheOneDragged)
{
    KSProject& from = StoreProject("/From");
    KSProject& to = StoreProject("/To");
    auto later = std::make_unique<KSVersion>();
    later->VersionName = "2.0";
    to.AddVersion(std::move(later));
    to.SetState(KSProject::Part::Versions);
    ASSERT_TRUE(app.Modify(to));
    KSIncident& dragged = StoreIncident("Dragged", from);
    KSIncident& target = StoreIncident("Target", from);
    StoreIncident("Stays", from);

    ASSERT_TRUE(DropOn(from, dragged));
    EXPECT_EQ(dragged.GetState(), 0U) << "it is there already";

    ASSERT_TRUE(DropOn(to, dragged) && DropOn(target, to));
    ASSERT_TRUE(app.ModifyAll(KSEntity::Project, app.Cache().Projects));
    ASSERT_TRUE(app.ModifyAll(KSEntity::Incident, app.Cache().Incidents));
    EXPECT_THAT(database.Rows("SELECT Subject, ProjectName, VersionName FROM Incident ORDER BY IncidentID"),
                ElementsAre("Dragged|/To|1.0", "Target|/To|2.0", "Stays|/From|1.0"));
}

TEST_F(Drops, IncidentsAreRelatedByTheFirstRelationship)
{
    KSProject& project = StoreProject("/Tools");
    KSIncident& one = StoreIncident("One", project);
    KSIncident& other = StoreIncident("Other", project);
    KSParameterList& types = *app.Cache().Configuration.GetParameters(ParameterKind::RelationType);

    ASSERT_TRUE(DropOn(one, one) && DropOn(one, other) && DropOn(one, other));
    ASSERT_TRUE(app.ModifyAll(KSEntity::Incident, app.Cache().Incidents));
    EXPECT_THAT(database.Rows("SELECT RelatedType FROM Incident_Incidents"),
                ElementsAre(types.GetAt(0)->Name));

    ExpectMessage("Break the relationship");
    EXPECT_TRUE(KSLinkedIncidentNode(other, one.RelationTo(other)).Delete());
    EXPECT_EQ(database.Count("Incident"), 2);

    types.DeleteAll();
    ASSERT_TRUE(DropOn(other, one));
    EXPECT_EQ(other.GetState(), 0U);
}

TEST_F(Drops, AProjectMovesWithWhatLiesBelowItButNeverBelowItself)
{
    KSProject& tools = StoreProject("/Tools");
    KSProject& editor = StoreProject("/Tools/Editor");
    KSProject& suite = StoreProject("/Suite");
    StoreIncident("Crash", editor);

    ExpectMessage("Project '/Tools' can not be moved directly to a child Project");
    EXPECT_FALSE(DropOn(editor, tools));
    EXPECT_TRUE(DropOn(tools, tools));
    EXPECT_EQ(tools.GetState(), 0U);

    ASSERT_TRUE(DropOn(suite, tools) && DropOn(StoreAccount("ACME", "Acme"), suite));
    ASSERT_TRUE(app.ModifyAll(KSEntity::Project, app.Cache().Projects));
    EXPECT_EQ(database.Value("SELECT ProjectName FROM Incident"), "/Suite/Tools/Editor");
    ForgetRecords();
    FetchAll(KSEntity::Project);
    EXPECT_NE(app.Cache().Projects.FindByName("/Suite/Tools/Editor"), nullptr);
    EXPECT_EQ(app.Cache().Projects.FindByName("/Suite")->AccountCode, "ACME");
}

TEST_F(Drops, AnIncidentGetsItsOwnCopyOfAFile)
{
    KSIncident& incident = StoreIncident("Crash", StoreProject("/Tools"));
    {
        KSSource source;
        source.Name = "$/main.c";
        KSAttachedDocument document;
        document.Name = "notes.txt";
        for (KSRecord* file : std::initializer_list<KSRecord*>{&source, &document, &source, &document})
            ASSERT_TRUE(DropOn(*file, incident));
    }
    ASSERT_EQ(incident.GetSources().GetCount(), 1U);
    ASSERT_EQ(incident.GetDocuments().GetCount(), 1U);
    EXPECT_EQ(incident.GetState(), KSIncident::Part::Sources | KSIncident::Part::Documents);
    EXPECT_TRUE(DropOn(*incident.GetDocuments().GetAt(0), incident));
    EXPECT_EQ(incident.GetDocuments().GetCount(), 1U);
}

} // namespace
