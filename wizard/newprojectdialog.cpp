#include "wizard/newprojectdialog.h"

#include "desktop/errors/errordisplay.h"
#include "desktop/framework/dialogs/datasetprogressdialog.h"
#include "desktop/framework/icons.h"
#include "platform/ui/controls.h"
#include "platform/ui/filechoice.h"
#include "platform/ui/limitnote.h"
#include "platform/ui/messages.h"
#include "records/project.h"
#include "wizard/busydialog.h"
#include "wizard/generate.h"
#include "wizard/texts.h"

#include <QLabel>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {

class ProjectItem : public QTreeWidgetItem {
public:
    ProjectItem(QTreeWidgetItem& parent, KSProject& shown) : QTreeWidgetItem(&parent), project(&shown)
    {
        setFlags(flags() | Qt::ItemIsEditable);
        setIcon(0, Icons::Project);
        ShowName();
    }

    void ShowName() { setText(0, ui::ToQt(project->GetName())); }

    KSRef<KSProject> project;
};

/// The editor of F2 takes as much of a name as the project's path leaves, with the paths below it.
class NameDelegate : public QStyledItemDelegate {
public:
    NameDelegate(QTreeWidget& tree, const KWWizardModel& model)
        : QStyledItemDelegate(&tree), m_tree(tree), m_model(model)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (const auto* item = static_cast<ProjectItem*>(m_tree.itemFromIndex(index));
            editor && item->project)
            ui::HoldToLimit(*editor, m_model.RoomForName(*item->project), KWText::ProjectName);
        return editor;
    }

private:
    QTreeWidget& m_tree;
    const KWWizardModel& m_model;
};

int BuildShowingProgress(KWWizardModel& model)
{
    const ui::WaitCursor wait;
    if (model.Kind == KWModelKind::Example) {
        KSDataSetProgressDialog progress;
        return model.Build(&progress);
    }
    if (model.Kind == KWModelKind::SourceControl) {
        const KWBusyDialog busy;
        return model.Build(nullptr, KWBusyDialog::Animate);
    }
    return model.Build();
}

} // namespace

bool KWNewProjectDialog::Build(KWWizardModel& model)
{
    if (const std::filesystem::path* file = model.FileToRead(); file && !ui::MayOpen(*file))
        return false;
    const int result = BuildShowingProgress(model);
    if (result != KSResult::Ok && model.Kind == KWModelKind::Example) {
        ui::ShowError(KWText::UnreadableTemplate(model.Templates[model.ChosenTemplate].file.native()));
        return false;
    }
    DisplayErrorMessage(result);
    return true;
}

KWNewProjectDialog::KWNewProjectDialog(KWWizardModel& model, QWidget* parent)
    : ui::Dialog("newProjectDialog", "New Project Information", parent),
      m_model(model),
      m_tree(ui::Make<QTreeWidget>("projects"))
{
    QLabel* explanation =
        ui::Label("explanation", "Korvane will create these projects. F2 renames the selected "
                                 "one; Delete removes it with everything below it.");
    explanation->setWordWrap(true);
    m_tree->setHeaderHidden(true);
    m_tree->setItemDelegate(new NameDelegate(*m_tree, m_model));
    m_tree->setMinimumSize(fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 24);
    SetContent(ui::Column{explanation, ui::Grow(m_tree)});
    SetHelpTopic(KWText::HelpTopic);

    KSProjectList roots;
    model.GetRootProjects(roots);
    AddItems(*m_tree->invisibleRootItem(), roots);
    m_tree->expandAll();

    connect(m_tree, &QTreeWidget::itemChanged, this, &KWNewProjectDialog::Rename);
    new QShortcut(
        QKeySequence::Delete, m_tree, [this] { RemoveSelected(); }, Qt::WidgetShortcut);
}

void KWNewProjectDialog::AddItems(QTreeWidgetItem& parent, const KSProjectList& projects)
{
    for (KSProject& project : projects)
        AddItems(*new ProjectItem(parent, project), project.GetChildren());
}

void KWNewProjectDialog::Rename(QTreeWidgetItem* item)
{
    auto& edited = static_cast<ProjectItem&>(*item);
    const bool renamed = m_model.RenameProject(*edited.project, ui::FromQt(item->text(0)));
    edited.ShowName();

    // Queued, because the editor is still closing.
    if (!renamed)
        QMetaObject::invokeMethod(
            this, [] { ui::Warn(KWText::NameRefused); }, Qt::QueuedConnection);
}

void KWNewProjectDialog::RemoveSelected()
{
    for (QTreeWidgetItem* item : m_tree->selectedItems()) {
        m_model.RemoveProject(*static_cast<ProjectItem*>(item)->project);
        delete item;
    }
}

void KWNewProjectDialog::accept()
{
    if (GenerateInteractively(m_model, this))
        ui::Dialog::accept();
}
