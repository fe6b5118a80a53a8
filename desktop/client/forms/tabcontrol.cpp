#include "desktop/client/forms/tabcontrol.h"

#include "platform/ui/layout.h"
#include "platform/ui/tabstrip.h"

#include <QLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

KSTabControl::KSTabControl(std::function<void(int)> onChosen)
    : m_strip(new ui::TabStrip(std::move(onChosen))), m_page(new QWidget)
{
    setObjectName("tabs");
    setFocusProxy(m_strip);
    ui::Column{}.AttachTo(m_page);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    m_page->layout()->setContentsMargins(frame, frame, frame, frame);
    ui::Column{m_strip, ui::Grow(m_page)}.AttachWithoutMarginsTo(this);
    layout()->setSpacing(0);
}

int KSTabControl::AddTab(const QString& text)
{
    return m_strip->AddTab(text);
}

void KSTabControl::SetTabText(int tab, const QString& text)
{
    m_strip->SetTabText(tab, text);
}

void KSTabControl::RemoveTab(int tab)
{
    m_strip->RemoveTab(tab);
}

int KSTabControl::Count() const
{
    return m_strip->Count();
}

void KSTabControl::ShowPage(int tab, QWidget* page)
{
    // The page before has hidden itself and goes once its work is done.
    m_page->layout()->addWidget(page);
    page->show();
    m_strip->SetCurrent(tab);
}

void KSTabControl::paintEvent(QPaintEvent*)
{
    // The frame of the page reaches under the strip, so that the selected tab opens onto it.
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = m_strip->size();
    frame.selectedTabRect = m_strip->TabRect(m_strip->Current()).translated(m_strip->pos());
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &frame, this);
    frame.rect = m_page->geometry().adjusted(0, -overlap, 0, 0);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}
