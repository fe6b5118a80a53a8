#include "platform/ui/messages.h"

#include "platform/ui/mainwindow.h"
#include "platform/ui/texts.h"
#include "platform/ui/unasked.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

#include <atomic>
#include <future>
#include <memory>
#include <optional>

namespace ui {
namespace {

constexpr std::chrono::seconds PatienceOfOtherThreads(5);

QMessageBox::Icon IconOf(Severity severity)
{
    constexpr QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Question,
                                           QMessageBox::Warning, QMessageBox::Critical};
    return icons[static_cast<int>(severity)];
}

QMessageBox::StandardButtons ButtonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::YesNoAllCancel:
        return QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll |
               QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

/// A message box grows with a word that cannot wrap, up to this width; there it cuts the word off.
int WidestBox(const QWidget& box)
{
    constexpr int Widest = 1000;
    constexpr int LeftToOthers = 480;
    constexpr int SmallScreen = 1024;
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int width = screen ? screen->availableGeometry().width() : Widest;
    return width <= SmallScreen ? width : std::min(width - LeftToOthers, Widest);
}

/// A box with a short text is as narrow as the text, and its window's title bar, with its buttons, would cut
/// the caption off: a row of no height below the rest keeps the box wide enough for the caption whole.
void KeepCaptionWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // What a title bar takes besides its caption: the window's icon and three buttons, at most.
    constexpr int TitleBarRoom = 160;
    const QFont title = QApplication::font("QMdiSubWindowTitleBar");
    const int width =
        std::min(QFontMetrics(title).horizontalAdvance(box.windowTitle()) + TitleBarRoom, WidestBox(box) / 2);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

/// Each unbroken run of characters wider than `room` loses its middle to "…", so both of its ends show.
QString WithLongWordsCut(const QString& text, const QFontMetrics& metrics, int room)
{
    static const QRegularExpression word(QStringLiteral("\\S+"));
    QString fitted;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        const QString found = match.captured();
        fitted += text.mid(from, match.capturedStart() - from);
        fitted += metrics.horizontalAdvance(found) > room ? metrics.elidedText(found, Qt::ElideMiddle, room)
                                                          : found;
        from = match.capturedEnd();
    }
    return fitted + text.mid(from);
}

Answer Show(const QString& text, Severity severity, Buttons buttons, const QString& caption,
            std::optional<Answer> defaultAnswer = {})
{
    constexpr std::pair<QMessageBox::StandardButton, Answer> answers[] = {
        {QMessageBox::Ok, Answer::Ok},           {QMessageBox::Cancel, Answer::Cancel},
        {QMessageBox::Yes, Answer::Yes},         {QMessageBox::No, Answer::No},
        {QMessageBox::YesToAll, Answer::YesAll}, {QMessageBox::NoToAll, Answer::NoAll}};

    QMessageBox box(IconOf(severity), caption.isEmpty() ? QApplication::applicationDisplayName() : caption,
                    text, ButtonsOf(buttons), DialogParent());
    box.setTextFormat(Qt::PlainText);
    FitLongWords(box);
    KeepCaptionWhole(box);
    if (buttons == Buttons::YesNoAllCancel) {
        box.button(QMessageBox::YesToAll)->setText(Texts::YesAll);
        box.button(QMessageBox::NoToAll)->setText(Texts::NoAll);
    }
    for (const auto& [button, answer] : answers) {
        if (answer == defaultAnswer)
            box.setDefaultButton(button);
    }

    const WaitCursorPause pause;
    const int pressed = box.exec();
    for (const auto& [button, answer] : answers) {
        if (button == pressed)
            return answer;
    }
    return Answer::Cancel;
}

Answer Show(const core::Message& message)
{
    const Severity severity =
        message.severity.value_or(message.buttons != Buttons::Ok ? Severity::Question : Severity::Warning);
    return Show(ToQt(message.text), severity, message.buttons, ToQt(message.caption), message.defaultAnswer);
}

Answer ShowForOtherThread(const core::Message& message)
{
    struct Request {
        std::atomic_flag claimed; // By the windows' thread to show it, or by the caller to withdraw it.
        std::promise<Answer> answer;
    };
    const auto request = std::make_shared<Request>();
    std::future<Answer> answer = request->answer.get_future();
    QMetaObject::invokeMethod(qApp, [request, message] {
        ShowUnasked(*qApp, [request, message] {
            if (!request->claimed.test_and_set())
                request->answer.set_value(Show(message));
        });
    });

    if (message.buttons == Buttons::Ok)
        return Answer::Ok;
    if (answer.wait_for(PatienceOfOtherThreads) == std::future_status::timeout &&
        !request->claimed.test_and_set())
        return Answer::Cancel;
    return answer.get();
}

} // namespace

Answer ShowMessage(const QString& text, Severity severity, Buttons buttons, const QString& caption,
                   std::optional<Answer> defaultAnswer)
{
    return Show(text, severity, buttons, caption, defaultAnswer);
}

void FitLongWords(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
    const int spacing = box.layout() ? std::max(box.layout()->spacing(), 0) : 0;
    const int room = WidestBox(box) - margins.left() - margins.right() - 2 * spacing -
                     (icon ? icon->sizeHint().width() : 0);
    box.setText(WithLongWordsCut(box.text(), label->fontMetrics(), room));
}

void Inform(const QString& text)
{
    ShowMessage(text, Severity::Information);
}

void Warn(const QString& text)
{
    ShowMessage(text, Severity::Warning);
}

void ShowError(const QString& text)
{
    ShowMessage(text, Severity::Error);
}

Answer Ask(const QString& question, Buttons buttons)
{
    return ShowMessage(question, Severity::Question, buttons);
}

QWidget* DialogParent()
{
    // A message box is no parent: it may be answered, and destroyed, before what was put over it.
    if (QWidget* modal = QApplication::activeModalWidget())
        return qobject_cast<QMessageBox*>(modal) ? modal->parentWidget() : modal;
    if (MainWindow* window = MainWindow::Current())
        return window;
    return QApplication::activeWindow();
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

WaitCursorPause::WaitCursorPause()
{
    for (; QApplication::overrideCursor(); ++m_depth)
        QApplication::restoreOverrideCursor();
}

WaitCursorPause::~WaitCursorPause()
{
    for (; m_depth > 0; --m_depth)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

MessagePresenter::MessagePresenter()
    : m_previous(core::SetPresenter([](const core::Message& message) {
          return QThread::currentThread() == qApp->thread() ? Show(message) : ShowForOtherThread(message);
      }))
{
}

MessagePresenter::~MessagePresenter()
{
    core::SetPresenter(std::move(m_previous));
}

} // namespace ui
