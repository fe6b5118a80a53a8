// A table that holds one class of record. It lists its columns once, and its statements follow from them.
#pragma once

#include "engine/database.h"
#include "engine/rows/column.h"
#include "records/base/recordlist.h"

#include <optional>

/// Who may do what with a table's rows.
enum class KEGuard {
    Nobody,        ///< Every user may do everything.
    Writes,        ///< Writing takes the user's right on the record.
    Rows,          ///< So does fetching, and the rights on the stored rows count as well.
    Administrator, ///< Only the administrator writes.
};

/// What a notification trigger says about the changed record.
struct KEChange {
    std::int16_t type;
    std::string keyValue;
    std::string description;
};

class KETable {
public:
    virtual ~KETable() = default;

    const std::string& Name() const { return m_name; }
    KEGuard Guard() const { return m_guard; }
    /// Whether the table's "ts" guards its rows against lost updates.
    bool IsVersioned() const { return m_versioned; }
    /// Where the extra columns of a Select begin.
    std::size_t ColumnCount() const { return m_columns.size(); }

    void Insert(KEDatabase& database, const KSRecord& record) const;
    /// These two return the number of rows. Update leaves whole each text of which the record holds the part
    /// that was read (KSPartRead), says so, and forgets the parts of the texts that it wrote in their place.
    /// A record that does not know them, such as one made from a caller's values, is compared with the
    /// stored rows first, in a statement of its own.
    long Update(KEDatabase& database, KSRecord& record, const KESelection& selection) const;
    long Delete(KEDatabase& database, const KESelection& selection) const;
    /// `extraColumns`, such as ",Incident_Incidents.RelatedType", come after the table's own. With
    /// `learningParts`, one more column follows them, for NoteParts.
    void Select(KEDatabase& database, const KESelection& selection, const odbc::RowHandler& onRow,
                const std::string& extraColumns = {}, bool learningParts = false) const;

    /// Copies a selected row into a record, or only the identifying columns.
    void Fill(KSRecord& record, const odbc::Row& row) const;
    void Identify(KSRecord& record, const odbc::Row& row) const;
    /// After Fill: tells the record which of its texts were read only in part, where `learnedFrom` is a
    /// row of a Select that learns parts. A list is read without that column, which would cost each of its
    /// rows more than Update costs the few records that do not know; its rows leave what a record knows as it
    /// was.
    void NoteParts(KEDatabase& database, KSRecord& record, const odbc::Row* learnedFrom) const;

    /// Describes the named columns, or all but the stamp.
    KSTableInfo Describe(std::string displayName, const std::vector<std::string>& columnNames = {}) const;

    virtual std::unique_ptr<KSRecord> NewRecord() const = 0;
    virtual KESelection ByKey(const KSRecord& record) const = 0;
    /// Whether ByKey finds one row.
    virtual bool HasKey() const = 0;
    virtual KSRecord* FindIn(const KSRecordList& list, const KSRecord& record) const = 0;
    /// Nothing for a table whose changes leave no trigger.
    virtual std::optional<KEChange> ChangeOf(const KSRecord& record) const = 0;

protected:
    KETable(std::string name, std::vector<KEColumn> columns, KEGuard guard, bool versioned);

private:
    odbc::Values ValuesOf(const KSRecord& record) const;
    /// The dialect's SQL over each text column, joined by `glue`; empty where the dialect has none.
    std::string OverTexts(const std::string& sql, const char* glue) const;
    /// Which of the selected rows' texts the record holds only the part of.
    void LearnParts(KEDatabase& database, KSRecord& record, const KESelection& selection) const;

    std::string m_name;
    std::vector<KEColumn> m_columns;
    std::vector<std::size_t> m_texts; ///< The columns of the record's texts.
    KEGuard m_guard;
    bool m_versioned;
    std::string m_insert;
    std::string m_update;
    std::string m_selectList;
};

template <class Record>
class KETableOf final : public KETable {
public:
    struct Definition {
        std::string name;
        /// A table that is only read may name columns of another, which its selections join: "Other.Column".
        std::vector<KEColumn> columns;
        KEGuard guard = KEGuard::Nobody;
        bool versioned = false;
        KESelection (*byKey)(const Record&) = nullptr;
        KEChange (*change)(const Record&) = nullptr;
        /// Only where the record's own key test is not the table's key.
        KSRecord* (*find)(const KSRecordList&, const Record&) = nullptr;
    };

    explicit KETableOf(Definition definition)
        : KETable(std::move(definition.name), std::move(definition.columns), definition.guard,
                  definition.versioned),
          m_byKey(definition.byKey),
          m_change(definition.change),
          m_find(definition.find)
    {
    }

    std::unique_ptr<KSRecord> NewRecord() const override { return std::make_unique<Record>(); }
    KESelection ByKey(const KSRecord& record) const override { return m_byKey(Cast(record)); }
    bool HasKey() const override { return m_byKey != nullptr; }

    KSRecord* FindIn(const KSRecordList& list, const KSRecord& record) const override
    {
        return m_find ? m_find(list, Cast(record)) : list.Find(record);
    }

    std::optional<KEChange> ChangeOf(const KSRecord& record) const override
    {
        return m_change ? std::optional(m_change(Cast(record))) : std::nullopt;
    }

private:
    static const Record& Cast(const KSRecord& record) { return static_cast<const Record&>(record); }

    decltype(Definition::byKey) m_byKey;
    decltype(Definition::change) m_change;
    decltype(Definition::find) m_find;
};
