#include "desktop/client/forms/formwindow.h"

#include "desktop/client/forms/manageview.h"
#include "desktop/client/forms/tabcontrol.h"
#include "platform/ui/layout.h"

#include <QLayout>
#include <QShortcut>

#include <algorithm>

namespace {

/// Without the mnemonic, which would compete with those of the menu bar and the labels.
QString TabCaption(const ui::Command& page)
{
    return QString(page.text).remove('&');
}

/// Left to Qt, the keys would go to the header and select its text, for Delete to erase.
QWidget* FirstControl(QWidget& page)
{
    if (page.focusProxy())
        return page.focusProxy();
    const auto controls = page.findChildren<QWidget*>();
    const auto first = std::ranges::find_if(controls, [](const QWidget* control) {
        return control->isEnabled() && (control->focusPolicy() & Qt::TabFocus);
    });
    return first != controls.end() ? *first : nullptr;
}

} // namespace

KMFormWindow::KMFormWindow(KMDocument& document, KMManageView* header, std::vector<const ui::Command*> tabs)
    : ui::ChildWindow(&document),
      m_document(document),
      m_tabCommands(std::move(tabs)),
      m_tabs(new KSTabControl([this](int tab) {
          if (tab < std::ssize(m_tabCommands))
              SelectView(*m_tabCommands[tab]);
      }))
{
    for (const ui::Command* page : m_tabCommands)
        m_tabs->AddTab(TabCaption(*page));

    std::vector<const ui::Command*> pages = document.Pages();
    std::ranges::stable_sort(pages, {}, [this](const ui::Command* page) { return GetTabIndex(*page); });
    ui::MenuItems menu;
    for (const ui::Command* page : pages) {
        Handle(*page, [this, page] { SelectView(*page); }).CheckedWhen([this, page] {
            return m_currentPage == page;
        });
        menu.emplace_back(*page);
    }
    SetViewMenu(std::move(menu));

    if (header->layout())
        header->layout()->setContentsMargins({});
    auto* content = new QWidget;
    ui::Column{header, ui::Grow(m_tabs)}.AttachTo(content);
    content->layout()->setSpacing(fontMetrics().height() * 2 / 3);
    content->setFocusProxy(header->focusProxy());
    setWidget(content);
    ReplacePage(*m_tabCommands.front());

    // From tab to tab wherever the keys are in the window, as in other tabbed programs.
    for (const auto& [keys, step] :
         {std::pair{Qt::CTRL | Qt::Key_PageDown, 1}, {Qt::CTRL | Qt::Key_PageUp, -1}}) {
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // Captured as a copy: clang before version 16 cannot capture a structured binding.
        connect(shortcut, &QShortcut::activated, this, [this, step = step] {
            const int count = static_cast<int>(m_tabCommands.size());
            const int tab = std::min(GetTabIndex(*m_currentPage), count - (step > 0 ? 1 : 0));
            SelectView(*m_tabCommands[(tab + step + count) % count]);
        });
    }
}

bool KMFormWindow::SelectView(const ui::Command& page)
{
    if (&page == m_currentPage)
        return true;
    const bool keysAreOnTabs = m_tabs->hasFocus();
    if ((m_pageView && !m_pageView->Save()) || !ReplacePage(page))
        return false;

    m_pageView->OnInitialUpdate();
    if (keysAreOnTabs)
        m_tabs->setFocus();
    else if (QWidget* control = FirstControl(*m_pageView))
        control->setFocus();
    return true;
}

bool KMFormWindow::ReplacePage(const ui::Command& page)
{
    KMManageView* view = m_document.CreateView(page);
    if (!view)
        return false;
    if (m_pageView)
        m_pageView->Retire();
    m_pageView = view;
    m_currentPage = &page;

    const int tab = GetTabIndex(page);
    const int spareTab = static_cast<int>(m_tabCommands.size());
    if (tab == m_tabs->Count())
        m_tabs->AddTab({});
    m_tabs->SetTabText(tab, TabCaption(page));
    m_tabs->ShowPage(tab, view);
    if (tab != spareTab && m_tabs->Count() > spareTab)
        m_tabs->RemoveTab(spareTab);
    return true;
}

int KMFormWindow::GetTabIndex(const ui::Command& page) const
{
    return static_cast<int>(std::ranges::find(m_tabCommands, &page) - m_tabCommands.begin());
}
