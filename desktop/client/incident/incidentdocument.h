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
    void AttachSources();
    void DetachSources(const KSRecordList& files);

    // Source control, on files of the incident. Each reports its KVResult and returns it; that is Ok too
    // when the logon fails or the user cancels.
    int CheckIn(const KSSourceList& files);
    int CheckOut(const KSSourceList& files);
    int UndoCheckOut(const KSSourceList& files);
    int GetSourceFiles(const KSSourceList& files);
    int ShowSourceDetails(KSSource& file);
    int ShowSourceHistory(KSSource& file);
    int RefreshSourceDetails();

private:
    QString MakeTitle(const KSRecord& record) const override;

    bool CanWorkOn(const KSSourceList& files) const;

    /// Shows the files as they are now. After a success the incident takes the status, unless that is empty.
    int FinishSourceAction(int result, const std::string& status = {});

    static const Relations RelatedIncidents;
};
