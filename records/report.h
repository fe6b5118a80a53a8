// The definition of a report or graph: which file prints it, and what it is a report of.
#pragma once

#include "records/lists.h"

/// The entity codes of reports, saved queries and the print and export dialogs.
namespace ReportEntity {
inline constexpr std::int32_t Accounts = 2;
inline constexpr std::int32_t Contacts = 3;
inline constexpr std::int32_t Incidents = 4;
inline constexpr std::int32_t Projects = 5;
inline constexpr std::int32_t Groups = 6;
inline constexpr std::int32_t Users = 7;
} // namespace ReportEntity

namespace ReportFormat {
inline constexpr std::int32_t BulletList = 1;
inline constexpr std::int32_t Verbose = 4;
} // namespace ReportFormat

namespace ReportChart {
enum : std::int32_t {
    SideBySide,
    Stacked,
    Percent,
    Bars3D,
    SideBySide3D,
    Stacked3D,
    Percent3D,
    Pie,
    Pies,
    ProportionalPies,
    Line,
    Area,
};
} // namespace ReportChart

namespace ReportPeriod {
inline constexpr std::int32_t Daily = 0;
inline constexpr std::int32_t Weekly = 1;
inline constexpr std::int32_t Monthly = 2;
inline constexpr std::int32_t Quarterly = 3;
inline constexpr std::int32_t Yearly = 4;
} // namespace ReportPeriod

/// Which date a graph's range applies to.
namespace ReportDate {
inline constexpr std::int32_t HistoryChange = 0;
inline constexpr std::int32_t IncidentStart = 1;
} // namespace ReportDate

class KSReport : public KSRecord {
public:
    static constexpr std::size_t NameLimit = 32;
    static constexpr std::size_t FileNameLimit = 255;

    /// With arguments, a probe for KSReportList::Find.
    explicit KSReport(std::int32_t entity = 0, std::int32_t format = 0) : Entity(entity), Format(format) {}

    std::string FileName;
    std::string Name;
    std::string Description;

    /// The name under which the engine last read or wrote the row; a modify renames that one.
    std::string SavedName;
    const std::string& RowName() const { return IsStored() && !SavedName.empty() ? SavedName : Name; }

    // The five key numbers.
    std::int32_t Entity;
    std::int32_t Format;
    std::int32_t ChartType = ReportChart::SideBySide;
    std::int32_t Period = ReportPeriod::Daily;
    std::int32_t Graph = 0; ///< 0 for a plain report; each graph has a number of its own, up to 255.

    std::int32_t DateChoice = ReportDate::HistoryChange;

    // Chosen for one print of a graph; the database does not keep them.
    std::string Filter;
    KSTime FromDate = 0; ///< 0 for no range.
    KSTime ToDate = 0;
    std::int32_t GraphOptions = 1;

    bool IsGraph() const { return Graph != 0; }

    /// The key numbers and the date choice as the one number of the Type column. From the lowest
    /// hexadecimal digit up: Entity, Format, ChartType, Period, DateChoice, and two digits for Graph.
    std::int32_t PackType() const;
    void UnpackType(std::int32_t type);

    const KSLayout& Layout() const override;
    bool HasName(std::string_view name) const override;
    bool IsSameKey(const KSRecord& other) const override;

    /// The key numbers of a line have 16 bits.
    void Write(KSDelimitedOStream& out) const override;

    /// A file that ends after the record base leaves the fields as they are.
    void Serialize(core::Archive& archive) override;
};
