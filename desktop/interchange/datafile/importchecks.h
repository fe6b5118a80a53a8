// The recovery rule at work: what becomes of an imported record that names something unknown.
#pragma once

#include "desktop/interchange/datafile/translateoptions.h"
#include "records/configuration.h"

#include <string_view>

/// What the references of imported records are looked up in.
struct KSKnownRecords {
    KSConfiguration& configuration;
    const KSProjectList& projects;
    const KSUserList& users;

    // For KSRecovery::Create. Each adds a record to the list above.
    std::function<KSProject&()> newProject;
    std::function<KSUser&()> newUser;

    /// The most characters that the table's column of that name stores, or NoLimit; without it, no value is
    /// cut.
    std::function<std::size_t(std::string_view column)> limitOf;
};

enum class KSCheckResult { Accept, Reject, Stop };

/// Applies the options' rule to a record of their table, which may change the record or add to what is known.
/// A reference without a value counts as known.
KSCheckResult KSCheckImported(KSRecord& record, const KSTranslateOptions& options,
                              const KSKnownRecords& known);
