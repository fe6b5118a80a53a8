// The tabs of an entity window.
#pragma once

#include <QTabWidget>

/// Its tabs hold no pages of their own: there is one page at a time, which the owner makes when it is told of
/// a choice. The arrow keys wrap around.
class KSTabControl : public QTabWidget {
public:
    /// `onChosen` hears which tab the user wants. The tab before stays selected unless it calls ShowPage.
    explicit KSTabControl(std::function<void(int tab)> onChosen);

    int AddTab(const QString& text);

    /// Selects the tab without telling the owner, and shows the page under it.
    void ShowPage(int tab, QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetCurSel(int tab);

    int m_selected = 0;
};
