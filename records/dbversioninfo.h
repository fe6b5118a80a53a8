#pragma once

#include <cstdint>
#include <string>

/// What the engine's version query tells about the data source, its driver and its database.
struct KSDBVersionInfo {
    std::string DataSourceName;
    std::string OdbcVersion;
    std::string DriverName;
    std::string DriverOdbcVersion;
    std::string DriverVersion;
    std::string DbmsName;
    std::string DbmsVersion;
    std::string DatabaseName;
    std::string ServerName;
    std::int16_t ApiConformance = 0;
    std::int16_t SagCliConformance = 0;
};
