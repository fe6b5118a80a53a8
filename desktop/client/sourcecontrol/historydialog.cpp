#include "desktop/client/sourcecontrol/historydialog.h"

#include "desktop/client/sourcecontrol/calls.h"
#include "desktop/client/sourcecontrol/detailsdialog.h"
#include "desktop/framework/lists/entitylists.h"
#include "platform/ui/controls.h"

#include <QLineEdit>
#include <QPushButton>

int KSSCCSHistoryDialog::ShowFor(KSSource& file)
{
    KSSourceList history;
    const int result = KMCallSourceControl([&] { return KVFileHistory(&file, &history); });
    if (result == KVResult::Ok)
        KSSCCSHistoryDialog(history, file).Run();
    return result;
}

KSSCCSHistoryDialog::KSSCCSHistoryDialog(const KSSourceList& history, KSSource& file)
    : ui::Dialog("historyDialog", "SCCS History"),
      m_file(&file),
      m_versions(ui::Make<KSSourceHistoryNodeList>("versions"))
{
    QLineEdit* path = ui::ReadOnlyEdit("file");
    path->setText(ui::ToQt(file.Name));
    SetContent(ui::Column{ui::Form{{"File:", path}}, ui::Grow(m_versions)});
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 22);

    m_versions->setSelectionMode(QAbstractItemView::SingleSelection);
    m_versions->setDragDropMode(QAbstractItemView::NoDragDrop);
    m_versions->SetOpenAction([](KSNode& entry) { KSSCCSDetailsDialog(entry.As<KSSource>()).Run(); });
    connect(m_versions, &KSNodeList::SelectionChanged, this,
            [this] { OkButton()->setEnabled(SelectedVersion()); });
    m_versions->ShowRecords(history);
    for (int row = 0; row < m_versions->GetCount(); ++row) {
        const auto& entry = m_versions->NodeAt(row)->As<KSSource>();
        if (entry.Version == file.Version && entry.Label.empty())
            m_versions->SelectItem(row);
    }
    m_versions->setFocus();
}

const KSSource* KSSCCSHistoryDialog::SelectedVersion() const
{
    const KSNodePtr node = m_versions->GetSelectedNode();
    const KSSource* entry = node ? &node->As<KSSource>() : nullptr;
    return entry && entry->Action != SourceAction::DeleteFile ? entry : nullptr;
}

void KSSCCSHistoryDialog::accept()
{
    if (const KSSource* entry = SelectedVersion(); entry && m_file) {
        m_file->Version = entry->Version;
        m_file->VersionText = entry->VersionText;
    }
    ui::Dialog::accept();
}
