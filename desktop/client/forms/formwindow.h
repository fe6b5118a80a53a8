// The window of one incident, project, contact or account.
#pragma once

#include "platform/ui/childwindow.h"

class KMDocument;
class KMManageView;
class KSTabControl;

/// A header with the record's key fields, above tabs that show one page at a time. A page exists only while
/// it is shown, and is named by its command. The window handles the commands of all the document's pages and
/// offers them in the View menu.
class KMFormWindow : public ui::ChildWindow {
public:
    /// Takes the header over, and starts on the first tab. A page of the document that is not among `tabs`
    /// has a tab only while it is shown.
    KMFormWindow(KMDocument& document, KMManageView* header, std::vector<const ui::Command*> tabs);

    /// False when the page before refuses what was typed into it, and so stays.
    bool SelectView(const ui::Command& page);

    const ui::Command* CurrentPage() const { return m_currentPage; }
    KMManageView* PageView() const { return m_pageView; }

private:
    bool ReplacePage(const ui::Command& page);
    int GetTabIndex(const ui::Command& page) const;

    KMDocument& m_document;
    std::vector<const ui::Command*> m_tabCommands;
    KSTabControl* m_tabs;
    const ui::Command* m_currentPage = nullptr;
    KMManageView* m_pageView = nullptr;
};
