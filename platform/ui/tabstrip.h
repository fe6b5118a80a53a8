// A strip of text tabs, either wrapped onto several rows or in one row that scrolls.
#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

namespace ui {

/// In wrapped rows, tabs that do not fit the width wrap onto further rows; the row of the selected tab lies
/// at the bottom, next to what the tabs choose, and the other rows keep their order above it. Once wrapped,
/// every row fills the width, and the height follows the width.
///
/// In one scrolling row, the tabs keep their own widths and start at the first shown tab; when they do not
/// all fit, two arrow buttons at the right end move that tab by one, again every half second while one is
/// held, and the tab that reaches past them is cut short.
///
/// The strip only asks: a click or an arrow key tells `onChosen`, and the selection moves when the owner
/// calls SetCurrent.
class TabStrip : public QWidget {
    Q_OBJECT

public:
    enum class Layout { WrappedRows, ScrollingRow };

    /// What lies at a point: a tab's index, or one of these.
    enum Hit : int { Nothing = -1, LeftArrow = -5, RightArrow = -6 };

    explicit TabStrip(std::function<void(int tab)> onChosen, Layout layout = Layout::WrappedRows,
                      QWidget* parent = nullptr);

    int AddTab(const QString& text);
    void SetTabText(int tab, const QString& text);
    void RemoveTab(int tab);
    int Count() const { return static_cast<int>(m_tabs.size()); }
    QString TabText(int tab) const { return m_tabs.at(tab).text; }

    int Current() const { return m_current; }
    /// Selects the tab without telling anyone, and scrolls it into view.
    void SetCurrent(int tab);
    /// What a click on the tab does: asks the owner for it.
    void Choose(int tab);

    /// Empty for a tab scrolled out of view.
    QRect TabRect(int tab) const { return m_tabs.at(tab).place; }
    /// The size that shows the tab's text whole: in the bold font of a selected tab for wrapped rows, in the
    /// plain font for one row.
    QSize TabSizeHint(int tab) const;

    /// The leftmost tab that one row shows.
    int FirstShown() const { return m_first; }
    /// Whether the row has arrows, and whether one of them can move it.
    bool HasArrows() const;
    bool CanScroll(Hit arrow) const;
    QRect ArrowRect(Hit arrow) const;
    int HitTest(QPoint point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_layout == Layout::WrappedRows; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Tab {
        QString text;
        QRect place;
    };

    QFont SelectedFont() const;
    int RowHeight() const;
    /// The places of the tabs at `width`, with the current tab's row at the bottom; returns the height.
    int Arrange(int width, std::vector<QRect>* places) const;
    /// The places of the tabs in one row at `width` from the tab `first` on; returns the height.
    int ArrangeRow(int width, int first, std::vector<QRect>* places) const;
    int ArrowWidth() const;
    bool FullyShown(int tab) const;
    void Relayout();
    /// One step toward the arrow; false when that way is at its end.
    bool Scroll(Hit arrow);
    void ScrollIntoView(int tab);
    void DrawTab(QPainter& painter, int tab) const;
    void DrawArrow(QPainter& painter, Hit arrow) const;

    std::function<void(int)> m_onChosen;
    Layout m_layout;
    std::vector<Tab> m_tabs;
    int m_current = 0;
    int m_height = 0;
    int m_first = 0;
    Hit m_held = Nothing;
    bool m_heldOutside = false;
    QTimer m_repeat;
};

} // namespace ui
