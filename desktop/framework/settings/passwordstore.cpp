#include "desktop/framework/settings/passwordstore.h"

#include "engine/datasource/storedpassword.h"
#include "platform/ui/profile.h"
#include "platform/ui/text.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

#include <optional>

namespace {

constexpr const char* KeyringService = "Korvane";
constexpr std::string_view InKeyring = "keyring:";
constexpr std::string_view Scrambled = "scrambled:";

/// One password's place in the keyring.
class KeyringEntry {
public:
    KeyringEntry(std::string_view section, std::string_view key)
        : m_name(ui::ToQt(section) + '/' + ui::ToQt(key))
    {
    }

    std::optional<std::string> Read() const
    {
        QKeychain::ReadPasswordJob job(KeyringService);
        return Run(job) ? std::optional(ui::FromQt(job.textData())) : std::nullopt;
    }

    bool Write(const std::string& password) const
    {
        QKeychain::WritePasswordJob job(KeyringService);
        job.setTextData(ui::ToQt(password));
        return Run(job);
    }

    void Delete() const
    {
        QKeychain::DeletePasswordJob job(KeyringService);
        Run(job);
    }

private:
    bool Run(QKeychain::Job& job) const
    {
        QEventLoop loop;
        QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
        job.setKey(m_name);
        job.setAutoDelete(false);
        job.start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        return job.error() == QKeychain::NoError;
    }

    QString m_name;
};

} // namespace

std::string ReadServicePassword(std::string_view section, std::string_view key)
{
    std::string stored = ui::Profile(section).GetText(key);
    if (stored == InKeyring)
        return KeyringEntry(section, key).Read().value_or("");
    if (stored.starts_with(Scrambled))
        return datasource::UnscramblePassword(std::string_view(stored).substr(Scrambled.size()));
    return stored; // Typed into the file by hand; the next write puts it away.
}

void WriteServicePassword(std::string_view section, std::string_view key, const std::string& password)
{
    ui::Profile profile(section);
    const KeyringEntry entry(section, key);
    if (!password.empty()) {
        const bool inKeyring = entry.Write(password);
        profile.Set(key, inKeyring ? std::string(InKeyring)
                                   : std::string(Scrambled) + datasource::ScramblePassword(password));
        return;
    }
    if (profile.GetText(key) == InKeyring) {
        // A locked keyring reads as empty, which is no reason to forget the password.
        if (!entry.Read())
            return;
        entry.Delete();
    }
    profile.Set(key, "");
}
