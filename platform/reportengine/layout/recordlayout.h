// Reports that show their rows: as the lines of a table, or each as a block with fields, texts and
// subreports.
#pragma once

#include "platform/reportengine/layout/pagewriter.h"
#include "platform/reportengine/source/reportfile.h"

namespace reportengine {

/// Throws Failure and odbc::Error.
void LayOutRecords(PageWriter& writer, const ReportFile& report, void* connection);

} // namespace reportengine
