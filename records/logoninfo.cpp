#include "records/logoninfo.h"

#include "platform/core/text.h"

#include <cstring>

namespace {

std::string_view TextIn(const char* buffer, std::int16_t capacity)
{
    if (!buffer || capacity <= 0)
        return {};
    return {buffer, strnlen(buffer, static_cast<std::size_t>(capacity))};
}

} // namespace

std::string_view KSLogonInfo::DataSource() const
{
    return TextIn(dataSource, dataSourceCapacity);
}

std::string_view KSLogonInfo::UserId() const
{
    return TextIn(userId, userIdCapacity);
}

std::string_view KSLogonInfo::Password() const
{
    return TextIn(password, passwordCapacity);
}

std::string_view KSLogonInfo::SystemUserId() const
{
    return TextIn(systemUserId, systemUserIdCapacity);
}

std::string_view KSLogonInfo::SystemPassword() const
{
    return TextIn(systemPassword, systemPasswordCapacity);
}

void KSLogonInfo::SetDataSource(std::string_view text)
{
    core::CopyToBuffer(text, dataSource, dataSourceCapacity);
}

void KSLogonInfo::SetUserId(std::string_view text)
{
    core::CopyToBuffer(text, userId, userIdCapacity);
}

void KSLogonInfo::SetPassword(std::string_view text)
{
    core::CopyToBuffer(text, password, passwordCapacity);
}

void KSLogonInfo::SetSystemUserId(std::string_view text)
{
    core::CopyToBuffer(text, systemUserId, systemUserIdCapacity);
}

void KSLogonInfo::SetSystemPassword(std::string_view text)
{
    core::CopyToBuffer(text, systemPassword, systemPasswordCapacity);
}

void KSLogonInfo::CopyFrom(const KSLogonInfo& other)
{
    SetDataSource(other.DataSource());
    SetUserId(other.UserId());
    SetPassword(other.Password());
    SetSystemUserId(other.SystemUserId());
    SetSystemPassword(other.SystemPassword());
    connection = other.connection;
    flags = other.flags;
    ownerWindow = other.ownerWindow;
}

KSLogonBlock::KSLogonBlock(std::string_view source, std::string_view user, std::string_view secret,
                           KSLogonFlags logonFlags)
{
    dataSource = m_buffers[0].data();
    userId = m_buffers[1].data();
    password = m_buffers[2].data();
    systemUserId = m_buffers[3].data();
    systemPassword = m_buffers[4].data();
    dataSourceCapacity = userIdCapacity = passwordCapacity = Capacity;
    systemUserIdCapacity = systemPasswordCapacity = Capacity;

    SetDataSource(source);
    SetUserId(user);
    SetPassword(secret);
    flags = logonFlags;
}

KSLogonBlock::KSLogonBlock(const KSLogonInfo& other) : KSLogonBlock()
{
    *this = other;
}

KSLogonBlock& KSLogonBlock::operator=(const KSLogonInfo& other)
{
    CopyFrom(other);
    return *this;
}
