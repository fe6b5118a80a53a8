#include "records/records.h"

#include <gtest/gtest.h>

TEST(Fields, NewRecordsReportTheirNullFields)
{
    EXPECT_EQ(KSIncident().GetNullFields(), 0x3FFFU);
    EXPECT_EQ(KSProject().GetNullFields(), 0x1FU);
    EXPECT_EQ(KSAccount().GetNullFields(), 0xFU);
    EXPECT_EQ(KSContact().GetNullFields(), 0xFU);
    EXPECT_EQ(KSConfiguration().GetNullFields(), 0x7BU);
    EXPECT_EQ(KSCustomFields().GetNullFields(), 0x1FFU);
    EXPECT_EQ(KSNotifyTrigger().GetNullFields(), 0x7FU);
}

TEST(Fields, EmptinessCountsContentsAndSetsButNotBookkeeping)
{
    KSIncident incident;
    incident.ChangeID = "ann";
    incident.GetHistoryRecords().AddNew();
    incident.CustomFields = std::make_unique<KSCustomFields>();
    EXPECT_TRUE(incident.IsEmpty());
    {
        KSContact contact;
        incident.AddContact(contact);
        EXPECT_FALSE(incident.IsEmpty() || contact.IsEmpty());
    }
    EXPECT_TRUE(incident.IsEmpty());
    incident.CustomFields->Numbers[2] = 0;
    EXPECT_FALSE(incident.IsEmpty());
    EXPECT_FALSE(KSAttachedDocument().IsEmpty());
}

TEST(Fields, LimitsCountCharacters)
{
    KSContact contact;
    contact.State = "ÄÖÜßé";
    EXPECT_FALSE(contact.ValidateAll());
    contact.State += "x";
    EXPECT_TRUE(contact.Validate(KSContact::Field::State));
    EXPECT_FALSE(contact.Validate(~KSContact::Field::State));
}

TEST(Fields, FindSearchesAnIncidentsIdButNotAContacts)
{
    KSIncident incident;
    incident.IncidentID = 4123;
    incident.ChangeID = "user12";
    incident.Subject = "Crash";
    EXPECT_EQ(incident.Find("12"), KSIncident::Field::IncidentID | KSIncident::Field::RequestID);
    EXPECT_EQ(incident.Find("crash"), 0U);
    EXPECT_EQ(KSIncident().Find("2147"), 0U);

    KSContact contact;
    contact.ContactID = 12;
    EXPECT_EQ(contact.Find("12"), 0U);
}

TEST(Fields, ACopyTakesStampAndRightsButNotTheWords)
{
    KSHardware hardware;
    hardware.RAM = 64;
    hardware.ROM = 2;
    hardware.Stamp = 9;
    hardware.Rights = Right::Fetch;
    hardware.ClearFlags(RecordBit::OwnRow);
    const auto copy = CopyOf(hardware);
    EXPECT_EQ(std::tuple(copy->RAM, copy->ROM, copy->Stamp, copy->Rights),
              std::tuple(64, 2, 9, Right::Fetch));
    EXPECT_FALSE(copy->IsStored());
}

TEST(Fields, AReportIsFoundAgainByItsStoredType)
{
    KSReport graph(ReportEntity::Incidents, ReportFormat::Verbose);
    graph.Graph = 200;
    graph.ChartType = 11;
    KSReportList reports, graphs;
    reports.AddNew().UnpackType(graph.PackType());
    reports.AddNew().UnpackType(KSReport(ReportEntity::Incidents, ReportFormat::Verbose).PackType());

    reports.CollectFlagged(graphs);
    EXPECT_EQ(reports.FindById(ReportEntity::Incidents), reports.GetAt(1));
    EXPECT_EQ(graphs.GetCount(), 1U);
    EXPECT_TRUE(graphs.Find(graph));
}
