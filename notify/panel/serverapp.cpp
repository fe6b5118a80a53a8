#include "notify/panel/serverapp.h"

#include "desktop/errors/databasemessage.h"
#include "desktop/errors/errordisplay.h"
#include "engine/kordata.h"
#include "notify/panel/serverdialog.h"
#include "notify/panel/serversession.h"
#include "notify/panel/terminationsignals.h"
#include "notify/panel/texts.h"
#include "platform/core/display.h"
#include "platform/ui/usage.h"

#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::string_view UsageText = R"(Usage: koralertd [-U USER -P PASSWORD -D DATASOURCE]

The notification server of Korvane: it turns the changes that the programs
record into notifications for the users who follow them. Without all three
options it asks for the logon in its window. With them it logs on at once and
runs as a service, also where there is no display.

  -U USER        the user to log on as
  -P PASSWORD    the user's password
  -D DATASOURCE  the ODBC data source
  --help         show this text

Qt's own options, such as -style NAME, are taken as well.
)";

constexpr core::Option Options[] = {{"-U", true}, {"-P", true}, {"-D", true}};

void PrintError(const QString& text)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

/// Nobody displays the errors of the server's thread, and its own reports have only their codes.
int KeepOrLogDatabaseMessage(KEErrorInfo* error)
{
    const int result = DatabaseMessageCallback(error);
    if (QThread::currentThread() != qApp->thread())
        PrintError(ui::ToQt(ErrorMessageText(result)));
    return result;
}

/// A service keeps its panel where nobody sees it, also when the display that it inherits does not answer.
void AllowForNoDisplay()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb;offscreen");
}

} // namespace

int KNServerApp::Main(int argc, char** argv)
{
    if (const auto status =
            ui::CheckArguments(argc, argv, {.program = "koralertd", .text = UsageText, .options = Options}))
        return *status;
    const auto commandLine = KNCommandLine::Take(argc, argv);
    if (commandLine.IsUnattended()) {
        AllowForNoDisplay();
    } else if (!core::HasDisplay()) {
        PrintError(KNText::NeedsSwitches);
        return core::ExitMisused;
    }
    return KNServerApp(argc, argv).Run(commandLine);
}

KNServerApp::KNServerApp(int& argc, char** argv)
    : ui::Application(argc, argv, "koralertd", KNText::Title, ui::Icon("alertserver"))
{
    KESetMessageHandler(KeepOrLogDatabaseMessage);
}

KNServerApp::~KNServerApp()
{
    RemoveDatabaseMessageHandler();
}

int KNServerApp::Run(const KNCommandLine& commandLine)
{
    // Not quit(), which would close the panel and so ask its question.
    const KNTerminationSignals termination([] { QCoreApplication::exit(EXIT_SUCCESS); });

    KNServerSession session(commandLine);
    if (const int result = session.IsUnattended() ? session.Startup(nullptr) : KEResult::Ok) {
        PrintError(KNText::LogonFailed(session.DataSource(), session.UserID(), ErrorMessageText(result)));
        return EXIT_FAILURE;
    }

    KNServerDialog panel(session);
    panel.setAttribute(Qt::WA_ShowWithoutActivating, session.IsUnattended());
    panel.show();
    // Only now: on X11, Qt loses the request to minimize a window that has never been shown.
    if (session.IsUnattended())
        QTimer::singleShot(0, &panel, &QWidget::showMinimized);
    connect(&panel, &QDialog::finished, [] { QCoreApplication::exit(EXIT_SUCCESS); });
    return exec();
}
