// What the nodes show, and the order in which they sort.
#include "desktop/framework/icons.h"
#include "desktop/framework/nodes/filenodes.h"
#include "desktop/framework/nodes/incidentnodes.h"
#include "desktop/framework/nodes/notifynode.h"
#include "desktop/framework/nodes/projectnodes.h"
#include "desktop/framework/nodes/querynode.h"
#include "desktop/framework/settings/importexport.h"
#include "platform/core/archive.h"
#include "records/records.h"
#include "records/util/datetime.h"

#include <gtest/gtest.h>

namespace {

/// "Title=text" for each column.
std::string Row(const KSNode& node)
{
    std::string row;
    for (int column = 0; const KSColumn& entry : node.GetColumnTable())
        row += std::string(entry.title.View()) + '=' + node.GetColumnText(column++) + ';';
    return row;
}

bool SameImage(ui::Icon a, ui::Icon b)
{
    return a.ToQt().cacheKey() == b.ToQt().cacheKey();
}

TEST(NodeTexts, AnIncidentShowsItsFieldsInThreeOrders)
{
    KSIncident incident;
    incident.IncidentID = 42;
    incident.Subject = "Crash";
    incident.Status = "Open";
    incident.Priority = "High";
    incident.Severity = "Major";
    incident.Category = "Defect";
    incident.AssignID = "ann";
    incident.RequestID = "bob";
    incident.ChangeID = "cy";
    incident.StartDate = KSDateTime::FromLocal(2024, 3, 4, 5, 6, 7);
    incident.ChangeDate = KSDateTime::FromLocal(2024, 12, 31);
    incident.ProjectName = "/Tools";
    incident.VersionName = "1.0";
    KSRelation relation("Duplicate");

    const std::string rest =
        "Subject=Crash;Status=Open;Priority=High;Severity=Major;Category=Defect;AssignID=ann;"
        "RequestID=bob;ChangeID=cy;Requested=03/04/2024 05:06:07;Assigned=;"
        "Changed=12/31/2024 00:00:00;Project=/Tools;Version=1.0;";
    EXPECT_EQ(Row(KSIncidentNode(incident)), "ID=42;" + rest);
    EXPECT_EQ(Row(KSLinkedIncidentNode(incident, &relation)), "ID=42;Relationship=Duplicate;" + rest);
    EXPECT_EQ(Row(KSImportExportNode(incident)),
              "Changed=12/31/2024 00:00:00;ChangeID=cy;Status=Open;Priority=High;"
              "Severity=Major;AssignID=ann;RequestID=bob;Project=/Tools;Version=1.0;");
    EXPECT_EQ(KSImportExportNode(incident).GetColumnText(9), "");
    EXPECT_EQ(KSLinkedIncidentNode(incident, &relation).GetCaption(), "Duplicate           42 ::Crash");
}

TEST(NodeTexts, NamesFallBackAndChangesAreStarred)
{
    KSIncident incident;
    incident.Subject = "Crash";
    EXPECT_EQ(KSIncidentNode(incident).GetCaption(), "       <New> ::Crash");
    incident.IncidentName = "CR-7";
    incident.SetState(KSIncident::Part::Contacts);
    EXPECT_EQ(KSIncidentNode(incident).GetCaption(), "        CR-7*::Crash");
    EXPECT_EQ(KSIncidentNode(incident).GetColumnText(0), "CR-7*");

    KSContact contact;
    EXPECT_EQ(KSContactNode(contact).GetCaption(), " ");
    contact.FirstName = "Ann";
    contact.LastName = "Lee";
    contact.Company = "Acme";
    contact.SetState(RecordBit::Row);
    EXPECT_EQ(KSContactNode(contact).GetCaption(), "Ann Lee - Acme*");
    EXPECT_EQ(Row(KSContactNode(contact)), "First=Ann*;Last=Lee;Company=Acme;Type=;");

    KSAccount account;
    EXPECT_EQ(Row(KSAccountNode(account)), "Account Name=<Unknown>;Code=;Representative=;Rate=;");
    account.Rate = 7.5;
    EXPECT_EQ(KSAccountNode(account).GetColumnText(3), "7.50");

    KSProject project;
    project.SetPath("/Tools/Editor");
    EXPECT_EQ(KSProjectNode(project).GetCaption(), "Editor");
    EXPECT_EQ(Row(KSChildProjectNode(project)), "Project Name=/Tools/Editor;Relationship=;Lead=;Account=;");

    const KSQueryNode query(std::make_shared<KSQuery>("Mine", KSQueryKind::Groups));
    EXPECT_EQ(Row(query), "Name=Mine;Result Set=Groups;File=;");
}

TEST(NodeTexts, SourcesShowTheirFileNameAndAction)
{
    KSSource source;
    for (const auto& [path, caption] :
         {std::pair("$/src/main.c", "main.c"), {"$/", "$/"}, {"plain", "plain"}}) {
        source.Name = path;
        EXPECT_EQ(KSSourceNode(source).GetCaption(), caption);
    }
    for (const auto& [action, text] : {std::pair(2, "Label"),
                                       {21, "Unedit File"},
                                       {0, "Action Unknown"},
                                       {22, "Action Unknown"},
                                       {-1, "Action Unknown"}}) {
        source.Action = action;
        EXPECT_EQ(KSSourceHistoryNode(source).GetColumnText(3), text);
    }
}

TEST(NodeImages, AProjectTellsWhereIncidentsAre)
{
    KSProject top, middle, bottom;
    top.SetPath("/A");
    middle.SetPath("/B");
    bottom.SetPath("/C");
    top.AddChild(middle);
    middle.AddChild(bottom);
    EXPECT_TRUE(SameImage(KSProjectNode(top).GetImage(), Icons::Project));

    KSIncident incident;
    incident.SetProject(bottom);
    EXPECT_TRUE(SameImage(KSProjectNode(top).GetImage(), Icons::ProjectAboveIncidents));
    EXPECT_TRUE(SameImage(KSProjectNode(bottom).GetSelectedImage(), Icons::ProjectWithIncidentsOpen));
}

TEST(NodeOrder, LargerNumbersComeFirstAndEmptyTextsLast)
{
    KSIncident first, second;
    first.IncidentID = 10;
    second.IncidentID = 9;
    first.Subject = "zebra";
    first.Status = "closed";
    second.Status = "Open";
    first.StartDate = 2000;
    second.StartDate = 1000;
    first.AssignDate = 0;
    for (const int column : {0, 1, 2, 9, 10}) {
        EXPECT_LT(KSIncidentNode(first).Compare(KSIncidentNode(second), column), 0) << column;
        EXPECT_GT(KSIncidentNode(second).Compare(KSIncidentNode(first), column), 0) << column;
    }
    for (const int column : {3, 11, 14})
        EXPECT_EQ(KSIncidentNode(first).Compare(KSIncidentNode(second), column), 0) << column;
}

TEST(NodeOrder, NotificationsSortByWhatLiesBehindTheirTexts)
{
    KSNotify first("ann", NotifyAction::Insert, NotifyType::Account, "", "z");
    KSNotify second("bob", NotifyAction::Delete, NotifyType::Contact, "1", "a");
    first.Stamp = 1;
    first.NotifyDate = 1000;
    second.Stamp = 2;
    second.NotifyDate = 2000;
    for (const int column : {0, 1, 2, 3})
        EXPECT_LT(KSNotifyNode(first).Compare(KSNotifyNode(second), column), 0) << column;
}

TEST(ImportExportDefinition, KeepsItsByteOrderAndCopiesAllButTheLastValue)
{
    KSImportExport definition{"a", "b", "c", 0x04030201, {7, 8, 9}, 0x0605, -1};
    core::Archive archive;
    definition.Serialize(archive);
    EXPECT_EQ(archive.Bytes(), "\1a\1\2\3\4\1c\1b\11\7\10\5\6\xFF\xFF");

    KSImportExport copy{.SecondValue = 3};
    copy.Copy(definition);
    EXPECT_EQ(std::tie(copy.ThirdText, copy.FirstValue, copy.SecondValue), std::tuple("c", 0x0605, 3));
}

} // namespace
