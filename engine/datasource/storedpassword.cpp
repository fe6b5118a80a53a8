#include "engine/datasource/storedpassword.h"

#include "platform/core/text.h"

#include <charconv>
#include <utility>

namespace datasource {
namespace {

constexpr int StartOffset = 7;
constexpr int Step = 3;

} // namespace

std::string ScramblePassword(std::string_view password)
{
    std::string stored;
    int offset = StartOffset;
    for (const char byte : password)
        stored +=
            core::Format("%02x", static_cast<unsigned char>(byte + std::exchange(offset, offset + Step)));
    return stored;
}

std::string UnscramblePassword(std::string_view stored)
{
    std::string password;
    int offset = StartOffset;
    for (std::size_t at = 0; at < stored.size(); at += 2) {
        const std::string_view digits = stored.substr(at, 2);
        unsigned char byte = 0;
        if (std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() != 2)
            return std::string(stored);
        password += static_cast<char>(byte - std::exchange(offset, offset + Step));
    }
    return password;
}

} // namespace datasource
