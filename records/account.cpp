#include "records/account.h"

#include "records/base/layout.h"
#include "records/contact.h"
#include "records/project.h"
#include "records/streams/chunkstream.h"

const KSLayout& KSAccount::Layout() const
{
    using A = KSAccount;
    static const std::vector<KSFieldInfo> fields{
        {&A::Code, Field::Code, CodeLimit, FieldUse::All},
        {&A::UserID, Field::UserID, 128, FieldUse::All},
        {&A::Name, Field::Name, 128, FieldUse::All},
        {&A::Description, Field::Description, LongTextLimit, FieldUse::All},
        {&A::Rate},
    };
    static const KSLayout layout{
        .fields = fields,
        .line = InOrder(fields),
        .chunk = {&A::Code, &A::Name, &A::Description, &A::UserID, &A::Rate},
        .archive = InOrder(fields),
    };
    return layout;
}

bool KSAccount::IsEmpty() const
{
    return m_projects.IsEmpty() && m_contacts.IsEmpty() && KSWithCustomFields::IsEmpty();
}

KSFieldMask KSAccount::GetNullFields() const
{
    return KSRecord::GetNullFields() | (Rate == 0 ? Field::Rate : 0);
}

void KSAccount::AddContact(KSContact& contact)
{
    if (contact.m_accounts.Contains(*this))
        return;
    m_contacts.Add(contact);
    contact.m_accounts.Add(*this);
}

void KSAccount::AddContacts(const KSContactList& contacts)
{
    for (KSContact& contact : contacts)
        AddContact(contact);
}

int KSAccount::RemoveContact(KSContact& contact)
{
    contact.m_accounts.Remove(*this);
    return m_contacts.Remove(contact);
}

void KSAccount::RemoveAllContacts()
{
    for (KSContact& contact : m_contacts)
        RemoveContact(contact);
}

void KSAccount::AddProjects(const KSProjectList& projects)
{
    for (KSProject& project : projects)
        project.SetAccount(*this);
}

int KSAccount::RemoveProject(KSProject& project)
{
    if (project.GetAccount() != this)
        return KSResult::NotFound;
    project.ClearAccount();
    return KSResult::Ok;
}

void KSAccount::RemoveAllProjects()
{
    for (KSProject& project : m_projects)
        project.ClearAccount();
}

void KSAccount::UnlinkAllProjects()
{
    for (KSProject& project : m_projects)
        project.UnlinkAccount();
}

void KSAccount::LinkProjects(const KSProjectList& projects)
{
    for (KSProject& project : projects) {
        if (!Code.empty() && HasName(project.AccountCode))
            project.SetAccount(*this);
    }
}

void KSAccount::RemoveAllLinks()
{
    RemoveAllContacts();
    RemoveAllProjects();
}

void KSAccount::Unlink()
{
    RemoveAllContacts();
    UnlinkAllProjects();
}

void KSAccount::WriteSubChunks(KSChunkStream& stream)
{
    stream.WriteRecords(ChunkTag::Contact, m_contacts);
}

void KSAccount::ReadSubChunk(KSChunkStream& stream, KSTag tag)
{
    if (tag != ChunkTag::Contact)
        KSWithCustomFields::ReadSubChunk(stream, tag);
    else if (auto contact = stream.ReadRecord<KSContact>())
        AddContact(Keep(std::move(contact)));
}
