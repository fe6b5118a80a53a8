#include "tests/support/mailrecorder.h"

#include "platform/core/files.h"
#include "platform/core/text.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr char Hook[] = "#!/bin/sh\n"
                        "cd \"${0%/*}\" && printf %s \"$1\" > arriving && mv arriving mail\n";

std::string Decoded(const std::string& text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    std::erase(decoded, '\r');
    return decoded;
}

ComposedMail Parse(const std::string& address)
{
    ComposedMail mail;
    std::istringstream fields(address);
    for (std::string name, value; std::getline(fields, name, '='); value.clear()) {
        std::getline(fields, value, '&');
        if (name == "mailto:?subject")
            mail.subject = Decoded(value);
        else if (name == "body")
            mail.body = Decoded(value);
        else if (name == "cc")
            mail.copies.push_back(Decoded(value));
        else if (name == "attach")
            mail.attachments.push_back(Decoded(value));
        else
            throw std::runtime_error("unexpected field in " + address);
    }
    return mail;
}

} // namespace

MailRecorder::MailRecorder()
    : m_path("PATH", m_directory.Path().string() + ':' + std::string(core::View(std::getenv("PATH"))))
{
    EndWith("");
}

void MailRecorder::EndWith(const std::string& commands) const
{
    const fs::path hook = m_directory / "xdg-email-hook.sh";
    if (!core::WriteFile(hook, Hook + commands + '\n'))
        throw std::runtime_error("cannot write " + hook.string());
    fs::permissions(hook, fs::perms::owner_all);
}

bool MailRecorder::HasMail() const
{
    return fs::exists(m_directory / "mail");
}

ComposedMail MailRecorder::Take() const
{
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!HasMail()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("no message reached the composer");
        std::this_thread::sleep_for(10ms);
    }
    const std::string address = core::ReadFile(m_directory / "mail").value();
    fs::remove(m_directory / "mail");
    return Parse(address);
}
