// A file or project under source control, or one entry of a file's history. An incident stores only
// Name and Version of the files attached to it; source control fills in the rest.
#pragma once

#include "records/lists.h"

namespace SourceState {
inline constexpr std::int32_t Project = 0x80;
inline constexpr std::int32_t CheckedOut = 0x100;
inline constexpr std::int32_t NotCheckedOut = 0x200;
} // namespace SourceState

namespace SourceAction {
inline constexpr std::int32_t Label = 2;
inline constexpr std::int32_t CreateFile = 3;
inline constexpr std::int32_t CreateProject = 4;
inline constexpr std::int32_t DeleteProject = 7;
inline constexpr std::int32_t DeleteFile = 8;
inline constexpr std::int32_t Update = 20;
} // namespace SourceAction

class KSSource : public KSNamedRecord {
public:
    struct Field {
        static constexpr KSFieldMask Name = 0x1;
        static constexpr KSFieldMask FileName = 0x2;
        static constexpr KSFieldMask LocalPath = 0x4;
        static constexpr KSFieldMask Version = 0x8;
    };

    struct Part {
        static constexpr KSRecordBits Projects = 0x40;
        static constexpr KSRecordBits Files = 0x80;
    };

    ~KSSource() override { Retire(); }

    KSKeyText Name{this};     ///< The whole path, from "$/".
    std::string FileName;     ///< Its last component.
    std::string LocalPath;    ///< The copy that was fetched or checked out.
    std::string CheckOutPath; ///< Where the user who has it checked out keeps it.
    std::string Comment;
    std::string Label;              ///< Of a history entry. With Name, the key.
    std::int32_t Version = NullInt; ///< Counts from 1; null stands for whichever is current.
    std::string VersionText;
    std::string User; ///< Who has it checked out; else, and in a history entry, who made the version.
    KSTime Date = NullTime;
    std::int32_t Action = 0; ///< In a history entry, a SourceAction.
    std::int32_t State = 0;  ///< SourceState bits.

    bool IsProject() const { return State & SourceState::Project; }
    bool IsCheckedOut() const { return State & SourceState::CheckedOut; }

    /// The projects and files in a project, which it owns.
    KSSourceList& GetChildren() { return m_children; }
    const KSSourceList& GetChildren() const { return m_children; }

    /// Adds the children that are files to `files`.
    void GetSources(KSSourceList& files) const;

    const KSKeyText& KeyName() const override { return Name; }
    const KSLayout& Layout() const override;
    bool IsSameKey(const KSRecord& other) const override;

private:
    KSSourceList m_children;
};
