// The entry points of the report engine, which is loaded at run time.
#pragma once

#include "services/reports/engineinterface.h"

#include <optional>

namespace reports {

struct EngineBinding {
    /// Nothing when the library, or any of its entry points, is missing.
    static std::optional<EngineBinding> Load();

    decltype(REIsAvailable)* isAvailable;
    decltype(REHasPrinter)* hasPrinter;
    decltype(REOpenJob)* openJob;
    decltype(RECloseJob)* closeJob;
    decltype(REGetError)* getError;
    decltype(REGetErrorText)* getErrorText;
    decltype(REGetQuery)* getQuery;
    decltype(RESetQuery)* setQuery;
    decltype(RESetDataSourceName)* setDataSourceName;
    decltype(RESetGraph)* setGraph;
    decltype(REFormat)* format;
    decltype(REPrint)* print;
    decltype(REPreview)* preview;
};

} // namespace reports
