// The tabs of an entity window.
#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class TabStrip;
}

/// A strip of tabs over one page at a time, which the owner makes when it is told of a choice. The tabs wrap
/// onto rows, the arrow keys wrap around, and the keys rest on the strip.
class KSTabControl : public QWidget {
public:
    /// `onChosen` hears which tab the user wants. The tab before stays selected unless it calls ShowPage.
    explicit KSTabControl(std::function<void(int tab)> onChosen);

    int AddTab(const QString& text);
    void SetTabText(int tab, const QString& text);
    void RemoveTab(int tab);
    int Count() const;

    /// Selects the tab without telling the owner, and shows the page under it in place of the one before.
    void ShowPage(int tab, QWidget* page);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ui::TabStrip* m_strip;
    QWidget* m_page;
};
