#include "platform/mailer/arguments.h"

#include "platform/core/fileguard.h"
#include "platform/core/text.h"

#include <algorithm>
#include <cstdlib>

#include <unistd.h>

namespace fs = std::filesystem;

namespace mailer {
namespace {

// The composer gets the whole message as one argument, and Linux allows an argument 128 KiB.
constexpr std::size_t MaxAddressBytes = 128 * 1024 - 1024;

// For some composers xdg-email joins recipients, and files, into a quoted list without escaping them.
constexpr std::string_view ListSyntax = ",\\\"";

bool BreaksList(unsigned char c)
{
    return c < ' ' || ListSyntax.find(static_cast<char>(c)) != std::string_view::npos;
}

bool BreaksAddress(char c)
{
    return BreaksList(c) || std::string_view("<>();:").find(c) != std::string_view::npos;
}

std::string PercentEncoded(std::string_view text)
{
    constexpr std::string_view Unreserved =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._@";
    std::string encoded;
    for (const char c : text) {
        if (Unreserved.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += core::Format("%%%02X", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string WithLineEnds(std::string_view text, std::string_view lineEnd)
{
    std::string result;
    for (const char c : text) {
        if (c == '\n')
            result += lineEnd;
        else if (c != '\r')
            result += c;
    }
    return result;
}

/// "Name <address>", or empty when the address is not a single plain one.
std::string Mailbox(const Recipient& recipient)
{
    const std::string address(core::Trim(recipient.address));
    if (address.empty() || std::ranges::any_of(address, [](char c) { return c == ' ' || BreaksAddress(c); }))
        return {};
    std::string name = recipient.name;
    std::erase_if(name, [](char c) { return c == '@' || BreaksAddress(c); });
    return std::string(core::Trim(name + " <" + address + '>'));
}

/// The file itself, or a temporary copy when its path would not survive the way to the composer.
fs::path SafelyNamed(const fs::path& file)
{
    const auto isAwkward = [](char c) { return c == '\'' || BreaksList(c); };
    if (std::ranges::none_of(file.native(), isAwkward))
        return file;

    std::string directory = fs::temp_directory_path() / "korvane-mail-XXXXXX";
    if (!mkdtemp(directory.data()))
        throw std::system_error(errno, std::generic_category());
    std::string name = file.filename();
    std::ranges::replace_if(name, isAwkward, '_');
    const fs::path copy = fs::path(directory) / name;
    fs::copy_file(file, copy);
    return copy;
}

} // namespace

Status BuildArguments(const Message& message, std::vector<std::string>& arguments)
{
    // Not --subject and --body: xdg-email takes "--help" there for its own option, and mangles backslashes.
    std::string address = "mailto:?subject=" + PercentEncoded(WithLineEnds(message.subject, " "));
    for (const Recipient& recipient : message.copies) {
        const std::string mailbox = Mailbox(recipient);
        if (mailbox.empty())
            return Status::BadRecipient;
        address += "&cc=" + PercentEncoded(mailbox);
    }
    if (!message.body.empty())
        address += "&body=" + PercentEncoded(WithLineEnds(message.body, "\r\n"));

    std::size_t size = address.size();
    arguments.emplace_back("--utf8");
    for (const fs::path& attachment : message.attachments) {
        std::error_code error;
        if (core::RefusalFor(attachment) != core::FileRefusal::None ||
            !fs::is_regular_file(attachment, error) || access(attachment.c_str(), R_OK) != 0)
            return Status::BadAttachment;
        const std::string file = SafelyNamed(fs::canonical(attachment));
        arguments.insert(arguments.end(), {"--attach", file});
        size += ("&attach=" + PercentEncoded(file)).size();
    }
    arguments.push_back(std::move(address));
    return size > MaxAddressBytes ? Status::TextTooLarge : Status::Ok;
}

} // namespace mailer
