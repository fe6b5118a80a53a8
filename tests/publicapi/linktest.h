// The fixture of the C interface's tests, and buffers for its structures.
#pragma once

#include "publicapi/korlink.h"
#include "tests/support/database/databasetest.h"
#include "tests/support/environmentvariable.h"

#include <gmock/gmock.h>

#include <cstring>
#include <list>

class LinkTest : public DatabaseTest {
protected:
    static constexpr std::int16_t Capacity = 200;

    ~LinkTest() override
    {
        KIFreeResults();
        KILogoff();
    }

    /// Points a structure's text and capacity at a new buffer, exactly that large, that holds `text`.
    void Give(char*& buffer, std::int16_t& capacity, const std::string& text = {},
              std::int16_t size = Capacity)
    {
        buffer = m_buffers.emplace_back(size).data();
        capacity = size;
        std::strcpy(buffer, text.c_str());
    }

    /// A text without a capacity.
    char* Text(const std::string& text)
    {
        return m_buffers.emplace_back(text.c_str(), text.c_str() + text.size() + 1).data();
    }

    KILogonInfo LogonInfo(const char* user, const char* password, int flags)
    {
        KILogonInfo info{.Flags = flags};
        Give(info.DataSource, info.DataSourceCapacity, database.Name());
        Give(info.UserID, info.UserIDCapacity, user);
        Give(info.Password, info.PasswordCapacity, password);
        return info;
    }

    int LogOn(const char* user = TestDatabase::Administrator)
    {
        KILogonInfo info = LogonInfo(user, TestDatabase::Password, KI_LOGON_QUIET | KI_LOGON_KEEP_CONNECTION);
        return KILogon(&info);
    }

private:
    std::list<std::vector<char>> m_buffers;
    const EnvironmentVariable m_noDisplay[3] = {
        {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}};
};
