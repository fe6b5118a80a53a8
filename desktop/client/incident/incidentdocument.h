// The document behind an incident's window.
#pragma once

#include "desktop/client/forms/entitydocument.h"
#include "records/lists.h"

namespace ui {
struct DocumentTemplate;
}

/// Attaching and detaching change the incident in memory; it reaches the data source when it is stored.
class KMIncidentDocument : public KMDocument {
public:
    enum class Direction { Previous, Next };

    KMIncidentDocument();
    static ui::DocumentTemplate MakeTemplate();

    /// Null once the document has closed.
    KSIncident* GetIncident() const;

    bool OnNewDocument() override;

    /// An incident without unsaved changes is read again, since others may have worked on it meanwhile.
    void SetRecord(KSRecord& record) override;

    /// Offers to store the changes, then turns to the cached incident with the next lower or higher number,
    /// wrapping around.
    void Step(Direction direction);

    bool Find(const std::string& text) override;

    void AttachContacts();
    void DetachContacts(const KSRecordList& contacts);
    void AttachIncidents();
    void DetachIncidents(const KSRecordList& incidents);
    void AttachDocuments();
    void DetachDocuments(const KSRecordList& documents);

    void OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint) override;

private:
    QString MakeTitle(const KSRecord& record) const override;
    void DiscardChanges() override;

    /// The incidents that were made to refer back to this one since it was last stored.
    KSIncidentList m_crossRelated;
};
