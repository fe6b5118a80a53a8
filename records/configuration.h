// The database's Defaults row, with the lookup lists and custom-field definitions, which it owns.
#pragma once

#include "records/customdefinition.h"
#include "records/parameter.h"

#include <array>

namespace ParameterKind {
inline constexpr int ContactType = 0;
inline constexpr int RelationType = 1;
inline constexpr int Category = 2;
inline constexpr int Priority = 3;
inline constexpr int Severity = 4;
inline constexpr int Status = 5;
inline constexpr int OperatingSystem = 6;
inline constexpr int Network = 7;
inline constexpr int FirstHardware = 8;
inline constexpr int StoredCount = 6; ///< The kinds that the engine reads and writes with the configuration.
inline constexpr int Count = 26;
} // namespace ParameterKind

class KSConfiguration : public KSRecord {
public:
    /// The last four are set when one of their lists is empty.
    struct Field {
        static constexpr KSFieldMask ConfigurationID = 0x1;
        static constexpr KSFieldMask AdministratorID = 0x2;
        static constexpr KSFieldMask ContactTypes = 0x8;
        static constexpr KSFieldMask IncidentLists = 0x10;
        static constexpr KSFieldMask RelationTypes = 0x20;
        static constexpr KSFieldMask HardwareLists = 0x40;
    };

    /// The bit, in the flag and state words, of the list of a kind below ParameterKind::StoredCount: the
    /// bits after the one of the record's own row.
    static constexpr KSRecordBits ListPart(int kind) { return RecordBit::Row << (kind + 1); }

    ~KSConfiguration() override { Retire(); }

    std::int32_t ConfigurationID = NullInt;
    std::int32_t NextIncidentID = 0;
    std::int32_t NextContactID = 0;
    std::int32_t NextStamp = 0;
    std::int32_t ArchivePeriod = NullInt;
    std::string AdministratorID;

    /// The list of a ParameterKind, empty when the kind has no values; null for a number that is no kind.
    KSParameterList* GetParameters(int kind);
    const KSParameterList* GetParameters(int kind) const;

    // Both leave the list in name order, and throw for a number that is no kind. AddParameters takes the
    // values over from the list that owns them.
    KSParameter& AddParameter(int kind, std::unique_ptr<KSParameter> parameter);
    void AddParameters(int kind, const KSParameterList& parameters);

    KSCustomDefinitionList& GetCustomDefinitions() { return m_customDefinitions; }
    const KSCustomDefinitionList& GetCustomDefinitions() const { return m_customDefinitions; }

    const KSLayout& Layout() const override;
    KSFieldMask GetNullFields() const override;
    bool IsSameKey(const KSRecord& other) const override;

    /// Replaces the lists and definitions with copies as well.
    void CopyFrom(const KSRecord& other) override;

    /// A line with the id; then for each kind a line for each value, and a blank one.
    void Read(KSDelimitedIStream& in) override;
    void Write(KSDelimitedOStream& out) const override;

private:
    bool LacksValues(int firstKind, int lastKind) const;
    KSParameterList& ParametersOf(int kind) { return m_parameters.at(static_cast<std::size_t>(kind)); }
    void WriteSubChunks(KSChunkStream& stream) override;
    void ReadSubChunk(KSChunkStream& stream, std::uint32_t tag) override;

    std::array<KSParameterList, ParameterKind::Count> m_parameters;
    KSCustomDefinitionList m_customDefinitions;
};
