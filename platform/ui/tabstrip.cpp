#include "platform/ui/tabstrip.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>

#include <algorithm>

namespace ui {

namespace {

QStyleOptionTab::TabPosition PositionIn(const std::vector<int>& row, int tab)
{
    if (row.size() == 1)
        return QStyleOptionTab::OnlyOneTab;
    if (tab == row.front())
        return QStyleOptionTab::Beginning;
    return tab == row.back() ? QStyleOptionTab::End : QStyleOptionTab::Middle;
}

} // namespace

TabStrip::TabStrip(std::function<void(int)> onChosen, QWidget* parent)
    : QWidget(parent), m_onChosen(std::move(onChosen))
{
    setFocusPolicy(Qt::TabFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int TabStrip::AddTab(const QString& text)
{
    m_tabs.push_back({text, {}});
    Relayout();
    return Count() - 1;
}

void TabStrip::SetTabText(int tab, const QString& text)
{
    m_tabs.at(tab).text = text;
    Relayout();
}

void TabStrip::RemoveTab(int tab)
{
    m_tabs.erase(m_tabs.begin() + tab);
    if (m_current >= tab && m_current > 0 && (m_current > tab || m_current == Count()))
        --m_current;
    Relayout();
}

void TabStrip::SetCurrent(int tab)
{
    if (tab < 0 || tab >= Count())
        return;
    m_current = tab;
    Relayout();
}

void TabStrip::Choose(int tab)
{
    if (tab >= 0 && tab < Count() && tab != m_current)
        m_onChosen(tab);
}

QFont TabStrip::SelectedFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

QSize TabStrip::TabSizeHint(int tab) const
{
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.text = tab < Count() ? TabText(tab) : QStringLiteral("M");
    option.fontMetrics = QFontMetrics(SelectedFont());
    const QSize text(option.fontMetrics.horizontalAdvance(option.text) +
                         style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this),
                     option.fontMetrics.height() +
                         style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, text, this);
}

int TabStrip::Arrange(int width, std::vector<QRect>* places) const
{
    std::vector<std::vector<int>> rows(1);
    std::vector<int> widths;
    int rowHeight = TabSizeHint(Count()).height();
    int x = 0;
    for (int tab = 0; tab < Count(); ++tab) {
        const QSize size = TabSizeHint(tab);
        rowHeight = std::max(rowHeight, size.height());
        widths.push_back(size.width());
        if (x + size.width() > width && !rows.back().empty()) {
            rows.emplace_back();
            x = 0;
        }
        rows.back().push_back(tab);
        x += size.width();
    }
    const int rowCount = static_cast<int>(rows.size());
    if (!places)
        return rowCount * rowHeight;

    places->assign(m_tabs.size(), {});
    const auto selected = std::ranges::find_if(
        rows, [this](const auto& row) { return std::ranges::find(row, m_current) != row.end(); });
    const int first = selected != rows.end() ? static_cast<int>(selected - rows.begin()) : 0;
    for (int fromBottom = 0; fromBottom < rowCount; ++fromBottom) {
        const std::vector<int>& row = rows[(first + fromBottom) % rowCount];
        if (row.empty())
            continue;
        int extra = width;
        for (const int tab : row)
            extra -= widths[tab];
        // A single row keeps its tabs at their own widths; rows that wrapped fill the width between them.
        extra = rowCount > 1 ? std::max(extra, 0) : 0;
        const int count = static_cast<int>(row.size());
        const int share = extra / count;
        const int top = (rowCount - 1 - fromBottom) * rowHeight;
        x = 0;
        for (int k = 0; k < count; ++k) {
            const int tabWidth = widths[row[k]] + share + (k == count - 1 ? extra % count : 0);
            (*places)[row[k]] = QRect(x, top, tabWidth, rowHeight);
            x += tabWidth;
        }
    }
    return rowCount * rowHeight;
}

void TabStrip::Relayout()
{
    std::vector<QRect> places;
    const int height = Arrange(width(), &places);
    for (std::size_t tab = 0; tab < places.size(); ++tab)
        m_tabs[tab].place = places[tab];
    if (height != m_height) {
        m_height = height;
        updateGeometry();
    }
    update();
}

QSize TabStrip::sizeHint() const
{
    int width = 0;
    for (int tab = 0; tab < Count(); ++tab)
        width += TabSizeHint(tab).width();
    return {width, std::max(m_height, heightForWidth(width))};
}

QSize TabStrip::minimumSizeHint() const
{
    int width = 0;
    for (int tab = 0; tab < Count(); ++tab)
        width = std::max(width, TabSizeHint(tab).width());
    return {width, TabSizeHint(Count()).height()};
}

int TabStrip::heightForWidth(int width) const
{
    return Arrange(width, nullptr);
}

void TabStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}

void TabStrip::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        Relayout();
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto rowOf = [this](int tab) {
        std::vector<int> row;
        for (int other = 0; other < Count(); ++other)
            if (TabRect(other).top() == TabRect(tab).top())
                row.push_back(other);
        return row;
    };
    std::vector<int> order;
    for (int tab = 0; tab < Count(); ++tab)
        if (tab != m_current)
            order.push_back(tab);
    if (m_current < Count())
        order.push_back(m_current); // Last, so that its raised edges lie over its neighbours'.

    for (const int tab : order) {
        const std::vector<int> row = rowOf(tab);
        const auto at = std::ranges::find(row, tab) - row.begin();
        QStyleOptionTab option;
        option.initFrom(this);
        option.shape = QTabBar::RoundedNorth;
        option.rect = TabRect(tab);
        option.text = TabText(tab);
        option.position = PositionIn(row, tab);
        if (at > 0 && row[at - 1] == m_current)
            option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
        else if (at + 1 < std::ssize(row) && row[at + 1] == m_current)
            option.selectedPosition = QStyleOptionTab::NextIsSelected;
        const bool selected = tab == m_current;
        option.state.setFlag(QStyle::State_Selected, selected);
        option.state.setFlag(QStyle::State_HasFocus, selected && hasFocus());
        painter.setFont(selected ? SelectedFont() : font());
        option.fontMetrics = painter.fontMetrics();
        style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);
        style()->drawControl(QStyle::CE_TabBarTabLabel, &option, &painter, this);
        if (selected && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void TabStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    for (int tab = 0; tab < Count(); ++tab) {
        if (!TabRect(tab).contains(event->position().toPoint()))
            continue;
        if (tab == m_current)
            setFocus(Qt::MouseFocusReason);
        else
            Choose(tab);
        return;
    }
}

void TabStrip::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (!step || !Count() || (event->modifiers() & ~Qt::KeypadModifier))
        return QWidget::keyPressEvent(event);
    Choose((m_current + step + Count()) % Count());
}

} // namespace ui
