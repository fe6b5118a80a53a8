#include "records/base/recordbase.h"

#include "platform/core/archive.h"
#include "platform/core/text.h"
#include "records/base/layout.h"
#include "records/base/recordlist.h"
#include "records/streams/chunkstream.h"
#include "records/streams/delimited.h"

#include <algorithm>
#include <cassert>

namespace {

std::size_t Length(const std::string& text)
{
    return core::CountCharacters(text);
}

std::size_t Length(double)
{
    return 0;
}

bool Contains(const std::string& field, std::string_view text)
{
    return field.find(text) != std::string::npos;
}

bool Contains(double number, std::string_view text)
{
    return Contains(std::to_string(static_cast<std::int64_t>(number)), text);
}

/// The bits of the fields that have one of `uses` and pass `test`.
template <class Test>
KSFieldMask FieldsWhere(const KSLayout& layout, unsigned uses, Test test)
{
    KSFieldMask mask = 0;
    for (const KSFieldInfo& info : layout.fields) {
        if ((info.uses & uses) && test(info.field))
            mask |= info.bit;
    }
    return mask;
}

} // namespace

KSRecord::KSRecord() = default;

KSRecord::~KSRecord()
{
    Retire();
}

void KSRecord::Retire()
{
    KSRecordLink::ReleaseAll(*this);
}

void KSRecord::AnnounceKeyChange()
{
    for (KSRecordLink* link = m_firstLink; link; link = link->Next())
        link->OnKeyChanged();
}

KSRecord& KSRecord::KeepRecord(std::unique_ptr<KSRecord> record)
{
    if (!m_kept)
        m_kept = std::make_unique<KSRecordList>();
    return m_kept->Adopt(std::move(record));
}

const KSLayout& KSRecord::Layout() const
{
    static const KSLayout none;
    return none;
}

const std::vector<KSPartRead>& KSRecord::PartsRead() const
{
    static const std::vector<KSPartRead> none;
    return m_partsRead ? *m_partsRead : none;
}

void KSRecord::SetPartsRead(std::vector<KSPartRead> parts)
{
    m_partsKnown = true;
    if (parts.empty())
        m_partsRead.reset();
    else
        m_partsRead = std::make_unique<std::vector<KSPartRead>>(std::move(parts));
}

void KSRecord::SetFlags(KSRecordBits bits, bool)
{
    m_flags |= bits;
}

void KSRecord::ClearFlags(KSRecordBits bits, bool)
{
    m_flags &= ~bits;
}

void KSRecord::SetState(KSRecordBits bits, bool)
{
    m_state |= bits;
}

void KSRecord::ClearState(KSRecordBits bits, bool)
{
    m_state &= ~bits;
}

void KSRecord::RestoreWords(KSRecordBits flags, KSRecordBits state)
{
    m_flags = flags;
    m_state = state;
}

bool KSRecord::IsEmpty() const
{
    // A class that names no fields for this test is never empty.
    bool tested = false;
    for (const KSFieldInfo& info : Layout().fields) {
        if (!(info.uses & FieldUse::Empty))
            continue;
        if (!info.field.IsNull(*this))
            return false;
        tested = true;
    }
    return tested;
}

KSFieldMask KSRecord::GetNullFields() const
{
    return FieldsWhere(Layout(), FieldUse::Null, [&](const KSField& field) { return field.IsNull(*this); });
}

bool KSRecord::Validate(KSFieldMask mask) const
{
    return std::ranges::any_of(Layout().fields, [&](const KSFieldInfo& info) {
        return (info.bit & mask) && info.limit != NoLimit &&
               info.field.Inspect(*this, [](const auto& value) { return Length(value); }) > info.limit;
    });
}

KSFieldMask KSRecord::Find(std::string_view text) const
{
    return FieldsWhere(Layout(), FieldUse::Find, [&](const KSField& field) {
        return !field.IsNull(*this) &&
               field.Inspect(*this, [&](const auto& value) { return Contains(value, text); });
    });
}

