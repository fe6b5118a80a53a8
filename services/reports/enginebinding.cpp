#include "services/reports/enginebinding.h"

#include "platform/core/sharedlibrary.h"

namespace reports {

std::optional<EngineBinding> EngineBinding::Load()
{
    const core::SharedLibrary library(reportengine::LibraryFile);
    EngineBinding engine{};
    const bool complete =
        library && library.Bind(engine.isAvailable, "REIsAvailable") &&
        library.Bind(engine.hasPrinter, "REHasPrinter") && library.Bind(engine.openJob, "REOpenJob") &&
        library.Bind(engine.closeJob, "RECloseJob") && library.Bind(engine.getError, "REGetError") &&
        library.Bind(engine.getErrorText, "REGetErrorText") && library.Bind(engine.getQuery, "REGetQuery") &&
        library.Bind(engine.setQuery, "RESetQuery") &&
        library.Bind(engine.setDataSourceName, "RESetDataSourceName") &&
        library.Bind(engine.setGraph, "RESetGraph") && library.Bind(engine.format, "REFormat") &&
        library.Bind(engine.print, "REPrint") && library.Bind(engine.preview, "REPreview");
    return complete ? std::optional(engine) : std::nullopt;
}

} // namespace reports
