#include "desktop/client/sourcecontrol/attachmentsdialog.h"

#include "desktop/client/sourcecontrol/calls.h"
#include "desktop/client/sourcecontrol/historydialog.h"
#include "desktop/client/sourcecontrol/texts.h"
#include "desktop/framework/app/activity.h"
#include "desktop/framework/icons.h"
#include "desktop/framework/lists/nodetree.h"
#include "platform/ui/controls.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

QListWidget* MakeFileList(const char* name)
{
    auto* list = ui::Make<QListWidget>(name);
    const int iconSize = list->style()->pixelMetric(QStyle::PM_SmallIconSize);
    list->setIconSize({iconSize, iconSize});
    list->setUniformItemSizes(true);
    return list;
}

void AddRow(QListWidget& list, const std::string& text)
{
    list.addItem(new QListWidgetItem(Icons::Source.ToQt(), ui::ToQt(text)));
}

} // namespace

KMSCCSAttachmentsDialog::KMSCCSAttachmentsDialog(const KSSourceList& current, KSSourceList& result)
    : ui::Dialog("attachmentsDialog", "SCCS Attachments"),
      m_result(result),
      m_projects(ui::Make<KSSourceTree>("projects", m_roots)),
      m_contents(ui::Label("contents")),
      m_fileList(MakeFileList("files")),
      m_chosenList(MakeFileList("sources")),
      m_add(ui::Button("add", "&Add", [this] { AddSelected(); })),
      m_addAll(ui::Button("addAll", "Add A&ll", [this] { AddAll(); })),
      m_remove(ui::Button("remove", "&Remove", [this] { Remove(); })),
      m_version(ui::Button("version", "&Version...", [this] { PickVersion(); }))
{
    LayOut();

    m_projects->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_projects->setExpandsOnDoubleClick(false); // Its first click has just opened the project.
    m_projects->SetOpenAction({});
    m_fileList->setSelectionMode(QAbstractItemView::ExtendedSelection);

    using Self = KMSCCSAttachmentsDialog;
    connect(m_projects, &KSNodeTree::SelectionChanged, this, &Self::ShowSelectedProject);
    connect(m_fileList, &QListWidget::itemDoubleClicked, this, &Self::AddCurrent);
    connect(m_fileList, &QListWidget::itemSelectionChanged, this, &Self::EnableButtons);
    connect(m_chosenList, &QListWidget::itemSelectionChanged, this, &Self::EnableButtons);

    for (const KSSource& file : current)
        Append(file);
    ReadRoot();
    EnableButtons();
}

KMSCCSAttachmentsDialog::~KMSCCSAttachmentsDialog()
{
    delete m_projects; // before the list that it shows
}

void KMSCCSAttachmentsDialog::LayOut()
{
    // A long path must not widen the dialog.
    m_contents->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    SetContent(ui::Column{
        ui::Grow(ui::Row{ui::Grow(ui::Column{"SCCS &Projects:", ui::Grow(m_projects)}),
                         ui::Grow(ui::Column{m_contents, ui::Grow(m_fileList)})},
                 3),
        ui::Row{ui::Stretch, m_add, m_addAll},
        "&Sources to Attach:",
        ui::Grow(m_chosenList, 2),
        ui::Row{m_remove, m_version, ui::Stretch},
    });
    OkButton()->setText("Close");
    SetHelpTopic("sourcecontrol");
    resize(fontMetrics().averageCharWidth() * 96, fontMetrics().height() * 32);
}

void KMSCCSAttachmentsDialog::ReadRoot()
{
    const KSActivity activity(SourceTexts::BuildingHierarchy);
    KSSource* root = nullptr;
    if (KMCallSourceControl([&] { return KVGetRoot(&root, 0); }) != KVResult::Ok)
        return;
    m_roots.Add(*root);
    m_projects->OnUpdate(this, KSUpdate::General, nullptr);
}

