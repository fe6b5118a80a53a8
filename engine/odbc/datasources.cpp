#include "engine/odbc/datasources.h"

#include "engine/odbc/handle.h"
#include "platform/core/text.h"

#include <algorithm>
#include <array>

namespace odbc {

std::vector<std::string> DataSources()
{
    const Handle environment(SQL_HANDLE_ENV, nullptr);
    environment.Check(
        SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0));
    std::vector<std::string> names;
    std::array<char, 256> name{};
    while (SQL_SUCCEEDED(SQLDataSources(environment, SQL_FETCH_NEXT, reinterpret_cast<SQLCHAR*>(name.data()),
                                        name.size(), nullptr, nullptr, 0, nullptr))) {
        if (std::ranges::find(names, name.data()) == names.end())
            names.emplace_back(name.data());
    }
    return names;
}

bool CarriesDataSourceName(std::string_view name)
{
    return name.find(';') == std::string::npos && !name.starts_with('{') && core::Trim(name) == name;
}

} // namespace odbc
