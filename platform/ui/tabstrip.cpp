#include "platform/ui/tabstrip.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>

#include <algorithm>
#include <array>
#include <chrono>

namespace ui {

namespace {

// The first step of a held arrow comes at once, the others at this pace.
constexpr std::chrono::milliseconds RepeatInterval(500);

QStyleOptionTab::TabPosition PositionIn(const std::vector<int>& row, int tab)
{
    if (row.size() == 1)
        return QStyleOptionTab::OnlyOneTab;
    if (tab == row.front())
        return QStyleOptionTab::Beginning;
    return tab == row.back() ? QStyleOptionTab::End : QStyleOptionTab::Middle;
}

} // namespace

TabStrip::TabStrip(std::function<void(int)> onChosen, Layout layout, QWidget* parent)
    : QWidget(parent), m_onChosen(std::move(onChosen)), m_layout(layout)
{
    setFocusPolicy(Qt::TabFocus);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(layout == Layout::WrappedRows);
    setSizePolicy(policy);
    m_repeat.setInterval(RepeatInterval);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        if (!Scroll(m_held))
            m_repeat.stop();
    });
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
    ScrollIntoView(tab);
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
    option.fontMetrics = QFontMetrics(m_layout == Layout::WrappedRows ? SelectedFont() : font());
    const QSize text(option.fontMetrics.horizontalAdvance(option.text) +
                         style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this),
                     option.fontMetrics.height() +
                         style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
    return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, text, this);
}

int TabStrip::RowHeight() const
{
    int height = TabSizeHint(Count()).height();
    for (int tab = 0; tab < Count(); ++tab)
        height = std::max(height, TabSizeHint(tab).height());
    return height;
}

int TabStrip::Arrange(int width, std::vector<QRect>* places) const
{
    std::vector<std::vector<int>> rows(1);
    std::vector<int> widths;
    const int rowHeight = RowHeight();
    int x = 0;
    for (int tab = 0; tab < Count(); ++tab) {
        const int tabWidth = TabSizeHint(tab).width();
        widths.push_back(tabWidth);
        if (x + tabWidth > width && !rows.back().empty()) {
            rows.emplace_back();
            x = 0;
        }
        rows.back().push_back(tab);
        x += tabWidth;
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

int TabStrip::ArrowWidth() const
{
    return style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, nullptr, this);
}

QRect TabStrip::ArrowRect(Hit arrow) const
{
    // From the top of the tabs beside the selected one down to the line under them.
    const int top = style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, nullptr, this);
    const int bottom = height() - style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    const int right = width() - (arrow == LeftArrow ? ArrowWidth() : 0);
    return {right - ArrowWidth(), top, ArrowWidth(), bottom - top};
}

int TabStrip::ArrangeRow(int width, int first, std::vector<QRect>* places) const
{
    const int rowHeight = RowHeight();
    places->assign(m_tabs.size(), {});
    int x = 0;
    for (int tab = first; tab < Count(); ++tab) {
        (*places)[tab] = QRect(x, 0, TabSizeHint(tab).width(), rowHeight);
        x += (*places)[tab].width();
    }
    // Once the row has scrolled, the arrows are there whether or not the rest would fit beside them.
    const int edge = width - 2 * ArrowWidth() - 2 * ArrowWidth() / 3;
    if (x <= (first > 0 ? edge : width))
        return rowHeight;
    for (int tab = Count() - 1; tab >= first; --tab) {
        QRect& place = (*places)[tab];
        if (place.left() < edge) {
            place.setRight(std::min(place.right(), edge - 1));
            break;
        }
        place = {};
    }
    return rowHeight;
}

bool TabStrip::FullyShown(int tab) const
{
    const QRect& place = m_tabs.at(tab).place;
    return !place.isEmpty() && place.width() >= TabSizeHint(tab).width();
}

bool TabStrip::HasArrows() const
{
    return m_layout == Layout::ScrollingRow && Count() && (m_first > 0 || !FullyShown(Count() - 1));
}

bool TabStrip::CanScroll(Hit arrow) const
{
    if (!HasArrows())
        return false;
    // A row too narrow even for its last tab stops at that tab rather than scrolling everything away.
    if (arrow == RightArrow)
        return !FullyShown(Count() - 1) && m_first < Count() - 1;
    return arrow == LeftArrow && m_first > 0;
}

bool TabStrip::Scroll(Hit arrow)
{
    if (!CanScroll(arrow))
        return false;
    m_first += arrow == RightArrow ? 1 : -1;
    Relayout();
    return true;
}

void TabStrip::ScrollIntoView(int tab)
{
    if (m_layout != Layout::ScrollingRow)
        return;
    const Hit toward = tab > m_first ? RightArrow : LeftArrow;
    while (!FullyShown(tab) && tab != m_first && Scroll(toward)) {
    }
}

int TabStrip::HitTest(QPoint point) const
{
    if (HasArrows()) {
        for (const Hit arrow : {LeftArrow, RightArrow})
            if (ArrowRect(arrow).contains(point))
                return arrow;
    }
    for (int tab = 0; tab < Count(); ++tab)
        if (TabRect(tab).contains(point))
            return tab;
    return Nothing;
}

void TabStrip::Relayout()
{
    m_first = std::clamp(m_first, 0, std::max(Count() - 1, 0));
    std::vector<QRect> places;
    const int height =
        m_layout == Layout::WrappedRows ? Arrange(width(), &places) : ArrangeRow(width(), m_first, &places);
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
    if (m_layout == Layout::ScrollingRow)
        return {TabSizeHint(Count()).width() + 3 * ArrowWidth(), RowHeight()};
    int width = 0;
    for (int tab = 0; tab < Count(); ++tab)
        width = std::max(width, TabSizeHint(tab).width());
    return {width, TabSizeHint(Count()).height()};
}

