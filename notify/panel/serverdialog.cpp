#include "notify/panel/serverdialog.h"

#include "desktop/about/aboutdialog.h"
#include "desktop/errors/errordisplay.h"
#include "notify/panel/intervaldialog.h"
#include "notify/panel/serversession.h"
#include "notify/panel/texts.h"
#include "platform/core/installation.h"
#include "platform/ui/messages.h"
#include "services/logon/korlogin.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr const char* HelpTopic = "notificationserver";
constexpr std::chrono::seconds RefreshPeriod(1);

} // namespace

KNServerDialog::KNServerDialog(KNServerSession& session)
    : ui::Dialog("serverPanel", KNText::Title),
      m_session(session),
      m_startup(CommandButton("startup", "&Startup", [this] { Startup(); })),
      m_shutdown(CommandButton("shutdown", "Shut&down", [this] { m_session.Shutdown(); })),
      m_pause(CommandButton("pause", "&Pause", KNSuspendServer)),
      m_resume(CommandButton("resume", "&Resume", KNResumeServer))
{
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    SetContent(ui::Column{ui::Group("Server", ui::Form{{"Datasource:", m_dataSource},
                                                       {"Notification Status:", m_status},
                                                       {"Queue:", m_queue},
                                                       {"Processed:", m_processed}}),
                          ui::Row{m_startup, m_shutdown, m_pause, m_resume}},
               QDialogButtonBox::Close);
    ButtonBox().addButton(CommandButton("options", "&Options...", [this] { ChangeOptions(); }),
                          QDialogButtonBox::ActionRole);
    ButtonBox().addButton(CommandButton("about", "&About Korvane...", [this] { KSAboutDialog(this).exec(); }),
                          QDialogButtonBox::ActionRole);
    SetHelpTopic(HelpTopic);
    KSSetHelpFile((core::DataDirectory() / "help" / "index.md").c_str());
    setFixedSize(sizeHint());

    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &KNServerDialog::Refresh);
    timer->start(RefreshPeriod);
    Refresh();
}

void KNServerDialog::done(int result)
{
    if ((KNGetState() & KNServerState::Running) && ui::Ask(KNText::AskShutdown) != ui::Answer::Yes)
        return;
    m_session.Shutdown();
    ui::Dialog::done(result);
}

void KNServerDialog::Startup()
{
    for (int result; !DisplayErrorMessage(result = m_session.Startup(this));) {
        if (m_session.IsUnattended() || result == KSLogonResult::Cancelled)
            return;
    }

    Refresh();
    if (m_session.IsUnattended() || isMinimized())
        return;
    if (ui::Ask(KNText::AskMinimize) == ui::Answer::Yes)
        showMinimized();
}

void KNServerDialog::ChangeOptions()
{
    KNIntervalDialog dialog(m_session.Interval(), this);
    if (dialog.Run())
        m_session.ChooseInterval(dialog.Seconds());
}

void KNServerDialog::Refresh()
{
    const int state = KNGetState();
    const bool started = state & KNServerState::Started;
    const bool running = state & KNServerState::Running;

    if (started) {
        m_dataSource->setText(ui::ToQt(m_session.DataSource()));
        setWindowTitle(KNText::TitleWithDataSource(KNText::Title, m_session.DataSource()));
    }
    m_status->setText(running ? KNText::Running : KNText::NotRunning);
    m_queue->setNum(KNGetQueue());
    m_processed->setNum(KNGetProcessed());

    m_startup->setEnabled(!started);
    m_shutdown->setEnabled(started);
    m_pause->setEnabled(running);
    m_resume->setEnabled(started && !running);
}

QPushButton* KNServerDialog::CommandButton(const char* name, const QString& text,
                                           std::function<void()> command)
{
    return ui::Button(name, text, [this, command = std::move(command)] {
        command();
        Refresh();
    });
}
