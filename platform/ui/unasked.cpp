#include "platform/ui/unasked.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <deque>

namespace ui {
namespace {

using std::chrono::milliseconds;

/// How long the keyboard rests before a box comes that nobody asked for, and how long it rests again before
/// that box takes keys. A typist's keys follow each other faster than either.
constexpr milliseconds RestBeforeShowing(1500);
constexpr milliseconds RestBeforeAnswering(1000);

bool IsKey(const QEvent& event)
{
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease ||
           event.type() == QEvent::ShortcutOverride;
}

/// Knows when a key was last pressed anywhere in the program.
class Keyboard : public QObject {
public:
    static Keyboard& Watching()
    {
        static QPointer<Keyboard> keyboard;
        if (!keyboard)
            keyboard = new Keyboard;
        return *keyboard;
    }

    /// Zero once the keyboard has rested that long, or when no key has been pressed yet.
    milliseconds LeftOfRest(milliseconds rest) const
    {
        return m_sinceKey.isValid() ? std::max(rest - milliseconds(m_sinceKey.elapsed()), milliseconds(0))
                                    : milliseconds(0);
    }

private:
    Keyboard() : QObject(qApp) { qApp->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            m_sinceKey.start();
        return false;
    }

    QElapsedTimer m_sinceKey;
};

/// For its lifetime, the first modal window that comes up takes no key until the keyboard has rested after it
/// came. Those keys go to the control that had the focus before, as they were typed for it.
class KeyGuard : public QObject {
public:
    KeyGuard() : m_aim(QApplication::focusWidget()) { qApp->installEventFilter(this); }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!m_box && event->type() == QEvent::Show && widget && widget->isWindow() && widget->isModal()) {
            m_box = widget;
            m_sinceKey.start();
        }
        if (!m_box || !widget || widget->window() != m_box || !IsKey(*event) ||
            m_sinceKey.hasExpired(RestBeforeAnswering.count()))
            return false;

        m_sinceKey.start();
        if (event->type() == QEvent::ShortcutOverride) {
            // Accepted, it makes no shortcut of the box's act, and the key press follows.
            event->accept();
            return true;
        }
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (m_aim && m_aim->isEnabled()) {
            QKeyEvent forwarded(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                                key.nativeVirtualKey(), key.nativeModifiers(), key.text(), key.isAutoRepeat(),
                                key.count());
            QCoreApplication::sendEvent(m_aim, &forwarded);
        }
        event->accept();
        return true;
    }

    QPointer<QWidget> m_aim;
    QPointer<QWidget> m_box;
    QElapsedTimer m_sinceKey;
};

/// What the holds keep, in the order it came, and when they let it go.
class Holds {
public:
    static Holds& Now()
    {
        static Holds holds;
        return holds;
    }

    bool AreOn() const { return m_count > 0 || m_releasing; }

    void Keep(const QObject& context, std::function<void()> work)
    {
        m_kept.push_back({const_cast<QObject*>(&context), std::move(work)});
    }

    void Begin()
    {
        if (m_count++ == 0 && !m_releasing)
            m_loopLevel = QThread::currentThread()->loopLevel();
    }

    void End()
    {
        if (--m_count > 0)
            return;
        m_releasing = true;
        QTimer::singleShot(0, qApp, [this] { Release(); });
    }

private:
    struct Kept {
        QPointer<QObject> context;
        std::function<void()> work;
    };

    /// The operation that held them may still be telling the user how it went, in a box of its own.
    void Release()
    {
        if (m_count > 0)
            return;
        if (QThread::currentThread()->loopLevel() > m_loopLevel) {
            QTimer::singleShot(RetryRelease, qApp, [this] { Release(); });
            return;
        }
        m_releasing = false;
        while (!m_kept.empty() && !AreOn()) {
            const Kept kept = std::move(m_kept.front());
            m_kept.pop_front();
            if (kept.context)
                kept.work();
        }
    }

    static constexpr milliseconds RetryRelease{100};

    int m_count = 0;
    bool m_releasing = false;
    int m_loopLevel = 0;
    std::deque<Kept> m_kept;
};

} // namespace

HoldUnasked::HoldUnasked()
{
    Holds::Now().Begin();
}

HoldUnasked::~HoldUnasked()
{
    Holds::Now().End();
}

void RunUnasked(const QObject& context, std::function<void()> work)
{
    QMetaObject::invokeMethod(
        const_cast<QObject*>(&context),
        [&context, work = std::move(work)] {
            if (Holds::Now().AreOn())
                Holds::Now().Keep(context, work);
            else
                work();
        },
        Qt::QueuedConnection);
}

void ShowUnasked(const QObject& context, std::function<void()> show)
{
    if (Holds::Now().AreOn()) {
        Holds::Now().Keep(context, [&context, show] { ShowUnasked(context, show); });
        return;
    }
    if (const milliseconds wait = Keyboard::Watching().LeftOfRest(RestBeforeShowing);
        wait > milliseconds(0)) {
        QTimer::singleShot(wait, &context, [&context, show] { ShowUnasked(context, show); });
        return;
    }
    const KeyGuard guard;
    show();
}

void WatchTheKeyboard()
{
    Keyboard::Watching();
}

} // namespace ui