int TabStrip::heightForWidth(int width) const
{
    return m_layout == Layout::WrappedRows ? Arrange(width, nullptr) : RowHeight();
}

void TabStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
    ScrollIntoView(m_current);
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
    if (m_layout == Layout::ScrollingRow) {
        // Alone, the row draws the line that the page's frame draws under wrapped rows.
        QStyleOptionTabBarBase base;
        base.initFrom(this);
        base.shape = QTabBar::RoundedNorth;
        const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &base, this);
        base.rect = QRect(0, height() - overlap, width(), overlap);
        for (const Tab& tab : m_tabs)
            base.tabBarRect |= tab.place;
        if (m_current < Count())
            base.selectedTabRect = TabRect(m_current);
        style()->drawPrimitive(QStyle::PE_FrameTabBarBase, &base, &painter, this);
    }
    for (int tab = 0; tab < Count(); ++tab)
        if (tab != m_current)
            DrawTab(painter, tab);
    if (m_current < Count())
        DrawTab(painter, m_current); // Last, so that its raised edges lie over its neighbours'.
    if (HasArrows()) {
        DrawArrow(painter, LeftArrow);
        DrawArrow(painter, RightArrow);
    }
}

void TabStrip::DrawTab(QPainter& painter, int tab) const
{
    if (TabRect(tab).isEmpty())
        return;
    std::vector<int> row;
    for (int other = 0; other < Count(); ++other)
        if (TabRect(other).top() == TabRect(tab).top())
            row.push_back(other);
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
    const auto draw = [&](QPainter& on) {
        on.setFont(selected ? SelectedFont() : font());
        option.fontMetrics = on.fontMetrics();
        style()->drawControl(QStyle::CE_TabBarTabShape, &option, &on, this);
        style()->drawControl(QStyle::CE_TabBarTabLabel, &option, &on, this);
        if (selected && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.rect = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &on, this);
        }
    };
    if (m_layout == Layout::WrappedRows || FullyShown(tab)) {
        painter.save();
        draw(painter);
        painter.restore();
        return;
    }

    // Drawn whole behind a torn edge, the tab seems to reach on under the arrows, its text where it would be.
    // It is drawn aside first, as a style may set clips of its own.
    const QRect place = option.rect;
    QPixmap whole(QSize(TabSizeHint(tab).width(), place.height()) * devicePixelRatio());
    whole.setDevicePixelRatio(devicePixelRatio());
    whole.fill(Qt::transparent);
    option.rect = QRect(QPoint(), whole.deviceIndependentSize().toSize());
    QPainter aside(&whole);
    draw(aside);
    aside.end();

    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &option, this);
    const int shift = selected ? 0 : style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, &option, this);
    const int right = place.right() - 1;
    QPolygon tear;
    for (int y = place.top() + shift, k = 0; y <= place.bottom() - overlap; y += 3, ++k)
        tear << QPoint(right + std::array{0, 1, 0, -1}[k % 4], y);
    QPolygon inside = tear;
    inside << QPoint(right, place.bottom()) << place.bottomLeft() << place.topLeft()
           << QPoint(right, place.top());
    painter.save();
    painter.setClipRegion(QRegion(inside));
    painter.drawPixmap(place.topLeft(), whole);
    painter.setClipping(false);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawPolyline(tear);
    painter.restore();
}

void TabStrip::DrawArrow(QPainter& painter, Hit arrow) const
{
    QStyleOptionToolButton option;
    option.initFrom(this);
    option.rect = ArrowRect(arrow);
    option.arrowType = arrow == LeftArrow ? Qt::LeftArrow : Qt::RightArrow;
    option.features = QStyleOptionToolButton::Arrow;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    option.subControls = QStyle::SC_ToolButton;
    const bool enabled = isEnabled() && CanScroll(arrow);
    const bool pressed = enabled && m_held == arrow && !m_heldOutside;
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.state.setFlag(QStyle::State_Enabled, enabled);
    option.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    if (pressed)
        option.activeSubControls = QStyle::SC_ToolButton;
    if (!enabled)
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
}

void TabStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const int hit = HitTest(event->position().toPoint());
    if (hit == LeftArrow || hit == RightArrow) {
        if (!Scroll(Hit(hit)))
            return;
        m_held = Hit(hit);
        m_heldOutside = false;
        m_repeat.start();
        update(ArrowRect(m_held));
    } else if (hit == m_current) {
        ScrollIntoView(hit);
        setFocus(Qt::MouseFocusReason);
    } else {
        Choose(hit);
    }
}

void TabStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (m_held == Nothing)
        return QWidget::mouseMoveEvent(event);
    const bool outside = HitTest(event->position().toPoint()) != m_held;
    if (outside == m_heldOutside)
        return;
    m_heldOutside = outside;
    // Back on the arrow, the row moves at once, as it did when the arrow was first pressed.
    if (outside)
        m_repeat.stop();
    else if (Scroll(m_held))
        m_repeat.start();
    update(ArrowRect(m_held));
}

void TabStrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_held == Nothing || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_repeat.stop();
    update(ArrowRect(m_held));
    m_held = Nothing;
}

void TabStrip::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (!step || !Count() || (event->modifiers() & ~Qt::KeypadModifier))
        return QWidget::keyPressEvent(event);
    Choose((m_current + step + Count()) % Count());
}

} // namespace ui
