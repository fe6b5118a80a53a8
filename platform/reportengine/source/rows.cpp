#include "platform/reportengine/source/rows.h"

#include "platform/core/text.h"
#include "platform/reportengine/failure.h"

namespace reportengine {

std::size_t Rows::ColumnIndex(std::string_view name) const
{
    for (std::size_t index = 0; index < columnNames.size(); ++index) {
        if (core::EqualNoCase(columnNames[index], name))
            return index;
    }
    throw Failure(Error::BadReportFile, "The report's query has no column '" + std::string(name) + "'.");
}

} // namespace reportengine
