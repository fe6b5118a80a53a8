// What a graph's definition means to the report engine.
#pragma once

#include "services/reports/engineinterface.h"

#include <string>
#include <string_view>

class KSReport;

namespace reports {

/// The condition, narrowed to the dates of a graph that has both.
std::string WithDateRange(std::string_view condition, const KSReport& report);

/// The engine's settings together with the texts that they point to.
class GraphSettings {
public:
    explicit GraphSettings(const KSReport& report);
    GraphSettings(const GraphSettings&) = delete;

    const reportengine::GraphSettings* Get() const { return &m_settings; }

private:
    std::string m_title;
    std::string m_subtitle;
    std::string m_dateRange;
    reportengine::GraphSettings m_settings;
};

} // namespace reports
