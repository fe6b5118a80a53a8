// Reading and writing a whole data file.
#pragma once

#include "desktop/interchange/datafile/importchecks.h"
#include "platform/core/fileguard.h"

#include <filesystem>
#include <memory>

/// Hears how many of the file's bytes, or of the list's records, are done.
using KSTransferProgress = std::function<void(std::size_t done, std::size_t total)>;

/// A record of the table's class, as it is where a file has no column for it.
std::unique_ptr<KSRecord> KSMakeRecord(KSDataTable table);

/// A value of the file that its column could not hold, and that was cut to fit.
struct KSCutValue {
    std::size_t line;
    std::string column;
    std::size_t limit;
};

struct KSImportReport {
    std::size_t malformed = 0;   ///< Lines that are no record, such as those that are too short.
    std::size_t rejected = 0;    ///< Lines that KSRecovery::Reject has kept out.
    std::size_t stoppedAt = 0;   ///< The number of the line at which KSRecovery::Fail stopped, or 0.
    std::vector<KSCutValue> cut; ///< In the order of the file.

    /// Where the malformed and the rejected lines go; empty when the options name no file.
    std::filesystem::path rejectFile;
    bool rejectsLost = false;                                  ///< That file could not be written.
    core::FileRefusal rejectRefusal = core::FileRefusal::None; ///< Why it was not even opened.
};

/// Hands `take` each record that passes the checks. Nothing when the file cannot be read. A reject file with
/// a relative name lies beside the data file.
std::optional<KSImportReport> KSReadDataFile(const std::filesystem::path& path,
                                             const KSTranslateOptions& options, const KSKnownRecords& known,
                                             const std::function<void(std::unique_ptr<KSRecord>)>& take,
                                             const KSTransferProgress& progress);

struct KSExportReport {
    std::size_t unreadable = 0; ///< Records that will not read back as they were written.
};

/// Nothing when the file cannot be written; an older one is then as it was. Only its owner may read a file of
/// users, which holds their passwords.
std::optional<KSExportReport> KSWriteDataFile(const std::filesystem::path& path,
                                              const KSTranslateOptions& options, const KSRecordList& records,
                                              const KSTransferProgress& progress);
