// Feeds arbitrary bytes to the template reader, and uses whatever it accepts.
#include "desktop/interchange/datafile/datafile.h"
#include "desktop/interchange/datafile/lineformat.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto options = KSTranslateOptions::FromTemplate({reinterpret_cast<const char*>(data), size});
    if (!options)
        return 0;
    if (KSTranslateOptions::FromTemplate(options->ToTemplate()) != options)
        std::abort();
    const auto record = KSMakeRecord(options->Table);
    ReadRecord(options->Description, *options, *record);
    WriteRecord(*record, *options);
    return 0;
}
