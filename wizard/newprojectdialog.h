// New Project Information: the skeleton as a tree in which projects can be renamed and removed. OK puts it
// into the data source.
#pragma once

#include "platform/ui/dialog.h"
#include "wizard/model/wizardmodel.h"

class QTreeWidget;
class QTreeWidgetItem;

class KWNewProjectDialog : public ui::Dialog {
public:
    /// Builds the skeleton and reports a failure. False when there is then nothing to show.
    static bool Build(KWWizardModel& model);

    KWNewProjectDialog(KWWizardModel& model, QWidget* parent);

    void accept() override;

private:
    void AddItems(QTreeWidgetItem& parent, const KSProjectList& projects);
    void Rename(QTreeWidgetItem* item);
    void RemoveSelected();

    KWWizardModel& m_model;
    QTreeWidget* m_tree;
};
