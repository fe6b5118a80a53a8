// The document of one project.
#pragma once

#include "desktop/client/forms/entitydocument.h"
#include "records/lists.h"

namespace ui {
struct DocumentTemplate;
}

class KMProjectDocument : public KMDocument {
public:
    KMProjectDocument();
    static ui::DocumentTemplate MakeTemplate();

    /// Only while the document is open.
    KSProject& Project() const;

    void AttachAccount();
    void DetachAccount();

    void AttachProjects();
    void DetachProjects(const KSRecordList& projects);

    // An incident stores which project it is in, so it is the incidents that are marked as changed.
    void AttachIncidents();
    void ChangeIncidentsProject(const KSRecordList& incidents);

    void NewVersion();
    void DeleteVersions(const KSRecordList& versions);

    void MoveProject();

    /// Also stores the projects below to which this document has handed a version down.
    bool UpdateRecord() override;

private:
    QString MakeTitle(const KSRecord& record) const override;

    /// Null for Cancel.
    KSProject* PickProject(ui::Text caption, const KSRecordList& offered, const KSRecordList& excluded);
    bool FetchDescendants(KSProjectList& descendants);

    static const Relations RelatedProjects;
};