bool KSRecord::HasName(std::string_view) const
{
    return false;
}

bool KSRecord::HasId(std::int32_t) const
{
    return false;
}

bool KSRecord::IsSameKey(const KSRecord&) const
{
    return false;
}

std::optional<std::size_t> KSRecord::KeyHash() const
{
    return std::nullopt;
}

void KSRecord::CopyFrom(const KSRecord& other)
{
    assert(&other.Layout() == &Layout());
    for (const KSFieldInfo& info : Layout().fields)
        info.field.Copy(other, *this);
    CopyBase(other);
}

void KSRecord::CopyBase(const KSRecord& other)
{
    Rights = other.Rights;
    Stamp = other.Stamp;
    SetPartsRead(other.PartsRead());
    m_partsKnown = other.m_partsKnown;
}

void KSRecord::Read(KSDelimitedIStream& in)
{
    // A short line must not take its missing fields from the next record.
    bool lineEnded = false;
    for (const KSField& field : Layout().line) {
        if (lineEnded) {
            field.SetNull(*this);
        } else {
            field.Modify(*this, [&](auto& value) { in >> value; });
            lineEnded = in.AtLineStart();
        }
    }
    in.FinishLine();
}

void KSRecord::Write(KSDelimitedOStream& out) const
{
    for (const KSField& field : Layout().line)
        field.Inspect(*this, [&](const auto& value) { out << value; });
}

int KSRecord::Exchange(KSChunkStream& stream)
{
    if (stream.IsReading()) {
        return stream.ReadChunks([&](KSTag tag) {
            if (tag == ChunkTag::Data)
                ExchangeData(stream);
            else
                ReadSubChunk(stream, tag);
        });
    }
    stream.WriteChunk(ChunkTag::Data, [&] { ExchangeData(stream); });
    WriteSubChunks(stream);
    return stream.GetStatus();
}

void KSRecord::WriteSubChunks(KSChunkStream&) {}

void KSRecord::ReadSubChunk(KSChunkStream&, KSTag) {}

int KSRecord::ExchangeData(KSChunkStream& stream)
{
    return ExchangeFields(stream, Layout().chunk);
}

int KSRecord::ExchangeFields(KSChunkStream& stream, const KSFieldOrder& fields)
{
    int result = KSResult::Ok;
    for (auto field = fields.begin(); field != fields.end() && result == KSResult::Ok; ++field)
        field->Modify(*this, [&](auto& value) { result = stream.Exchange(value); });
    return stream.GetStatus();
}

void KSRecord::Serialize(core::Archive& archive)
{
    const KSLayout& layout = Layout();
    const bool baseLast = archive.IsLoading() && archive.Schema() < 1 && layout.archiveHasSchemas;
    if (!baseLast)
        SerializeBase(archive);
    for (const KSField& field : layout.archive)
        field.Modify(*this, [&](auto& value) { archive.Exchange(value); });
    if (baseLast)
        SerializeBase(archive);
}

void KSRecord::SerializeBase(core::Archive& archive)
{
    archive.Exchange(m_state);
    archive.Exchange(m_flags);
    archive.Exchange(Rights);
    archive.Exchange(Stamp);
}

bool KSNamedRecord::HasName(std::string_view name) const
{
    return core::EqualNoCase(KeyName(), name);
}

bool KSNamedRecord::IsSameKey(const KSRecord& other) const
{
    return other.HasName(KeyName());
}

std::optional<std::size_t> KSNamedRecord::KeyHash() const
{
    return core::HashNoCase(KeyName());
}

bool KSNumberedRecord::HasId(std::int32_t id) const
{
    return KeyNumber() == id;
}

bool KSNumberedRecord::IsSameKey(const KSRecord& other) const
{
    return other.HasId(KeyNumber());
}

std::optional<std::size_t> KSNumberedRecord::KeyHash() const
{
    return static_cast<std::uint32_t>(KeyNumber());
}
