// Saved queries: a titled condition for one kind of record, and the file that holds one.
#pragma once

#include "desktop/framework/app/entity.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Archive;
}

/// What a query fetches. Query files store these numbers.
enum class KSQueryKind : std::int32_t {
    None = -1,
    Configuration = 1,
    Accounts = 2,
    Contacts = 3,
    Incidents = 4,
    Projects = 5,
    Groups = 6,
    Users = 7,
    Reports = 8,
};

/// None and Any where there is no counterpart.
KSQueryKind KSQueryKindOf(KSEntity entity);
KSEntity KSEntityOf(KSQueryKind kind);

class KSQuery {
public:
    static constexpr std::string_view Extension = ".kmf";
    /// Under which the file dialogs remember the folder of the last query file.
    static constexpr std::string_view FileKind = "Queries";

    KSQuery() = default;
    KSQuery(std::string title, KSQueryKind kind) : Title(std::move(title)), Kind(kind) {}

    /// The same kind and exactly the same title.
    bool IsEqual(const KSQuery& other) const { return Kind == other.Kind && Title == other.Title; }

    void Serialize(core::Archive& archive);

    /// Both make `path` the file name when they succeed, and leave the query as it was when they fail.
    [[nodiscard]] bool Load(const std::filesystem::path& path);
    [[nodiscard]] bool Save(const std::filesystem::path& path);

    std::filesystem::path FileName; ///< Empty for a query that has no file yet.
    std::string Title;
    std::string Where; ///< Begins with "WHERE ", or is empty for all records.
    KSQueryKind Kind = KSQueryKind::None;
    bool RunAtStartup = false; ///< Kept in the profile, not in the file.
};

/// Nodes and windows share the query they show, so that it lasts as long as they do whatever the list does.
using KSQueryPtr = std::shared_ptr<KSQuery>;

/// The saved queries, in order. A copy has queries of its own.
class KSQueryArray {
public:
    KSQueryArray() = default;
    KSQueryArray(const KSQueryArray& other) { *this = other; }

    /// A query that IsEqual to one of `other` takes its values and stays the object that windows know.
    KSQueryArray& operator=(const KSQueryArray& other);

    auto begin() const { return m_queries.begin(); }
    auto end() const { return m_queries.end(); }
    std::size_t GetCount() const { return m_queries.size(); }

    void Add(KSQueryPtr query) { m_queries.push_back(std::move(query)); }

    /// Has a query that a window shows be the saved one of its title: it takes that one's values and its
    /// place. With none of that title, it joins the list. One of the same kind is preferred.
    void Keep(const KSQueryPtr& shown);
    void RemoveAll() { m_queries.clear(); }

    /// The first query with exactly that title, or null.
    KSQueryPtr Find(std::string_view title) const;

private:
    std::vector<KSQueryPtr> m_queries;
};
