// An import or an export from the moment that its options and its file are settled.
#pragma once

#include "desktop/interchange/datafile/translateoptions.h"

#include <filesystem>

class KSRecordList;

/// Reads the file into the cache and lists its records in `imported`; asks about those that exist already,
/// and reports what was skipped. False when the file could not be read, or the run stopped before the first
/// record.
bool KSRunImport(const std::filesystem::path& file, const KSTranslateOptions& options,
                 KSRecordList& imported);

/// False when the file could not be written, which has been reported.
bool KSRunExport(const std::filesystem::path& file, const KSTranslateOptions& options,
                 const KSRecordList& records);
