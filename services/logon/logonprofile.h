// What the profile remembers about logging on. The logon library and the desktop settings share it.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view KSApplicationSection = "Application";

/// The administrator's programs remember a user of their own.
enum class KSLogonRole { User, Administrator };

struct KSLastLogon {
    static KSLastLogon Read(KSLogonRole role);

    /// An empty value leaves the remembered one. False when the profile cannot be written.
    bool Write(KSLogonRole role) const;

    std::string Datasource;
    std::string UserID;
};

/// One database account that makes the connection for every user. Its password is stored scrambled.
struct KSSystemLogon {
    static constexpr int Use = 0x1;

    static KSSystemLogon Read();
    void Write() const;

    int Options = 0;
    std::string UserID;
    std::string Password;
};
