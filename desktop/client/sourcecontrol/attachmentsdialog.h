// Browses source control and collects the files that an incident is to have.
#pragma once

#include "platform/ui/dialog.h"
#include "records/source.h"

class KSSourceTree;
class QLabel;
class QListWidget;

/// It works on copies, so the incident's own records stay as they are whatever happens in it.
class KMSCCSAttachmentsDialog : public ui::Dialog {
public:
    /// Source control must be logged on. Accepting adds the chosen files to `result`, which then owns them.
    KMSCCSAttachmentsDialog(const KSSourceList& current, KSSourceList& result);
    ~KMSCCSAttachmentsDialog() override;

    void accept() override;

private:
    void LayOut();
    void ReadRoot();
    bool ReadContents(KSSource& project);
    void ShowSelectedProject();

    /// False when a file of that path is among the chosen already.
    bool Choose(const KSSource& file);
    void Append(const KSSource& file);
    void AddSelected();
    void AddCurrent();
    void AddAll();
    void Remove();
    void PickVersion();

    KSSource* SelectedChoice() const;
    void EnableButtons();

    KSSourceList& m_result;
    KSSourceList m_roots;
    KSSourceList m_files;  ///< The rows of m_fileList.
    KSSourceList m_chosen; ///< The rows of m_chosenList; owns them.

    KSSourceTree* m_projects;
    QLabel* m_contents;
    QListWidget* m_fileList;
    QListWidget* m_chosenList;
    QPushButton* m_add;
    QPushButton* m_addAll;
    QPushButton* m_remove;
    QPushButton* m_version;
};
