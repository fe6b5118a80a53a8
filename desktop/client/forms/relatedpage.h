// A page that lists the records related to the window's record.
#pragma once

#include "desktop/client/forms/buttonpage.h"

#include <optional>

class KSNodeList;

/// One set of related records, and the commands that act on it.
struct KMRelatedSet {
    KSRecordBits part;

    const ui::Command& attach; ///< The document handles this one, the page the other two.
    const ui::Command& detach;
    std::optional<std::reference_wrapper<const ui::Command>> launch; ///< Without one there is no such button.

    /// Has the list show the set of that record.
    std::function<void(KSRecord&)> show;

    /// Gets the selected records, never none.
    std::function<void(const KSRecordList&)> detachRecords;

    const char* detachText = "Deta&ch";
    const char* launchText = "&Launch";
};

/// The list, named "related", beside the buttons "attach", "detach" and "launch". The Delete key runs the
/// selected nodes' own Delete; only the buttons and the commands detach.
class KMRelatedPage : public KMButtonPage {
public:
    /// Takes the list over.
    KMRelatedPage(KMDocument& document, KSNodeList* list, KMRelatedSet set);

    /// Also keeps the rows current when one of the related records changes.
    void OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint) override;

protected:
    KSNodeList& List() const { return m_list; }

    void Load(KSRecord& record, KSUpdate code) override;

private:
    void Detach();

    KSNodeList& m_list;
    KMRelatedSet m_set;
};
