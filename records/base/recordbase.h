// KSRecord, the base of every record.
//
// A record has one owner: a unique_ptr, a scope, or the one list that adopted it. Everything else refers
// to it through a list or a KSRef, and lets go by itself when the record dies. A record, and whatever
// refers to it, belongs to one thread at a time.
#pragma once

#include "records/base/keys.h"
#include "records/base/recordref.h"
#include "records/base/values.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class Archive;
}
class KSChunkStream;
class KSDelimitedIStream;
class KSDelimitedOStream;
class KSField;
class KSRecordList;
struct KSLayout;
struct KSPartRead;

/// One bit for each field; a record class names its own in `Field`.
using KSFieldMask = std::uint32_t;
inline constexpr KSFieldMask AllFields = ~KSFieldMask();

/// Bits of the flag word (the parts that are not in step with the database) and of the state word (the
/// parts that have unsaved changes). A record class names the bits of its related sets in `Part`.
using KSRecordBits = std::uint32_t;
namespace RecordBit {
inline constexpr KSRecordBits Row = 0x1;          ///< The record's own fields.
inline constexpr KSRecordBits Key = 0x4000;       ///< Its key: a project was renamed or moved.
inline constexpr KSRecordBits NotStored = 0x8000; ///< In the flag word: it is not in the database.
inline constexpr KSRecordBits Untouched = 0x8000; ///< In the state word: new, and nothing entered yet.
inline constexpr KSRecordBits RowAndKey = Row | Key;
inline constexpr KSRecordBits OwnRow = Row | Key | NotStored;
inline constexpr KSRecordBits All = 0xFFFF;
} // namespace RecordBit

/// What a user may do with a record.
using KSRights = std::uint32_t;
namespace Right {
inline constexpr KSRights None = 0;
inline constexpr KSRights Insert = 0x1;
inline constexpr KSRights Delete = 0x2;
inline constexpr KSRights Modify = 0x4;
inline constexpr KSRights Fetch = 0x8;
inline constexpr KSRights All = 0xFFFF;
} // namespace Right

/// The limit of descriptions and other long texts, in characters.
inline constexpr std::size_t LongTextLimit = 32766;

class KSRecord {
public:
    KSRecord();
    KSRecord(const KSRecord&) = delete;
    KSRecord& operator=(const KSRecord&) = delete;
    virtual ~KSRecord();

    KSRights Rights = Right::All; ///< The current user's, stamped by the engine.
    std::int32_t Stamp = NullInt; ///< The change stamp of the row that this record was last in step with.

    KSRecordBits GetFlags() const { return m_flags; }
    KSRecordBits GetState() const { return m_state; }
    bool IsStored() const { return !(m_flags & RecordBit::NotStored); }
    virtual void SetFlags(KSRecordBits bits, bool recurse = false);
    virtual void ClearFlags(KSRecordBits bits, bool recurse = false);
    virtual void SetState(KSRecordBits bits, bool recurse = false);
    virtual void ClearState(KSRecordBits bits, bool recurse = false);

    /// Puts both words back to what GetFlags and GetState gave earlier.
    void RestoreWords(KSRecordBits flags, KSRecordBits state);

    /// Ends every relation of the record, on both sides, and clears the texts that name them.
    virtual void RemoveAllLinks() {}

    /// Leaves the records that refer back to this one; the texts that name them stay. Destroying a record
    /// has the same effect.
    virtual void Unlink() {}

    /// Makes this record the owner of one that it refers to and that has no other home.
    template <class T>
    T& Keep(std::unique_ptr<T> record)
    {
        return static_cast<T&>(KeepRecord(std::move(record)));
    }

    virtual bool IsEmpty() const;
    virtual KSFieldMask GetNullFields() const;

    /// True when a selected field is longer than its limit.
    bool Validate(KSFieldMask mask) const;
    bool ValidateAll() const { return Validate(AllFields); }

    /// The fields that contain `text`, in the same case.
    KSFieldMask Find(std::string_view text) const;

    virtual bool HasName(std::string_view name) const;
    virtual bool HasId(std::int32_t id) const;

    /// `other` is of the same class.
    virtual bool IsSameKey(const KSRecord& other) const;

    /// Lets large lists index the record: the id that HasId tests, or core::HashNoCase of the name that
    /// HasName tests. Records of the same key have the same hash.
    virtual std::optional<std::size_t> KeyHash() const;

    /// Copies the fields, rights and stamp of a record of the same class, but no links or related sets.
    virtual void CopyFrom(const KSRecord& other);
    void CopyBase(const KSRecord& other);

    /// One line of delimited text. Read takes the line's end too; the list's WriteAll writes it.
    virtual void Read(KSDelimitedIStream& in);
    virtual void Write(KSDelimitedOStream& out) const;

    /// Reads or writes the contents of the record's chunk, which is open. Returns the stream's status.
    virtual int Exchange(KSChunkStream& stream);

    /// The fields alone, with no chunk around them. Fields beyond the end of a short chunk stay as they are.
    int ExchangeData(KSChunkStream& stream);

    /// The form of document files and the clipboard. After a load, ask the archive whether it Failed.
    virtual void Serialize(core::Archive& archive);

    virtual const KSLayout& Layout() const;

    /// The texts of which the database gave only the part before a zero character; see KSPartRead. The engine
    /// says so as it reads the record on its own, and CopyFrom copies it with the texts. A record that a list
    /// read, or that was made from values, does not know: PartsKnown is false.
    const std::vector<KSPartRead>& PartsRead() const;
    bool PartsKnown() const { return m_partsKnown; }
    void SetPartsRead(std::vector<KSPartRead> parts);

    /// The start of the chain of everything that refers to this record.
    KSRecordLink* FirstLink() const { return m_firstLink; }

protected:
    /// The chunks that follow DATA.
    virtual void WriteSubChunks(KSChunkStream& stream);
    virtual void ReadSubChunk(KSChunkStream& stream, std::uint32_t tag);
    int ExchangeFields(KSChunkStream& stream, const std::vector<KSField>& fields);

    /// A class that owns other records calls this first in its destructor, so that nobody who hears of
    /// their end can still reach this one.
    void Retire();

private:
    friend class KSKeyNumber;
    friend class KSKeyText;
    friend class KSRecordLink;

    void AnnounceKeyChange();
    KSRecord& KeepRecord(std::unique_ptr<KSRecord> record);
    void SerializeBase(core::Archive& archive);

    KSRecordBits m_state = 0;
    KSRecordBits m_flags = RecordBit::All;
    KSRecordLink* m_firstLink = nullptr;
    std::unique_ptr<KSRecordList> m_kept;
    std::unique_ptr<std::vector<KSPartRead>> m_partsRead; ///< Null for none, as nearly always.
    bool m_partsKnown = false;
};

/// A record whose key is one name, compared ignoring case.
class KSNamedRecord : public KSRecord {
public:
    virtual const KSKeyText& KeyName() const = 0;

    bool HasName(std::string_view name) const override;
    bool IsSameKey(const KSRecord& other) const override;
    std::optional<std::size_t> KeyHash() const override;
};

/// A record whose key is one number.
class KSNumberedRecord : public KSRecord {
public:
    virtual const KSKeyNumber& KeyNumber() const = 0;

    bool HasId(std::int32_t id) const override;
    bool IsSameKey(const KSRecord& other) const override;
    std::optional<std::size_t> KeyHash() const override;
};

/// A new record with the fields of `record`.
template <class T>
std::unique_ptr<T> CopyOf(const T& record)
{
    auto copy = std::make_unique<T>();
    copy->CopyFrom(record);
    return copy;
}
