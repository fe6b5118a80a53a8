// Listing ODBC data sources and making new ones for Korvane. Nothing here overwrites a database.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace datasource {

/// What every function here throws; what() is a sentence for the user.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The first user of a new database.
struct Administrator {
    std::string userId;
    std::string password;
};

/// The names of the user's and the system's data sources; none when ODBC cannot be reached.
std::vector<std::string> List();

/// Makes the SQLite database `file`, fills it, and registers it as the user's data source `name`.
/// A failure leaves neither.
void Create(const std::string& name, const std::filesystem::path& file, const Administrator& administrator);

/// Puts the tables and their starting rows into the empty database of an existing data source, in one
/// transaction. It connects as the administrator.
void Fill(const std::string& name, const Administrator& administrator);

} // namespace datasource
