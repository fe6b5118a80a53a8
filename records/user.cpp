#include "records/user.h"

#include "platform/core/text.h"
#include "records/account.h"
#include "records/base/layout.h"
#include "records/contact.h"
#include "records/incident.h"
#include "records/project.h"
#include "records/streams/chunkstream.h"

const KSLayout& KSUser::Layout() const
{
    static const std::vector<KSFieldInfo> fields{
        {&KSUser::UserID, Field::UserID, IdLimit, FieldUse::All},
        {&KSUser::Password, Field::Password, PasswordLimit, FieldUse::All},
        {&KSUser::When},
    };
    static const KSLayout layout{
        .fields = fields,
        .line = InOrder(fields),
        .chunk = {&KSUser::UserID, &KSUser::Password},
        .archive = {&KSUser::UserID, &KSUser::Password},
    };
    return layout;
}

void KSUser::CopyFrom(const KSRecord& other)
{
    KSRecord::CopyFrom(other);
    Administrator = static_cast<const KSUser&>(other).Administrator;
}

bool KSUser::CheckPassword(std::string_view text) const
{
    return !IsLocked() && core::EqualNoCase(Password, text);
}

KSRights KSUser::RightsOn(KSGuarded entity, std::string_view projectPath) const
{
    return Administrator ? Right::All : m_security.RightsOn(entity, projectPath);
}

KSRights KSUser::AdministrativeRights() const
{
    return Administrator ? Right::All : m_security.AdministrativeRights();
}

KSRights KSUser::StampRights(KSRecord& record) const
{
    if (const auto* incident = dynamic_cast<const KSIncident*>(&record))
        record.Rights = RightsOn(KSGuarded::Incident, incident->ProjectName);
    else if (const auto* project = dynamic_cast<const KSProject*>(&record))
        record.Rights = RightsOn(KSGuarded::Project, project->Name);
    else if (dynamic_cast<const KSContact*>(&record))
        record.Rights = RightsOn(KSGuarded::Contact);
    else if (dynamic_cast<const KSAccount*>(&record))
        record.Rights = RightsOn(KSGuarded::Account);
    else
        record.Rights = AdministrativeRights();
    return record.Rights;
}

void KSUser::WriteSubChunks(KSChunkStream& stream)
{
    stream.WriteRecords(ChunkTag::Security, m_security);
}

void KSUser::ReadSubChunk(KSChunkStream& stream, KSTag tag)
{
    if (tag != ChunkTag::Security)
        return;
    if (auto entry = stream.ReadRecord<KSSecurity>())
        AddSecurityEntry(std::move(entry));
}
