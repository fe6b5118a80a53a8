#include "desktop/client/incident/attachmentsdialog.h"

#include "desktop/client/incident/texts.h"
#include "desktop/framework/icons.h"
#include "platform/ui/controls.h"
#include "platform/ui/filechoice.h"
#include "platform/ui/messages.h"
#include "records/attacheddocument.h"

#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>

KMDocumentAttachmentsDialog::KMDocumentAttachmentsDialog(const KSAttachedDocumentList& current)
    : KSFileListDialog("documentAttachments", IncidentTexts::DocumentAttachments, IncidentTexts::AllFiles,
                       IncidentTexts::DocumentFilters),
      m_attached(ui::Make<QListWidget>("attached")),
      m_add(ui::Button("add", "&Add", [this] { OnFileChosen(); })),
      m_addAll(ui::Button("addAll", "Add A&ll", [this] { Add(Files(), false); })),
      m_remove(ui::Button("remove", "&Remove", [this] { Remove(); }))
{
    m_attached->setIconSize(m_add->iconSize());
    for (KSAttachedDocument& document : current) {
        m_attached->addItem(new QListWidgetItem(Icons::Document, ui::ToQt(document.Name)));
        m_kept.emplace_back(&document);
    }

    SetContent(ui::Column{
        ui::Grow(Browser(), 3),
        "Attached D&ocuments:",
        ui::Grow(ui::Row{ui::Grow(m_attached), ui::Column{m_add, m_addAll, m_remove, ui::Stretch}}),
    });
    OkButton()->setText("&Close");
    SetHelpTopic("incident");
    resize(fontMetrics().averageCharWidth() * 96, fontMetrics().height() * 34);
    OnFilesChanged();
}

bool KMDocumentAttachmentsDialog::ApplyTo(KSAttachedDocumentList& documents) const
{
    const int firstNew = static_cast<int>(m_kept.size());
    const bool changed = !m_removed.IsEmpty() || m_attached->count() > firstNew;
    for (KSAttachedDocument& document : m_removed)
        documents.Remove(document);
    for (int row = firstNew; row < m_attached->count(); ++row) {
        KSAttachedDocument& document = documents.AddNew();
        document.LocalPath = ui::FromQt(m_attached->item(row)->text());
        document.Name = document.LocalPath;
    }
    return changed;
}

void KMDocumentAttachmentsDialog::OnFilesChanged()
{
    m_add->setEnabled(!SelectedFiles().isEmpty());
    m_addAll->setEnabled(!Files().isEmpty());
    m_remove->setEnabled(m_attached->count() > 0);
    if (m_attached->currentRow() < 0)
        m_attached->setCurrentRow(0);
}

void KMDocumentAttachmentsDialog::OnFileChosen()
{
    Add(SelectedFiles(), true);
}

void KMDocumentAttachmentsDialog::Add(const QStringList& paths, bool reportDuplicates)
{
    for (const QString& path : paths) {
        // The store would copy it, and a copy opens the file.
        if (!ui::MayOpen(ui::FromQt(path)))
            continue;
        if (m_attached->findItems(path, Qt::MatchExactly).isEmpty())
            m_attached->addItem(new QListWidgetItem(Icons::Document, path));
        else if (reportDuplicates &&
                 ui::ShowMessage(IncidentTexts::AlreadyAttached(QFileInfo(path).fileName()),
                                 ui::Severity::Warning, ui::Buttons::OkCancel) == ui::Answer::Cancel)
            break;
    }
    OnFilesChanged();
}

void KMDocumentAttachmentsDialog::Remove()
{
    const int row = m_attached->currentRow();
    if (row < std::ssize(m_kept)) {
        if (KSAttachedDocument* document = m_kept[static_cast<std::size_t>(row)])
            m_removed.Add(*document);
        m_kept.erase(m_kept.begin() + row);
    }
    m_attached->model()->removeRow(row);
    OnFilesChanged();
}
