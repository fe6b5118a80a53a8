// A customer's account. It only refers to its projects and contacts.
#pragma once

#include "records/customfields.h"
#include "records/lists.h"

class KSAccount : public KSWithCustomFields<KSNamedRecord> {
public:
    static constexpr std::size_t CodeLimit = 32;

    struct Field {
        static constexpr KSFieldMask Code = 0x1;
        static constexpr KSFieldMask Name = 0x2;
        static constexpr KSFieldMask Description = 0x4;
        static constexpr KSFieldMask UserID = 0x8;
        static constexpr KSFieldMask Rate = 0x10; ///< GetNullFields reports a rate of zero, not a null one.
    };

    struct Part {
        static constexpr KSRecordBits Projects = 0x2;
        static constexpr KSRecordBits Contacts = 0x4;
    };

    KSKeyText Code{this};
    std::string UserID; ///< The account's representative.
    std::string Name;
    std::string Description;
    double Rate = NullDouble;

    // Contacts change on both sides. Adding one twice adds it once.
    const KSContactList& GetContacts() const { return m_contacts; }
    void AddContact(KSContact& contact);
    void AddContacts(const KSContactList& contacts);
    int RemoveContact(KSContact& contact);
    void RemoveAllContacts();

    // Projects change on both sides. Remove clears a project's AccountCode; to drop links that will be
    // built again, use UnlinkAllProjects.
    const KSProjectList& GetProjects() const { return m_projects; }
    void AddProjects(const KSProjectList& projects);
    int RemoveProject(KSProject& project);
    void RemoveAllProjects();
    void UnlinkAllProjects();

    /// Adds those of `projects` that name this account.
    void LinkProjects(const KSProjectList& projects);

    const KSKeyText& KeyName() const override { return Code; }
    const KSLayout& Layout() const override;
    bool IsEmpty() const override;
    KSFieldMask GetNullFields() const override;
    void RemoveAllLinks() override;
    void Unlink() override;

private:
    friend class KSProject;

    void WriteSubChunks(KSChunkStream& stream) override;
    void ReadSubChunk(KSChunkStream& stream, std::uint32_t tag) override;

    KSProjectList m_projects;
    KSContactList m_contacts;
};
