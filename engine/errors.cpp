#include "engine/errors.h"

#include "engine/failure.h"
#include "engine/sqlfilter.h"
#include "engine/texts.h"
#include "platform/core/text.h"

namespace {

constexpr std::size_t LongestShownName = 63;

std::string ShownName(const std::string& name)
{
    return std::string(core::LeftCharacters(name, LongestShownName));
}

int Ask(const KEErrorInfo& error)
{
    if (error.SqlState == KESqlState::NoTable)
        return KEResult::NoTable;
    const std::string text =
        error.IsEnginesOwn()
            ? error.Message
            : core::Format(KEText::ErrorLayout, ShownName(error.SecondName).c_str(),
                           ShownName(error.DataSource).c_str(), error.SqlState.c_str(),
                           error.Message.empty() ? KEText::UnknownError : error.Message.c_str());
    // A refusal has failed already: there is nothing to go on with.
    const auto buttons = error.SqlState == KESqlState::Refused ? core::Buttons::Ok : core::Buttons::OkCancel;
    const auto answer = core::ShowMessage({KEText::Caption, text, buttons, error.Window});
    return answer == core::Answer::Ok ? KEResult::Ok : KEResult::Failed;
}

} // namespace

int KEErrorReporter::Report(const odbc::Diagnostics& diagnostics, bool writing) const
{
    for (const odbc::Diagnostic& diagnostic : diagnostics) {
        if (quiet)
            return KEResult::Failed;
        const std::string state = PortableState(diagnostic);
        const bool busy = state == KESqlState::Busy;
        const bool tooManyFiles = state == KESqlState::TooManyFiles;
        KEErrorInfo error{.Window = ownerWindow,
                          .Message = tooManyFiles ? KEText::TooManyFiles
                                     : !busy      ? diagnostic.message
                                     : writing    ? KEText::Busy
                                                  : KEText::BusyReading,
                          .SecondText = busy || tooManyFiles ? diagnostic.message : std::string(),
                          .DataSource = dataSource,
                          .SecondName = user,
                          .SqlState = state,
                          .NativeCode = diagnostic.nativeCode,
                          .OwnWords = diagnostic.ownWords || busy || tooManyFiles};
        const KEMessageHandler installed = handler;
        if (const int result = installed ? installed(&error) : Ask(error))
            return result;
    }
    return KEResult::Ok;
}

void KEErrorReporter::Tell(const char* state, const std::string& note) const
{
    Report({{state, note}});
}

int KEErrorReporter::Refuse(int result, const std::string& reason) const
{
    const KEMessageHandler installed = handler;
    const int answer = Report({{KESqlState::Refused, reason}});
    // Quiet, or the engine's own box, which names no result.
    return installed && !quiet && answer != KEResult::Ok ? answer : result;
}
