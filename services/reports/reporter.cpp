#include "services/reports/reporter.h"

#include "engine/kordata.h"
#include "platform/core/fileguard.h"
#include "platform/core/installation.h"
#include "platform/core/message.h"
#include "platform/core/scopeexit.h"
#include "records/logoninfo.h"
#include "records/report.h"
#include "services/reports/graph.h"
#include "services/reports/korprint.h"
#include "services/reports/splice.h"

#include <memory>

namespace reports {
namespace {

using reportengine::Error;

constexpr char RefusedSelection[] = "The selection is not a single SQL condition.";

int ShowError(Error error, const std::string& text)
{
    const int code = static_cast<int>(error);
    core::ShowMessage({reportengine::MessageCaption, text + "::" + std::to_string(code)});
    return code;
}

} // namespace

int Reporter::SetDirectory(std::string_view directory)
{
    m_directory = directory;
    std::error_code ignored;
    return std::filesystem::is_directory(m_directory, ignored) ? KRResult::Ok : KRResult::NoDirectory;
}

int Reporter::Logon(const KSLogonInfo& logon)
{
    if (IsLoggedOn())
        return KRResult::Ok;
    const auto engine = EngineBinding::Load();
    if (!engine || !engine->isAvailable() || !logon.connection)
        return KRResult::NoEngine;

    m_engine = engine;
    m_dataSource = logon.DataSource();
    m_connection = logon.connection;
    return KRResult::Ok;
}

void Reporter::Logoff()
{
    m_engine.reset();
    m_connection = nullptr;
}

std::filesystem::path Reporter::FileOf(const KSReport& report) const
{
    const auto directory = m_directory.empty() ? core::DataDirectory() / "reports" : m_directory;
    const auto name = std::filesystem::path(report.FileName).relative_path().lexically_normal();
    // The name comes from the database, and must not lead to the user's other files.
    return name.empty() || *name.begin() == ".." ? std::filesystem::path() : directory / name;
}

int Reporter::Print(const KSReport& report, std::string_view selection, bool toWindow)
{
    m_preview = nullptr;
    if (!IsLoggedOn())
        return KRResult::NoEngine;
    // A copy, since windows work on while a message shows, and one that closes may log off.
    const EngineBinding engine = *m_engine;
    if (!engine.hasPrinter())
        return KRResult::NoPrinter;
    const auto file = FileOf(report);
    // Refused before the engine sees it, with the code of a file that it could not read.
    if (const core::FileRefusal refusal = core::RefusalFor(file); refusal != core::FileRefusal::None) {
        core::TellRefusal({reportengine::MessageCaption, core::RefusalText(refusal, file)});
        return static_cast<int>(Error::BadReportFile);
    }
    if (std::error_code ignored; !std::filesystem::is_regular_file(file, ignored))
        return KRResult::NoReport;

    const char* const filtered = KEFilterSQL(WithDateRange(BareCondition(selection), report).c_str());
    if (!filtered)
        return ShowError(Error::Database, RefusedSelection);
    const std::string condition = filtered;

    const std::unique_ptr<reportengine::Job, decltype(engine.closeJob)> job(
        engine.openJob(file.c_str(), m_connection), engine.closeJob);
    if (report.IsGraph())
        engine.setGraph(job.get(), GraphSettings(report).Get());
    Format(job.get(), condition);

    if (toWindow)
        m_preview = engine.preview(job.get(), report.Name.c_str(), m_parent);
    else
        engine.print(job.get(), report.Name.c_str());

    const Error error = engine.getError(job.get());
    return error == Error::None ? KRResult::Ok : ShowError(error, engine.getErrorText(job.get()));
}

void Reporter::Format(reportengine::Job* job, const std::string& condition) const
{
    m_engine->setDataSourceName(job, m_dataSource.c_str());
    m_engine->setQuery(job, Splice(m_engine->getQuery(job), condition).c_str());

    // The connection is the database engine's; giving up its lock also ends the reading transaction.
    KELock();
    const core::ScopeExit unlock([] { KEUnLock(); });
    m_engine->format(job);
}

} // namespace reports
