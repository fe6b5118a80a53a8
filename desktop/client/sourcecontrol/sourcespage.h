// The page of an incident's window that lists its source files.
#pragma once

#include "desktop/client/forms/relatedpage.h"

class KMIncidentDocument;
class KSSource;
class KSSourceList;

/// It only collects the selection; the document does the work.
class KMIncidentSCCSView : public KMRelatedPage {
public:
    explicit KMIncidentSCCSView(KMIncidentDocument& document);

private:
    using FilesAction = int (KMIncidentDocument::*)(const KSSourceList&);
    using FileAction = int (KMIncidentDocument::*)(KSSource&);

    void Load(KSRecord& record, KSUpdate code) override;

    ui::CommandHandler& HandleOnFiles(const ui::Command& command, FilesAction action);
    void HandleOnOneFile(const ui::Command& command, FileAction action);

    KMIncidentDocument& m_document;
};
