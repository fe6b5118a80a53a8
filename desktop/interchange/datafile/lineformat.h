// One record as one line of a data file.
//
// Texts and dates stand between quotes, numbers without; a missing value is the null text. Nothing is
// escaped: a quote inside a text is told from the closing one by what follows it, which does not always work.
// Lines end in CR LF, and so do the lines within a text.
#pragma once

#include "desktop/interchange/datafile/translateoptions.h"

/// Takes the next line off `rest`, with its line end. A line end between quotes does not end the line.
std::string_view ReadLine(std::string_view& rest, char quote);

/// Whether the line is only white space that separates nothing.
bool IsBlankLine(std::string_view line, const KSTranslateOptions& options);

/// Fills a record of the options' table from a line; surplus fields are ignored. False for a line that has
/// too few fields, and for one that a stray quote has joined to the next.
bool ReadRecord(std::string_view line, const KSTranslateOptions& options, KSRecord& record);

struct KSWrittenLine {
    std::string text; ///< With its line end.
    bool readsBack;   ///< False when reading it would not give the record's values.
};

KSWrittenLine WriteRecord(const KSRecord& record, const KSTranslateOptions& options);
