// A window inside the main window.
#pragma once

#include "platform/ui/menu.h"

#include <QMdiSubWindow>

#include <optional>

namespace ui {

class Document;

struct Placement {
    enum class State { Normal, Minimised, Maximised };

    QRect normalGeometry; ///< Where the window is when it is neither minimised nor maximised.
    State state = State::Normal;
};

/// Shrinks `rectangle` to the size of `bounds` and shifts it inside them. True when that changed it.
bool FitRectInto(const QRect& bounds, QRect& rectangle);

/// Give it its content with setWidget and hand it to MainWindow::AddWindow. A window that closes is deleted
/// when control returns to the event loop, so a command may close the window that handles it.
class ChildWindow : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT

public:
    /// The last window of a document takes the document along when it closes.
    explicit ChildWindow(Document* document = nullptr);

    Document* GetDocument() const { return m_document; }

    /// Brings the window to the front: maximised if the active window is, otherwise restored.
    void Activate();

    /// Closes the window without asking anything.
    void Dismiss();
    bool IsClosed() const { return m_closed; }

    /// For a window from which the others are opened.
    virtual bool StaysOnCloseAll() const { return false; }

    Placement GetPlacement() const;

    /// Where the window is to appear; for the time before MainWindow::AddWindow, which fits it into the area.
    void SetPlacement(const Placement& placement) { m_firstPlacement = placement; }

    /// Without a placement the window starts at the size that its content asks for, not at most of the area.
    void SetCompact() { m_compact = true; }

    /// The page of the help that F1 shows.
    const QString& HelpTopic() const { return m_helpTopic; }
    void SetHelpTopic(const QString& topic) { m_helpTopic = topic; }

    /// What the window adds to the View and Actions menus while it is the active one.
    const MenuItems& ViewMenu() const { return m_viewMenu; }
    void SetViewMenu(MenuItems items) { m_viewMenu = std::move(items); }
    const MenuItems& ActionsMenu() const { return m_actionsMenu; }
    void SetActionsMenu(MenuItems items) { m_actionsMenu = std::move(items); }

    /// The views in this window, the newest first; its document; the window itself.
    virtual CommandRoute Route() const;

signals:
    /// The window is gone for the user, though not deleted yet.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class MainWindow;
    void ShowFirstTime(const QRect& area, bool maximised);
    void NoteNormalGeometry();

    Document* m_document;
    std::optional<Placement> m_firstPlacement;
    QRect m_normalGeometry;
    QString m_helpTopic;
    MenuItems m_viewMenu;
    MenuItems m_actionsMenu;
    bool m_compact = false;
    bool m_dismissed = false;
    bool m_closed = false;
};

} // namespace ui
