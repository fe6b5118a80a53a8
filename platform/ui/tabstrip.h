// A strip of text tabs that wrap onto several rows.
#pragma once

#include <QWidget>

#include <functional>

namespace ui {

/// Tabs that do not fit the width wrap onto further rows; the row of the selected tab lies at the bottom,
/// next to what the tabs choose, and the other rows keep their order above it. Once wrapped, every row fills
/// the width. The strip only asks: a click or an arrow key tells `onChosen`, and the selection moves when the
/// owner calls SetCurrent. Its height follows its width.
class TabStrip : public QWidget {
    Q_OBJECT

public:
    explicit TabStrip(std::function<void(int tab)> onChosen, QWidget* parent = nullptr);

    int AddTab(const QString& text);
    void SetTabText(int tab, const QString& text);
    void RemoveTab(int tab);
    int Count() const { return static_cast<int>(m_tabs.size()); }
    QString TabText(int tab) const { return m_tabs.at(tab).text; }

    int Current() const { return m_current; }
    /// Selects the tab without telling anyone.
    void SetCurrent(int tab);
    /// What a click on the tab does: asks the owner for it.
    void Choose(int tab);

    QRect TabRect(int tab) const { return m_tabs.at(tab).place; }
    /// The size that shows the tab's text whole, in the bold font of a selected tab.
    QSize TabSizeHint(int tab) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Tab {
        QString text;
        QRect place;
    };

    QFont SelectedFont() const;
    /// The places of the tabs at `width`, with the current tab's row at the bottom; returns the height.
    int Arrange(int width, std::vector<QRect>* places) const;
    void Relayout();

    std::function<void(int)> m_onChosen;
    std::vector<Tab> m_tabs;
    int m_current = 0;
    int m_height = 0;
};

} // namespace ui