bool KMSCCSAttachmentsDialog::ReadContents(KSSource& project)
{
    using Part = KSSource::Part;
    KSSourceList found;
    const auto ifUnread = [&](KSRecordBits part) { return project.GetFlags() & part ? &found : nullptr; };
    const auto read = [&] {
        return KVGetProjectContents(&project, ifUnread(Part::Projects), ifUnread(Part::Files));
    };
    if (KMCallSourceControl(read) != KVResult::Ok)
        return false;

    project.GetChildren().TakeOverAll(found);
    project.ClearFlags(Part::Projects | Part::Files);
    const KSUpdateHint hint(project, KSUpdate::Fetched, RecordBit::Row);
    m_projects->OnUpdate(this, hint.Action, &hint);
    return true;
}

void KMSCCSAttachmentsDialog::ShowSelectedProject()
{
    const KSNodePtr node = m_projects->GetSelectedNode();
    if (!node || !ReadContents(node->As<KSSource>()))
        return;

    const auto& project = node->As<KSSource>();
    m_contents->setText(SourceTexts::ContentsOf(std::string(project.Name)));
    m_fileList->clear();
    m_files.DeleteAll();
    project.GetSources(m_files);
    m_files.Sort();
    for (const KSSource& file : m_files)
        AddRow(*m_fileList, file.FileName);
    EnableButtons();
}

bool KMSCCSAttachmentsDialog::Choose(const KSSource& file)
{
    // Not FindByName: in a repository, paths that differ only in case are different files.
    if (std::ranges::any_of(m_chosen, [&](const KSSource& chosen) { return chosen.Name == file.Name; }))
        return false;
    Append(file);
    m_chosenList->setCurrentRow(m_chosenList->count() - 1);
    return true;
}

void KMSCCSAttachmentsDialog::Append(const KSSource& file)
{
    m_chosen.Adopt(CopyOf(file));
    AddRow(*m_chosenList, file.Name);
}

void KMSCCSAttachmentsDialog::AddSelected()
{
    for (int row = 0; row < m_fileList->count(); ++row) {
        const KSSource& file = *m_files.GetAt(row);
        if (m_fileList->item(row)->isSelected() && !Choose(file) &&
            ui::ShowMessage(SourceTexts::AlreadyAttached(std::string(file.Name)), ui::Severity::Information,
                            ui::Buttons::OkCancel) == ui::Answer::Cancel)
            return;
    }
}

void KMSCCSAttachmentsDialog::AddCurrent()
{
    if (const KSSource* file = m_files.GetAt(m_fileList->currentRow()); file && !Choose(*file))
        ui::Inform(SourceTexts::AlreadyAttached(std::string(file->Name)));
}

void KMSCCSAttachmentsDialog::AddAll()
{
    for (const KSSource& file : m_files)
        Choose(file);
}

void KMSCCSAttachmentsDialog::Remove()
{
    const int row = m_chosenList->row(m_chosenList->selectedItems().value(0));
    m_chosenList->setCurrentRow(row - 1, QItemSelectionModel::ClearAndSelect);
    delete m_chosenList->takeItem(row);
    m_chosen.RemoveAt(row);
    EnableButtons();
}

void KMSCCSAttachmentsDialog::PickVersion()
{
    if (KSSource* file = SelectedChoice())
        KSSCCSHistoryDialog::ShowFor(*file);
}

KSSource* KMSCCSAttachmentsDialog::SelectedChoice() const
{
    const QListWidgetItem* item = m_chosenList->selectedItems().value(0);
    return item ? m_chosen.GetAt(m_chosenList->row(item)) : nullptr;
}

void KMSCCSAttachmentsDialog::EnableButtons()
{
    m_add->setEnabled(m_fileList->selectionModel()->hasSelection());
    m_addAll->setEnabled(m_fileList->count() > 0);
    m_remove->setEnabled(SelectedChoice());
    m_version->setEnabled(SelectedChoice());
}

void KMSCCSAttachmentsDialog::accept()
{
    m_result.TakeOverAll(m_chosen);
    // A file whose details cannot be read is attached all the same.
    KMCallSourceControl([this] {
        KVGetDetails(&m_result);
        return KVResult::Ok;
    });
    ui::Dialog::accept();
}
