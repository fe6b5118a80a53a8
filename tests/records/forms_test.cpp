// Records through chunks, the archive and delimited text.
#include "platform/core/archive.h"
#include "records/base/layout.h"
#include "records/records.h"
#include "records/streams/chunkstream.h"
#include "records/streams/delimited.h"

#include <gtest/gtest.h>

#include <limits>

using namespace std::string_literals;

namespace {

const KSDelimitedFormat Csv{.quote = '"', .nullText = "NULL"};

std::string Int(std::int32_t value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Text(const std::string& text)
{
    return Int(static_cast<std::int32_t>(text.size())) + text;
}

std::string Chunk(const std::string& reversedTag, const std::string& data)
{
    return reversedTag + Text(data) + std::string(data.size() % 2, '\0');
}

std::string Chunks(KSRecord& record)
{
    KSChunkStream out;
    EXPECT_EQ(record.Exchange(out), KSResult::Ok);
    return out.Bytes();
}

int ReadChunks(KSRecord& record, std::string_view bytes)
{
    KSChunkStream in(bytes);
    return record.Exchange(in);
}

std::string Archived(KSRecord& record)
{
    core::Archive out;
    record.Serialize(out);
    return out.Bytes();
}

bool Load(KSRecord& record, std::string_view bytes, int schema = core::Archive::CurrentSchema)
{
    core::Archive in(bytes, schema);
    record.Serialize(in);
    return !in.Failed();
}

std::string Line(const KSRecord& record)
{
    KSDelimitedOStream out(Csv);
    record.Write(out);
    out.EndLine();
    return out.Text();
}

void Assign(std::string& text, int number)
{
    text = "é" + std::to_string(number);
}

void Assign(auto& value, int number)
{
    value = static_cast<std::int16_t>(number);
}

/// Gives the fields the values 1, 2, 3... in the order of the class's table.
void Fill(KSRecord& record)
{
    int number = 0;
    for (const KSFieldInfo& info : record.Layout().fields)
        info.field.Modify(record, [&](auto& value) { Assign(value, ++number); });
}

std::vector<std::string> Values(const KSRecord& record, const KSFieldOrder& fields)
{
    std::vector<std::string> values;
    for (const KSField& field : fields)
        values.push_back(
            field.Inspect(record, [](const auto& value) { return testing::PrintToString(value); }));
    return values;
}

template <class Record>
void ExpectRoundTrips(bool filled)
{
    SCOPED_TRACE(typeid(Record).name());
    Record record;
    if (filled)
        Fill(record);
    const KSLayout& layout = record.Layout();

    Record chunked;
    EXPECT_EQ(ReadChunks(chunked, Chunks(record)), KSResult::Ok);
    EXPECT_EQ(Values(chunked, layout.chunk), Values(record, layout.chunk));

    Record loaded;
    EXPECT_TRUE(Load(loaded, Archived(record)));
    EXPECT_EQ(Values(loaded, layout.archive), Values(record, layout.archive));

    Record read;
    const std::string line = Line(record);
    KSDelimitedIStream in(line, Csv);
    read.Read(in);
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(Values(read, layout.line), Values(record, layout.line));

    EXPECT_EQ(Values(*CopyOf(record), InOrder(layout.fields)), Values(record, InOrder(layout.fields)));
}

template <class... Records>
void ExpectAllRoundTrip()
{
    (ExpectRoundTrips<Records>(true), ...);
    (ExpectRoundTrips<Records>(false), ...);
}

std::unique_ptr<KSIncident> IncidentWithEverySet()
{
    auto incident = std::make_unique<KSIncident>();
    Fill(*incident);
    Fill(incident->GetHistoryRecords().AddNew());
    Fill(incident->GetDocuments().AddNew());
    Fill(incident->GetSources().AddNew());
    KSIncident& related = incident->Keep(std::make_unique<KSIncident>());
    related.IncidentID = 77;
    incident->AddRelatedIncident(related, "Duplicate");
    KSContact& contact = incident->Keep(std::make_unique<KSContact>());
    Fill(contact);
    contact.AddHardware(std::make_unique<KSHardware>());
    incident->AddContact(contact);
    incident->CustomFields = std::make_unique<KSCustomFields>();
    Fill(*incident->CustomFields);
    return incident;
}

} // namespace

TEST(Forms, EveryRecordComesBackEqual)
{
    ExpectAllRoundTrip<KSIncident, KSProject, KSVersion, KSAccount, KSContact, KSGroup, KSUser, KSSecurity,
                       KSReport, KSParameter, KSSource, KSRelation, KSAttachedDocument, KSHardware,
                       KSCustomFields, KSCustomDefinition, KSConfiguration, KSNotifyTrigger>();
}

TEST(Forms, AnIncidentsLayoutsAreFixed)
{
    KSIncident incident;
    Fill(incident);
    const auto texts = [](std::initializer_list<int> numbers, bool archived) {
        std::string bytes;
        for (const int number : numbers) {
            const std::string text = "é" + std::to_string(number);
            bytes += archived ? static_cast<char>(text.size()) + text : Text(text);
        }
        return bytes;
    };

    EXPECT_EQ(Chunks(incident),
              Chunk("ATAD", Int(1) + texts({2, 3, 18, 17, 19, 20, 9, 10, 11}, false) + Int(16) + Int(12) +
                                Int(13) + texts({4, 5, 6, 7, 8}, false) + Int(14) + Int(15)));
    EXPECT_EQ(Archived(incident), Int(0) + Int(0xFFFF) + Int(0xFFFF) + Int(NullInt) + Int(1) +
                                      texts({2, 3, 18, 17, 19, 20, 4, 5, 6, 7, 8, 9, 10, 11}, true) +
                                      Int(12) + Int(13) + Int(14) + Int(15) + Int(16) + Int(0));
    EXPECT_EQ(Line(incident), R"(1,12,13,14,15,16,"é2","é3","é18","é17","é19","é20","é4","é5","é6","é7",)"
                              "\"é8\",\"é9\",\"é10\",\"é11\"\n");
}

TEST(Forms, NestedChunksCountTheirPadBytes)
{
    const std::string bytes = "ATAD\x0B\0\0\0\3\0\0\0ann\0\0\0\0\0"
                              "UCES\x14\0\0\0ATAD\x0B\0\0\0\1\0\0\0G\2\0\0\0/A\0"s;
    KSUser user;
    ASSERT_EQ(ReadChunks(user, bytes), KSResult::Ok);
    EXPECT_EQ(user.UserID, "ann");
    ASSERT_EQ(user.GetSecurity().GetCount(), 1U);
    EXPECT_EQ(user.GetSecurity().GetAt(0)->ProjectName, "/A");
    EXPECT_EQ(Chunks(user), bytes);
}

TEST(Forms, RelatedSetsTravelInChunksAndHaveAnOwner)
{
    const std::string bytes = Chunks(*IncidentWithEverySet());
    KSRef<KSContact> contact;
    KSRef<KSIncident> related;
    {
        KSIncident incident;
        ASSERT_EQ(ReadChunks(incident, bytes), KSResult::Ok);
        EXPECT_EQ(Chunks(incident), bytes);
        contact = incident.GetContacts().GetAt(0);
        related = incident.GetRelatedIncidents().FindById(77);
        ASSERT_TRUE(contact && related && incident.CustomFields);
        EXPECT_TRUE(contact->GetIncidents().Contains(incident));
        EXPECT_EQ(contact->GetHardware().GetAt(0)->ContactID, contact->ContactID);
        EXPECT_EQ(incident.RelationTo(*related)->Type, "Duplicate");
        EXPECT_EQ(incident.GetHistoryRecords().GetAt(0)->Status, "é18");
        EXPECT_EQ(incident.GetDocuments().GetCount() + incident.GetSources().GetCount(), 2U);
    }
    EXPECT_FALSE(contact || related);
}

TEST(Forms, ProjectsAndAccountsCarryTheirSets)
{
    KSProject project, other, readProject;
    project.SetPath("/A");
    other.SetPath("/B");
    project.AddVersion(std::make_unique<KSVersion>()).VersionName = "1.0";
    project.AddRelatedProject(other, "Uses");
    ASSERT_EQ(ReadChunks(readProject, Chunks(project)), KSResult::Ok);
    EXPECT_EQ(readProject.GetVersions().FindByName("1.0")->GetProject(), &readProject);
    EXPECT_EQ(readProject.RelationTo(*readProject.GetRelatedProjects().FindByName("/B"))->Type, "Uses");

    KSAccount account, readAccount;
    KSContact contact;
    account.AddContact(contact);
    ASSERT_EQ(ReadChunks(readAccount, Chunks(account)), KSResult::Ok);
    EXPECT_TRUE(readAccount.GetContacts().GetAt(0)->GetAccounts().Contains(readAccount));
}

TEST(Forms, AConfigurationKeepsEveryKindApart)
{
    KSConfiguration configuration;
    for (const int kind : {ParameterKind::ContactType, ParameterKind::Status, ParameterKind::Count - 1}) {
        for (const char* name : {"b", "A"}) {
            auto parameter = std::make_unique<KSParameter>();
            parameter->Name = name + std::to_string(kind);
            configuration.AddParameter(kind, std::move(parameter));
        }
    }
    EXPECT_EQ(configuration.GetParameters(ParameterKind::Status)->GetAt(0)->Name, "A5");
    const std::string text = Line(configuration);

    KSConfiguration read;
    KSDelimitedIStream in(text, Csv);
    read.Read(in);
    EXPECT_EQ(Line(read), text);

    configuration.GetCustomDefinitions().AddNew().Name = "Incident";
    KSConfiguration chunked;
    ASSERT_EQ(ReadChunks(chunked, Chunks(*CopyOf(configuration))), KSResult::Ok);
    EXPECT_EQ(Line(chunked), text);
    EXPECT_TRUE(chunked.GetCustomDefinitions().FindByName("incident"));
}

TEST(Forms, ANumberThatIsNoParameterKindHasNoList)
{
    KSConfiguration configuration;
    const KSConfiguration& unchangeable = configuration;
    const struct {
        int kind;
        bool listed;
    } cases[] = {
        {std::numeric_limits<int>::min(), false},
        {-1, false},
        {ParameterKind::ContactType, true},
        {ParameterKind::Count - 1, true},
        {ParameterKind::Count, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(configuration.GetParameters(c.kind) != nullptr, c.listed) << c.kind;
        EXPECT_EQ(unchangeable.GetParameters(c.kind) != nullptr, c.listed) << c.kind;
    }
}

TEST(Forms, ACutNeverReadsAsSuccess)
{
    const auto incident = IncidentWithEverySet();
    const std::string chunk = Chunk("DCNI", Chunks(*incident));
    for (std::size_t size = 1; size < chunk.size(); ++size) {
        KSChunkStream in(std::string_view(chunk).substr(0, size));
        EXPECT_EQ(in.ReadChunks([&](KSTag) { in.ReadRecord<KSIncident>(); }), KSResult::Damaged) << size;
    }

    const std::string archived = Archived(*incident);
    for (std::size_t size = 0; size < archived.size(); ++size) {
        KSIncident loaded;
        EXPECT_FALSE(Load(loaded, archived.substr(0, size))) << size;
    }
}

TEST(Forms, ShortAndUnknownChunksPassButOverlongLengthsDoNot)
{
    const struct {
        const char* what;
        std::string bytes;
        int expected;
    } cases[] = {
        {"fewer fields", Chunk("ATAD", Text("G")), KSResult::Ok},
        {"unknown chunk", Chunk("XXXX", "abc") + Chunk("ATAD", Text("G")), KSResult::Ok},
        {"text beyond its chunk", Chunk("ATAD", Int(9) + "G") + Chunk("XXXX", "abcdefgh"), KSResult::Damaged},
        {"huge text", Chunk("ATAD", Int(INT32_MAX)), KSResult::Damaged},
        {"huge chunk", "ATAD" + Int(-2) + Text("G"), KSResult::Damaged},
    };
    for (const auto& c : cases) {
        KSGroup group;
        group.Permissions = 5;
        EXPECT_EQ(ReadChunks(group, c.bytes), c.expected) << c.what;
        EXPECT_EQ(group.GroupID, c.expected == KSResult::Ok ? "G" : "") << c.what;
        EXPECT_EQ(group.Permissions, 5) << c.what;
    }
}

TEST(Forms, ArchivesHoldLongTextsAndOlderSchemas)
{
    for (const std::size_t length : {254U, 255U, 65533U, 65534U, 70000U}) {
        KSVersion version, loaded;
        version.Description.assign(length, 'x');
        EXPECT_TRUE(Load(loaded, Archived(version)));
        EXPECT_EQ(loaded.Description.size(), length);
    }

    KSProject project;
    project.CustomFields = std::make_unique<KSCustomFields>();
    ASSERT_TRUE(Load(project, "\2/A\3ann\0\0"s + Int(1) + Int(2) + Int(Right::Fetch) + Int(42), 0));
    EXPECT_EQ(project.Lead, "ann");
    EXPECT_EQ(project.Stamp, 42);
    EXPECT_EQ(project.GetFlags(), 2U);
    EXPECT_FALSE(project.CustomFields);

    KSReport report, loaded;
    Fill(report);
    EXPECT_TRUE(Load(loaded, Int(0) + Int(0) + Int(0) + Int(7))) << "a file from before it held the fields";
    EXPECT_TRUE(Load(loaded, Archived(report)));
    EXPECT_EQ(Chunks(loaded), Chunks(report));
}
