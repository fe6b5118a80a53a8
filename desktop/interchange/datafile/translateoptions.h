// What decides how records become the lines of a data file and back, and its stored form, the template.
#pragma once

#include "desktop/interchange/datafile/columns.h"
#include "records/util/datetime.h"

#include <optional>

namespace core {
class Archive;
}

/// What an import does about a status, project, user or the like that is not known. Templates store these
/// numbers; any other one acts as None.
enum class KSRecovery : std::int16_t {
    None,    ///< Takes it as it is.
    Reject,  ///< Puts the line into the reject file.
    Create,  ///< Creates what is missing. Only a template can ask for this.
    Fail,    ///< Stops.
    Default, ///< Puts the default in its place, and in that of every missing value.
};

struct KSTranslateOptions {
    std::string Name;
    std::string Description;
    std::string NullText = "NULL"; ///< Stands for a missing value.
    std::string DefaultProject;
    std::string DefaultVersion;
    std::string DefaultAccount;
    std::string DefaultStatus;
    std::string DefaultSeverity;
    std::string DefaultCategory;
    std::string DefaultContactType;
    std::string DefaultPriority;
    std::string DefaultUser;
    std::string RejectFile;
    KSTime DefaultDate = KSDateTime::Now();
    char QuoteChar = '"';
    char Separator = ',';
    KSRecovery Recovery = KSRecovery::None;
    KSDataTable Table = KSDataTable::Account;
    std::vector<KSColumnIndex> FieldOrder; ///< The table's column for each column of the file.

    bool operator==(const KSTranslateOptions&) const = default;

    /// An empty order becomes every column of the table.
    void CompleteFieldOrder();

    /// A load fails at a table or a column that does not exist.
    void Serialize(core::Archive& archive);

    /// The bytes of a template file.
    std::string ToTemplate() const;
    static std::optional<KSTranslateOptions> FromTemplate(std::string_view bytes);
};
