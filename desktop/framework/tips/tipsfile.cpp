#include "desktop/framework/tips/tipsfile.h"

#include "platform/core/files.h"
#include "platform/ui/profile.h"
#include "platform/ui/text.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace {

std::string TimeStampOf(const std::filesystem::path& file)
{
    return ui::FromQt(QFileInfo(file).lastModified().toString(Qt::TextDate));
}

bool IsTip(std::string_view line)
{
    return line.find_first_not_of(" \t\r\n;") == 0;
}

} // namespace

KSTipsFile::KSTipsFile(const std::filesystem::path& file, std::string_view keyPrefix)
    : m_text(core::ReadFile(file)), m_positionKey(std::string(keyPrefix) + "FilePos")
{
    if (!m_text)
        return;
    ui::Profile profile(KSTipSection);
    const std::string stampKey = std::string(keyPrefix) + "TimeStamp";
    const std::string stamp = TimeStampOf(file);
    if (profile.GetText(stampKey) == stamp)
        m_position = static_cast<std::size_t>(std::max(profile.GetNumber(m_positionKey, 0), 0));
    else
        profile.Set(stampKey, stamp);
}

std::string KSTipsFile::NextTip()
{
    if (!m_text)
        return {};
    for (std::size_t searched = 0; searched < m_text->size();) {
        const std::string_view line = NextLine();
        searched += line.size();
        if (IsTip(line)) {
            ui::Profile(KSTipSection).Set(m_positionKey, static_cast<int>(m_position));
            return std::string(line.substr(0, line.find_first_of("\r\n")));
        }
    }
    return {};
}

std::string_view KSTipsFile::NextLine()
{
    if (m_position >= m_text->size())
        m_position = 0;
    const std::string_view rest = std::string_view(*m_text).substr(m_position);
    const std::string_view line = rest.substr(0, std::min(rest.find('\n'), rest.size()) + 1);
    m_position += line.size();
    return line;
}
