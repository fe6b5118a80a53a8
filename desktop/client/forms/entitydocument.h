// The base of the desktop client's incident, project, contact and account documents.
#pragma once

#include "desktop/framework/documents/document.h"
#include "engine/flags.h"

class KMFormWindow;
class KMManageView;
class KSNodeList;

/// Adds to KSDocument the pages of its form window, Find Next, and what attaching and detaching have in
/// common.
///
///     AddPage(Cmd::ContactAddressPage, KEFlag::Row, [this] { return new KMContactAddressView(*this); });
///     HandleOnPage(Cmd::AttachIncidents, Cmd::ContactIncidentsPage, [this] { AttachIncidents(); });
class KMDocument : public KSDocument {
public:
    explicit KMDocument(KSEntity entity);

    /// The commands of the pages, in the order in which they were added.
    std::vector<const ui::Command*> Pages() const;

    /// Fetches what the page shows and makes it. Null for a command that is no page, and when the document
    /// has closed meanwhile.
    KMManageView* CreateView(const ui::Command& page);

    /// The document's active window, or else its first; null once it has closed.
    KMFormWindow* FormWindow() const;

    /// Shows the page in that window. False when the page before refuses.
    bool ShowPage(const ui::Command& page);

    /// Fetches what the open pages show before they show the new record.
    void SetRecord(KSRecord& record) override;

    void OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint) override;

    /// Searches on from the find cursor and shows the hit. False when there is none.
    virtual bool Find(const std::string& /*text*/) { return false; }

protected:
    struct FindCursor {
        int field = 0;
        std::size_t position = 0;
    };

    void AddPage(const ui::Command& command, KEFlags fetchMask, std::function<KMManageView*()> create);

    /// Handles the command by showing the page first.
    ui::CommandHandler& HandleOnPage(const ui::Command& command, const ui::Command& page,
                                     std::function<void()> run);

    /// Lets the user pick from `all` less `excluded`, in a list that this takes over. False for Cancel, and
    /// when the document has closed meanwhile.
    bool Pick(const QString& caption, KSNodeList* list, const KSRecordList& all, const KSRecordList& excluded,
              KSRecordList& picks);

    /// Offers to fetch the entity's records if none is cached, then picks among those not attached yet.
    bool PickToAttach(KSEntity entity, const QString& caption, const KSRecordList& attached,
                      KSRecordList& picks);

    /// Call before a related set changes: storing replaces the stored set, so it must have been read whole.
    /// The second is for the records at the other end, if their set is going to be marked as changed.
    [[nodiscard]] bool FetchSet(KSRecordBits part);
    [[nodiscard]] bool FetchSet(const KSRecordList& others, KSRecordBits theirPart);

    /// Tell the windows that a set has changed. Marking it as changed is the caller's business, since only
    /// one end of a relation stores it.
    void AnnounceSet(KSRecordBits part);
    void AnnounceSets(KSRecordBits part, const KSRecordList& others, KSRecordBits theirPart);

    /// Changes a set of other records on behalf of this one, which must be marked as changed already, and
    /// marks and announces them. Discarding the document's changes runs `undo` where `change` returned true.
    void ChangeOthers(const KSRecordList& others, KSRecordBits theirPart,
                      const std::function<bool(KSRecord&)>& change,
                      const std::function<void(KSRecord&)>& undo);

    /// Adds those whose part was changed in that way since the document's own record was last stored.
    void CollectChangedOthers(KSRecordBits theirPart, KSRecordList& others) const;

    void DiscardChanges() override;

    /// How the records of the document's entity are related to each other.
    struct Relations {
        KSRecordBits part;
        const KSRecordList& (*of)(KSRecord& record);
        void (*add)(KSRecord& record, KSRecord& other, const std::string& relationship);
        void (*remove)(KSRecord& record, KSRecord& other);
    };

    void AttachRelated(const QString& caption, const Relations& relations);

    /// The others go on referring back.
    void DetachRelated(const KSRecordList& others, const Relations& relations);

    /// Back at the start for each new record.
    FindCursor m_findCursor;

private:
    struct PageEntry {
        const ui::Command* command;
        KEFlags fetchMask;
        std::function<KMManageView*()> create;
    };

    struct SideEffect {
        KSRef<KSRecord> other;
        KSRecordBits part;
        std::function<void(KSRecord&)> undo;
        bool isOnlyChange; ///< The part has no other unsaved change.
    };

    const PageEntry* FetchFor(const ui::Command& page, KSRecord& record) const;
    void OnFindNext();

    std::vector<PageEntry> m_pages;
    std::vector<SideEffect> m_sideEffects;
};
