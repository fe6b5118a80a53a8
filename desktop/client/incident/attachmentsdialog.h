// The dialog in which the user picks the files that are attached to an incident.
#pragma once

#include "desktop/framework/folders/filelistdialog.h"
#include "records/lists.h"

class KMDocumentAttachmentsDialog : public KSFileListDialog {
public:
    explicit KMDocumentAttachmentsDialog(const KSAttachedDocumentList& current);

    /// After Close: destroys the documents whose entries were removed, and adds one for each new file.
    /// False when there was nothing to change.
    bool ApplyTo(KSAttachedDocumentList& documents) const;

private:
    void OnFilesChanged() override;
    void OnFileChosen() override;
    void Add(const QStringList& paths, bool reportDuplicates);
    void Remove();

    QListWidget* m_attached;
    QPushButton* m_add;
    QPushButton* m_addAll;
    QPushButton* m_remove;
    std::vector<KSRef<KSAttachedDocument>> m_kept; ///< One for each of the first entries; new files follow.
    KSAttachedDocumentList m_removed;
};
