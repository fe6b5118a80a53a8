// The logon block that a program fills and hands to the logon library, the engine and the services.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

using KSLogonFlags = std::uint32_t;
namespace LogonFlag {
inline constexpr KSLogonFlags KeepSession = 0x1;   ///< Stay connected, and return the connection.
inline constexpr KSLogonFlags DriverPrompt = 0x2;  ///< The driver may ask for what is missing.
inline constexpr KSLogonFlags SystemAccount = 0x4; ///< Connect as the system user; check the user's password.
inline constexpr KSLogonFlags Quiet = 0x8;         ///< No messages.
inline constexpr KSLogonFlags Administrator = 0x10; ///< Only the administrator may log on.
} // namespace LogonFlag

/// The caller owns the buffers. A capacity counts bytes with the terminator; with 0 or less there is no
/// buffer, and the field is neither read nor written.
struct KSLogonInfo {
    char* dataSource = nullptr;
    char* userId = nullptr;
    char* password = nullptr;
    char* systemUserId = nullptr;
    char* systemPassword = nullptr;
    std::int16_t dataSourceCapacity = 0;
    std::int16_t userIdCapacity = 0;
    std::int16_t passwordCapacity = 0;
    std::int16_t systemUserIdCapacity = 0;
    std::int16_t systemPasswordCapacity = 0;
    void* connection = nullptr; ///< The ODBC connection; the engine sets it for KeepSession.
    KSLogonFlags flags = 0;
    void* ownerWindow = nullptr;

    std::string_view DataSource() const;
    std::string_view UserId() const;
    std::string_view Password() const;
    std::string_view SystemUserId() const;
    std::string_view SystemPassword() const;

    // Each keeps as many whole characters as the buffer holds.
    void SetDataSource(std::string_view text);
    void SetUserId(std::string_view text);
    void SetPassword(std::string_view text);
    void SetSystemUserId(std::string_view text);
    void SetSystemPassword(std::string_view text);

    /// Takes over the other block's values and keeps its own buffers.
    void CopyFrom(const KSLogonInfo& other);
};

/// A logon block that brings its own buffers, large enough for any valid name or password.
class KSLogonBlock : public KSLogonInfo {
public:
    explicit KSLogonBlock(std::string_view source = {}, std::string_view user = {},
                          std::string_view secret = {}, KSLogonFlags logonFlags = 0);
    explicit KSLogonBlock(const KSLogonInfo& other);
    KSLogonBlock(const KSLogonBlock& other) : KSLogonBlock(static_cast<const KSLogonInfo&>(other)) {}
    KSLogonBlock& operator=(const KSLogonInfo& other);
    KSLogonBlock& operator=(const KSLogonBlock& other)
    {
        return *this = static_cast<const KSLogonInfo&>(other);
    }

private:
    static constexpr std::int16_t Capacity = 1024;

    std::array<std::array<char, Capacity>, 5> m_buffers{};
};
