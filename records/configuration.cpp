#include "records/configuration.h"

#include "platform/core/text.h"
#include "records/base/layout.h"
#include "records/streams/chunkstream.h"
#include "records/streams/delimited.h"

#include <algorithm>

namespace {

KSTag TagOfKind(int kind)
{
    constexpr std::array Named{"CCON", "CREL", "CCAT", "CPRI", "CSEV", "CSTA", "COS ", "CNET"};
    if (kind < ParameterKind::FirstHardware)
        return MakeTag(Named.at(static_cast<std::size_t>(kind)));
    return MakeTag(core::Format("CH%02i", kind));
}

int KindOfTag(KSTag tag)
{
    for (int kind = 0; kind < ParameterKind::Count; ++kind) {
        if (TagOfKind(kind) == tag)
            return kind;
    }
    return ParameterKind::ContactType;
}

template <class List>
void ReplaceWithCopies(List& list, const List& from)
{
    list.DeleteAll();
    for (const auto& record : from)
        list.Adopt(CopyOf(record));
}

} // namespace

const KSLayout& KSConfiguration::Layout() const
{
    using C = KSConfiguration;
    static const std::vector<KSFieldInfo> fields{
        {&C::ConfigurationID, Field::ConfigurationID, NoLimit, FieldUse::Null},
        {&C::AdministratorID, Field::AdministratorID, NoLimit, FieldUse::Null},
        {&C::NextIncidentID},
        {&C::NextContactID},
        {&C::NextStamp},
        {&C::ArchivePeriod},
    };
    static const KSLayout layout{.fields = fields, .line = {&C::ConfigurationID}, .chunk = InOrder(fields)};
    return layout;
}

KSParameterList* KSConfiguration::GetParameters(int kind)
{
    return kind >= 0 && kind < ParameterKind::Count ? &m_parameters[static_cast<std::size_t>(kind)] : nullptr;
}

const KSParameterList* KSConfiguration::GetParameters(int kind) const
{
    return const_cast<KSConfiguration*>(this)->GetParameters(kind);
}

KSParameter& KSConfiguration::AddParameter(int kind, std::unique_ptr<KSParameter> parameter)
{
    KSParameter& added = ParametersOf(kind).Adopt(std::move(parameter));
    ParametersOf(kind).Sort();
    return added;
}

void KSConfiguration::AddParameters(int kind, const KSParameterList& parameters)
{
    ParametersOf(kind).TakeOverAll(parameters);
    ParametersOf(kind).Sort();
}

bool KSConfiguration::LacksValues(int firstKind, int lastKind) const
{
    return std::any_of(m_parameters.begin() + firstKind, m_parameters.begin() + lastKind + 1,
                       [](const KSParameterList& list) { return list.IsEmpty(); });
}

KSFieldMask KSConfiguration::GetNullFields() const
{
    using namespace ParameterKind;
    return KSRecord::GetNullFields() | (LacksValues(ContactType, ContactType) ? Field::ContactTypes : 0) |
           (LacksValues(RelationType, Status) ? Field::IncidentLists : 0) |
           (LacksValues(RelationType, RelationType) ? Field::RelationTypes : 0) |
           (LacksValues(OperatingSystem, Count - 1) ? Field::HardwareLists : 0);
}

bool KSConfiguration::IsSameKey(const KSRecord& other) const
{
    return ConfigurationID == static_cast<const KSConfiguration&>(other).ConfigurationID;
}

void KSConfiguration::CopyFrom(const KSRecord& other)
{
    if (&other == this)
        return;
    KSRecord::CopyFrom(other);
    const auto& source = static_cast<const KSConfiguration&>(other);
    ReplaceWithCopies(m_customDefinitions, source.m_customDefinitions);
    for (int kind = 0; kind < ParameterKind::Count; ++kind)
        ReplaceWithCopies(ParametersOf(kind), *source.GetParameters(kind));
}

void KSConfiguration::Read(KSDelimitedIStream& in)
{
    KSRecord::Read(in);
    for (KSParameterList& list : m_parameters) {
        list.DeleteAll();
        while (!in.Failed() && !in.AtEnd() && !in.SkipBlankLine())
            list.AddNew().Read(in);
    }
}

void KSConfiguration::Write(KSDelimitedOStream& out) const
{
    KSRecord::Write(out);
    out.EndLine();
    for (const KSParameterList& list : m_parameters) {
        list.WriteAll(out);
        out.EndLine();
    }
}

void KSConfiguration::WriteSubChunks(KSChunkStream& stream)
{
    stream.WriteRecords(ChunkTag::Custom, m_customDefinitions);
    for (int kind = 0; kind < ParameterKind::Count; ++kind)
        stream.WriteRecords(TagOfKind(kind), ParametersOf(kind));
}

void KSConfiguration::ReadSubChunk(KSChunkStream& stream, KSTag tag)
{
    if (tag == ChunkTag::Custom) {
        if (auto definition = stream.ReadRecord<KSCustomDefinition>())
            m_customDefinitions.Adopt(std::move(definition));
    } else if (auto parameter = stream.ReadRecord<KSParameter>()) {
        AddParameter(KindOfTag(tag), std::move(parameter));
    }
}
