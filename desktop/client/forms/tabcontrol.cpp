#include "desktop/client/forms/tabcontrol.h"

#include "platform/ui/layout.h"

#include <QKeyEvent>
#include <QLayout>
#include <QTabBar>

KSTabControl::KSTabControl(std::function<void(int)> onChosen)
{
    setObjectName("tabs");
    tabBar()->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, [this, onChosen = std::move(onChosen)](int tab) {
        if (tab < 0 || tab == m_selected)
            return;
        // The page before stays in sight while it is saved, since it may have something to say.
        SetCurSel(m_selected);
        onChosen(tab);
    });
}

int KSTabControl::AddTab(const QString& text)
{
    auto* place = new QWidget;
    ui::Column{}.AttachWithoutMarginsTo(place);
    return addTab(place, text);
}

void KSTabControl::ShowPage(int tab, QWidget* page)
{
    widget(tab)->layout()->addWidget(page);
    page->show();
    SetCurSel(tab);
}

void KSTabControl::SetCurSel(int tab)
{
    m_selected = tab;
    setCurrentIndex(tab);
}

bool KSTabControl::eventFilter(QObject* watched, QEvent* event)
{
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (watched != tabBar() || (key != Qt::Key_Left && key != Qt::Key_Right))
        return QTabWidget::eventFilter(watched, event);
    setCurrentIndex((currentIndex() + (key == Qt::Key_Right ? 1 : count() - 1)) % count());
    return true;
}
