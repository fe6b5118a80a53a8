#include "tests/support/windows/windowtest.h"

#include "platform/ui/text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

constexpr const char* UserFolders[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME"};

/// Qt reads XDG_CONFIG_HOME for its own settings, such as those that its file dialogs write when they close,
/// only once: they would go on to the folder of the first session and bring it back after it was removed.
void KeepQtSettingsIn(const QString& folder)
{
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder);
}

std::string Describe(const QDialog& dialog)
{
    QStringList parts = {dialog.objectName(), dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        parts << label->text();
    parts.removeAll(QString());
    return ui::FromQt(parts.join(" | "));
}

QMessageBox::StandardButton ButtonFor(ui::Answer answer)
{
    constexpr QMessageBox::StandardButton buttons[] = {QMessageBox::Ok,       QMessageBox::Cancel,
                                                       QMessageBox::Yes,      QMessageBox::No,
                                                       QMessageBox::YesToAll, QMessageBox::NoToAll};
    return buttons[static_cast<int>(answer)];
}

} // namespace

/// Notices each dialog that stops the program in an event loop of its own.
class WindowSession::Watcher : public QObject {
public:
    explicit Watcher(WindowSession& session) : m_session(session) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
        if (dialog && dialog->isModal() && !event->spontaneous())
            QTimer::singleShot(0, this, [this, dialog = QPointer(dialog), level = thread()->loopLevel()] {
                // A modal progress dialog is shown without a loop, and wants no answer.
                if (dialog && dialog == QApplication::activeModalWidget() && thread()->loopLevel() > level)
                    m_session.Respond(*dialog);
            });
        return false;
    }

private:
    WindowSession& m_session;
};

WindowSession::WindowSession() : m_watcher(std::make_unique<Watcher>(*this))
{
    for (const char* name : UserFolders)
        setenv(name, (m_scratch / name).c_str(), true);
    KeepQtSettingsIn(qEnvironmentVariable("XDG_CONFIG_HOME"));
}

WindowSession::~WindowSession()
{
    Settle();
    VerifyExpectations();
    QApplication::clipboard()->clear();
    for (const char* name : UserFolders)
        unsetenv(name);
    KeepQtSettingsIn(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

void WindowSession::ExpectMessage(const std::string& text, ui::Answer answer)
{
    const auto fits = [text](const QDialog& dialog) {
        const auto* box = qobject_cast<const QMessageBox*>(&dialog);
        return box && box->text().contains(ui::ToQt(text));
    };
    m_expectations.push_back({"the message \"" + text + '"', fits, [answer](QDialog& dialog) {
                                  auto* button = static_cast<QMessageBox&>(dialog).button(ButtonFor(answer));
                                  ASSERT_TRUE(button) << "No button gives that answer: " << Describe(dialog);
                                  button->click();
                              }});
}

void WindowSession::ExpectDialog(const std::string& name, std::function<void(QDialog&)> script)
{
    const auto fits = [name = ui::ToQt(name)](const QDialog& dialog) {
        return dialog.objectName() == name || dialog.windowTitle() == name;
    };
    m_expectations.push_back({"the dialog \"" + name + '"', fits, std::move(script)});
}

void WindowSession::ExpectFileDialog(const std::filesystem::path& file)
{
    const auto fits = [](const QDialog& dialog) { return qobject_cast<const QFileDialog*>(&dialog); };
    m_expectations.push_back({"a file dialog", fits, [file](QDialog& dialog) {
                                  if (file.empty())
                                      return dialog.reject();
                                  Find<QLineEdit>(dialog, "fileNameEdit").setText(ui::ToQt(file.native()));
                                  dialog.accept();
                              }});
}

void WindowSession::VerifyExpectations()
{
    for (const Expectation& expectation : std::exchange(m_expectations, {}))
        ADD_FAILURE() << "Expected, but never shown: " << expectation.description;
}

bool WindowSession::WaitForExpectations()
{
    return WaitUntil([this] { return m_expectations.empty(); });
}

void WindowSession::Respond(QDialog& dialog)
{
    const auto found =
        std::ranges::find_if(m_expectations, [&](const auto& one) { return one.fits(dialog); });
    if (found == m_expectations.end()) {
        const std::string description = Describe(dialog);
        bool answered = false;
        try {
            answered = m_answerer && m_answerer(dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << ": " << description;
        }
        if (!answered)
            ADD_FAILURE() << "Nobody expected this box: " << description;
    } else {
        const auto script = std::move(found->script);
        m_expectations.erase(found);
        try {
            script(dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what(); // It must not pass through Qt's event loop.
        }
        EXPECT_FALSE(dialog.isVisible()) << "The script left this box open: " << Describe(dialog);
    }
    if (dialog.isVisible())
        dialog.done(QDialog::Rejected);
}
