// The window that shows what a query found.
#pragma once

#include "desktop/framework/lists/nodewindows.h"
#include "desktop/framework/settings/query.h"

/// Has the list of its entity's own window. The records stay the cache's; a deleted one leaves by itself.
class KMQueryListWindow : public KSListWindow {
public:
    /// Puts the records, which may be null for none, into the window of an equal query and brings that to the
    /// front, or opens a new window. Only accounts, contacts, incidents, projects and users get one.
    static void ShowResult(const KSQueryPtr& query, const KSRecordList* records);

    /// Those that are open, the oldest first.
    static std::vector<KMQueryListWindow*> All();

    KSQueryKind GetKind() const { return m_kind; }
    const KSQueryPtr& Query() const { return m_query; }

private:
    explicit KMQueryListWindow(const KSQueryPtr& query);

    void Fill(const KSQueryPtr& query, const KSRecordList* records);

    KSQueryKind m_kind; ///< The builder may give the query another; the window's list stays what it is.
    KSQueryPtr m_query;
};
