// What the programs remember for one user between runs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class QSettings;

namespace ui {

/// One section of the profile, an INI file that only its owner can read. Needs no Qt application.
/// What is set reaches the file at Save, or when the object is destroyed.
class Profile {
public:
    explicit Profile(std::string_view section);
    Profile(Profile&&) noexcept;
    ~Profile();

    /// Dravik/Korvane.ini in the user's configuration folder.
    static std::filesystem::path File();

    /// Where the user's own databases, attachments and queries go unless they choose otherwise.
    static std::filesystem::path DataFolder();

    bool Has(std::string_view key) const;
    std::string GetText(std::string_view key, std::string_view missing = {}) const;
    int GetNumber(std::string_view key, int missing) const;

    void Set(std::string_view key, std::string_view text);
    void Set(std::string_view key, int number);
    void Remove(std::string_view key);

    /// False when the file could not be written.
    bool Save();

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace ui
