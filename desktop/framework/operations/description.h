// All that the entity operations need to know about one entity.
#pragma once

#include "desktop/framework/app/entity.h"
#include "desktop/framework/operations/texts.h"
#include "engine/flags.h"
#include "records/base/layout.h"
#include "records/base/recordbase.h"

#include <functional>
#include <optional>
#include <vector>

/// One related set.
struct KSPartDescription {
    KSRecordBits bit;
    KEFlags flag;

    /// Reads the set and links its records, which join the cache. Null for a set that the record owns, which
    /// the engine reads with the record.
    std::function<int(KSRecord&)> read{};

    /// False for a set that only the other side stores.
    bool written = true;
};

/// A required field that is empty.
struct KSMissingField {
    ui::Text detail;
    std::string name;
};

/// A text that a store fits to its column, as a window's Save fits what was typed.
struct KSFittedText {
    KSField field;
    ui::Text name;
    std::size_t limit = 0; ///< 0 for the limit that the record's class gives the field.
};

/// What a step before the engine's call decides.
enum class KSVerdict {
    Proceed,
    Skip, ///< The user said No: the operation succeeds without doing anything.
    Stop, ///< It fails, and the user knows why.
};

struct KSEntityDescription {
    KSEntity entity;
    const KSEntityTexts& texts;
    std::vector<KSPartDescription> sets{};

    /// The sets that are only appended to. Their state bit says that the next store adds an entry, so reading
    /// them loses nothing.
    KSRecordBits logs = 0;

    std::function<KSRecord&()> create;
    std::function<std::string(const KSRecord&)> name;
    std::function<std::optional<KSMissingField>(const KSRecord&)> missing;

    /// The texts that any store cuts where they are longer than their columns hold, after the message of a
    /// window's Save, whether or not a window shows the record. Keys and the names of other records are not
    /// among them: cut, they would name another.
    std::vector<KSFittedText> fitted{};

    // The engine's calls. A list fetch makes new records, which the list adopts.
    std::function<int(KSRecord&, KEFlags)> insert{};
    std::function<int(KSRecord&, KEFlags)> modify{};
    std::function<int(KSRecord&, KEFlags)> erase{};
    std::function<int(KSRecord&, KEFlags)> fetch{};
    std::function<int(KSRecordList&, const char* where)> fetchRows{};

    // Steps that few entities have
    std::function<std::string(const KSRecord&)> nameInRefresh{};
    std::function<bool(const KSRecord&)> isProtected = [](const KSRecord&) { return false; };
    std::function<KSVerdict(KSRecord&)> beforeWrite = [](KSRecord&) { return KSVerdict::Proceed; };
    std::function<KSVerdict(KSRecord&)> beforeDelete = [](KSRecord&) { return KSVerdict::Proceed; };

    /// Links a record that has been read to the cached records that its fields name.
    std::function<void(KSRecord&)> link = [](KSRecord&) {};

    /// Links the cached records that name those just read; runs once for a whole list.
    std::function<void()> linkOthers = [] {};

    KSRecordBits AllSets() const;
    KSRecordBits AllParts() const { return RecordBit::Row | AllSets(); }

    /// The part bits that an engine mask asks for.
    KSRecordBits PartsOf(KEFlags mask) const;

    /// The engine flags that write these parts; 0 when there is nothing to write.
    KEFlags FlagsToWrite(KSRecordBits parts) const;
};

/// For accounts, contacts, incidents, projects, groups, users and report definitions.
const KSEntityDescription& KSDescribe(KSEntity entity);
