#include "platform/ui/limitnote.h"

#include "platform/ui/texts.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace ui {

namespace {

constexpr const char* NoteName = "limitNote";
constexpr int NoteMilliseconds = 5000;

/// One note serves every box of a window. It floats over the controls as a tooltip would, and lets clicks
/// through to them, but stays while the user goes on pressing keys in the box; it goes when the keyboard
/// moves on.
QLabel& NoteIn(QWidget& window)
{
    if (auto* note = window.findChild<QLabel*>(NoteName, Qt::FindDirectChildrenOnly))
        return *note;
    auto* note = new QLabel(&window);
    note->setObjectName(NoteName);
    note->setTextFormat(Qt::PlainText);
    note->setForegroundRole(QPalette::ToolTipText);
    note->setBackgroundRole(QPalette::ToolTipBase);
    note->setAutoFillBackground(true);
    note->setFrameShape(QFrame::Box);
    note->setMargin(note->fontMetrics().height() / 4);
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->hide();

    auto* timer = new QTimer(note);
    timer->setSingleShot(true);
    timer->setInterval(NoteMilliseconds);
    QObject::connect(timer, &QTimer::timeout, note, &QWidget::hide);
    QObject::connect(qApp, &QApplication::focusChanged, note, &QWidget::hide);
    return *note;
}

/// Below the box, or above it when the window ends first.
void ShowNote(QWidget& box, const QString& text)
{
    QWidget& window = *box.window();
    QLabel& note = NoteIn(window);
    note.setText(text);
    note.adjustSize();
    QPoint place = box.mapTo(&window, QPoint(0, box.height()));
    if (place.y() + note.height() > window.height())
        place.setY(box.mapTo(&window, QPoint()).y() - note.height());
    place.setX(std::clamp(place.x(), 0, std::max(0, window.width() - note.width())));
    note.move(place);
    note.raise();
    note.show();
    note.findChild<QTimer*>()->start();
}

} // namespace

TextLimit& HoldToLimit(QWidget& box, std::size_t limit, const QString& name)
{
    auto* held =
        new TextLimit(box, limit, [&box, text = Texts::HoldsAtMost(name, limit)] { ShowNote(box, text); });
    // Not a child of the box: the box deletes its children when it is a line edit no longer, and the limit
    // still gives it its validator back.
    QObject::connect(&box, &QObject::destroyed, held, [held] { delete held; });
    return *held;
}

} // namespace ui
