// The report library's one working object: the logon, the settings and the running of a job.
#pragma once

#include "services/reports/enginebinding.h"

#include <filesystem>
#include <string>
#include <string_view>

class KSReport;
struct KSLogonInfo;

namespace reports {

/// The results are those of KRResult.
class Reporter {
public:
    int SetDirectory(std::string_view directory);
    void SetParent(void* window) { m_parent = window; }
    void* PreviewWindow() const { return m_preview; }

    int Logon(const KSLogonInfo& logon);
    void Logoff();
    bool IsLoggedOn() const { return m_engine.has_value(); }

    /// `selection` is a condition in the database engine's notation, or empty.
    int Print(const KSReport& report, std::string_view selection, bool toWindow);

private:
    std::filesystem::path FileOf(const KSReport& report) const;
    void Format(reportengine::Job* job, const std::string& condition) const;

    std::filesystem::path m_directory;
    void* m_parent = nullptr;
    void* m_preview = nullptr;

    std::optional<EngineBinding> m_engine;
    std::string m_dataSource;
    void* m_connection = nullptr;
};

} // namespace reports
