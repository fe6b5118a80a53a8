#include "platform/ui/profile.h"

#include "platform/ui/text.h"

#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {
namespace {

/// QSettings keeps the mode of the file that it replaces, so the file is made before it holds anything.
std::filesystem::path PrivateFile()
{
    const std::filesystem::path file = Profile::File();
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (const int descriptor = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600); descriptor >= 0) {
        if (struct stat status; ::fstat(descriptor, &status) == 0 && (status.st_mode & 0077) != 0)
            ::fchmod(descriptor, status.st_mode & 0700);
        ::close(descriptor);
    }
    return file;
}

/// To QSettings a slash or a backslash would begin a subgroup.
QString Name(std::string_view name)
{
    return ToQt(name).replace('%', "%25").replace('/', "%2F").replace('\\', "%5C");
}

} // namespace

Profile::Profile(std::string_view section)
    : m_settings(std::make_unique<QSettings>(ToQt(PrivateFile().native()), QSettings::IniFormat))
{
    m_settings->beginGroup(Name(section));
}

Profile::Profile(Profile&&) noexcept = default;
Profile::~Profile() = default;

std::filesystem::path Profile::File()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::filesystem::path(FromQt(folder)) / "Dravik" / "Korvane.ini";
}

std::filesystem::path Profile::DataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return std::filesystem::path(FromQt(folder)) / "korvane";
}

bool Profile::Has(std::string_view key) const
{
    return m_settings->contains(Name(key));
}

std::string Profile::GetText(std::string_view key, std::string_view missing) const
{
    // A value with commas that someone typed in without quotes arrives as a list.
    const QVariant value = m_settings->value(Name(key));
    return value.isValid() ? FromQt(value.toStringList().join(',')) : std::string(missing);
}

int Profile::GetNumber(std::string_view key, int missing) const
{
    bool isNumber = false;
    const int number = m_settings->value(Name(key)).toInt(&isNumber);
    return isNumber ? number : missing;
}

void Profile::Set(std::string_view key, std::string_view text)
{
    m_settings->setValue(Name(key), ToQt(text));
}

void Profile::Set(std::string_view key, int number)
{
    m_settings->setValue(Name(key), number);
}

void Profile::Remove(std::string_view key)
{
    m_settings->remove(Name(key));
}

bool Profile::Save()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

} // namespace ui
