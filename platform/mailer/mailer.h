// The mail component: opens the user's composer through xdg-email. It is loaded at run time, and no
// exception leaves it.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace mailer {

/// NoComposer: there is no xdg-email, or it knows of no program that composes mail. BadAttachment: a file
/// cannot be read, or is one that no path may lead to (platform/core/fileguard.h).
enum class Status { Ok, Failed, NoResources, BadAttachment, BadRecipient, TextTooLarge, NoComposer };

struct Recipient {
    std::string name;
    std::string address;
};

struct Message {
    std::string subject;
    std::string body;
    std::vector<Recipient> copies;
    std::vector<std::filesystem::path> attachments; ///< The composer reads them later, so they must stay.
};

inline constexpr char LibraryFile[] = "libkormailer.so";

} // namespace mailer

extern "C" {

bool MailerIsAvailable();

/// Some composers return at once and others only when they close: one that is still running after
/// `patience` counts as open. Whether the user then sends the message is never known.
mailer::Status MailerCompose(const mailer::Message& message, std::chrono::milliseconds patience);
}
