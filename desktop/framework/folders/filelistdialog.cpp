#include "desktop/framework/folders/filelistdialog.h"

#include "desktop/framework/folders/drivecombobox.h"
#include "desktop/framework/folders/folderlistbox.h"
#include "desktop/framework/folders/texts.h"
#include "desktop/framework/icons.h"
#include "platform/ui/controls.h"
#include "platform/ui/filechoice.h"
#include "platform/ui/messages.h"

#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

QString& LastDirectory()
{
    static QString directory = QDir::homePath();
    return directory;
}

void AddTypes(QComboBox& types, const QString& filters)
{
    const QStringList parts = filters.split('|');
    for (qsizetype index = 0; index + 1 < parts.size() && !parts[index].isEmpty(); index += 2)
        types.addItem(parts[index], parts[index + 1]);
}

/// The type that has this among its patterns, or has just these patterns; -1 when there is none.
int TypeOf(const QComboBox& types, const QString& pattern)
{
    for (int index = 0; index < types.count(); ++index) {
        const QString patterns = types.itemData(index).toString();
        if (patterns == pattern || patterns.split(';').contains(pattern, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

QStringList NameFilters(const QString& patterns)
{
    const QStringList filters = patterns.split(';', Qt::SkipEmptyParts);
    // "*.*" means every file, also one without a dot in its name.
    return filters.contains("*.*") ? QStringList() : filters;
}

} // namespace

KSFileListDialog::KSFileListDialog(const char* name, const QString& caption, const QString& fileName,
                                   const QString& filters)
    : Dialog(name, caption),
      m_fileName(ui::LineEdit("fileName")),
      m_files(ui::Make<QListWidget>("files")),
      m_types(ui::ComboBox("types")),
      m_directory(ui::Label("directory")),
      m_folders(new KSFolderListBox),
      m_drives(new KSDriveComboBox([this](const QString& mountPoint) { ChangeTo(mountPoint); }))
{
    m_files->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_files->setUniformItemSizes(true);
    m_files->setIconSize(m_drives->iconSize());
    m_directory->setFocusProxy(m_folders);
    m_directory->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_directory->setFixedHeight(m_fileName->sizeHint().height());
    AddTypes(*m_types, filters);

    connect(m_types, &QComboBox::activated, this, &KSFileListDialog::ChooseType);
    connect(m_files, &QListWidget::itemSelectionChanged, this, [this] {
        if (const auto selected = m_files->selectedItems(); !selected.isEmpty())
            m_fileName->setText(selected.last()->text());
        OnFilesChanged();
    });
    connect(m_files, &QListWidget::doubleClicked, this, [this] { OnFileChosen(); });
    // Queued, because changing the directory deletes the item that the view is still working on.
    connect(
        m_folders, &QTreeWidget::doubleClicked, this, [this] { ChangeTo(m_folders->SelectedFolder()); },
        Qt::QueuedConnection);

    m_folders->ChangeTo(LastDirectory());
    ChangeTo(m_folders->Directory());
    m_fileName->setText(fileName);
    ApplyFileName();
}

KSFileListDialog::~KSFileListDialog()
{
    // The list reports a change of its selection as it is destroyed.
    m_files->disconnect(this);
    LastDirectory() = m_folders->Directory();
}

ui::Item KSFileListDialog::Browser() const
{
    return ui::Row{
        ui::Grow(ui::Column{"File &Name:", m_fileName, m_files, "List Files of &Type:", m_types}),
        ui::Grow(ui::Column{"&Directories:", m_directory, m_folders, "Dri&ves:", m_drives}),
    };
}

QStringList KSFileListDialog::Files() const
{
    QStringList paths;
    for (int row = 0; row < m_files->count(); ++row)
        paths.append(m_folders->Resolve(m_files->item(row)->text()));
    return paths;
}

QStringList KSFileListDialog::SelectedFiles() const
{
    QStringList paths;
    for (int row = 0; row < m_files->count(); ++row) {
        if (m_files->item(row)->isSelected())
            paths.append(m_folders->Resolve(m_files->item(row)->text()));
    }
    return paths;
}

void KSFileListDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == m_fileName)
        ApplyFileName();
    else if (enter && focusWidget() == m_folders)
        ChangeTo(m_folders->SelectedFolder());
    else
        Dialog::keyPressEvent(event);
}

void KSFileListDialog::ApplyFileName()
{
    const QString text = m_fileName->text();
    const QFileInfo named(m_folders->Resolve(text));
    if (named.isDir()) {
        ChangeTo(named.filePath());
        m_fileName->setText(m_patterns);
    } else if (!ui::MayOpen(ui::FromQt(named.filePath()))) {
        // The user has been told why, and names another.
    } else if (named.isFile()) {
        if (!QDir::match(NameFilters(m_patterns), named.fileName()) && !NameFilters(m_patterns).isEmpty()) {
            m_types->setCurrentIndex(TypeOf(*m_types, "*." + named.suffix()));
            m_patterns = m_types->currentData().toString();
        }
        ChangeTo(named.path());
        const auto listed = m_files->findItems(named.fileName(), Qt::MatchExactly);
        if (listed.isEmpty()) // It is a hidden one.
            m_files->addItem(new QListWidgetItem(Icons::Document, named.fileName()));
        m_files->setCurrentItem(listed.value(0, m_files->item(m_files->count() - 1)));
        OnFileChosen();
    } else if (text.contains('*')) {
        m_types->setCurrentIndex(TypeOf(*m_types, text));
        m_patterns = text;
        ListFiles();
    }
    m_fileName->selectAll();
}

void KSFileListDialog::ChooseType()
{
    m_patterns = m_types->currentData().toString();
    if (m_fileName->text().isEmpty() || m_fileName->text().contains('*'))
        m_fileName->setText(m_patterns);
    ListFiles();
}

void KSFileListDialog::ChangeTo(const QString& directory)
{
    if (!m_folders->ChangeTo(directory))
        ui::ShowError(Texts::CannotOpenDirectory(directory));
    m_directory->setText(m_folders->Directory());
    m_drives->SelectCurrentDrive(m_folders->Directory());
    ListFiles();
}

void KSFileListDialog::ListFiles()
{
    m_files->clear();
    for (const QString& name : QDir(m_folders->Directory()).entryList(NameFilters(m_patterns), QDir::Files))
        m_files->addItem(new QListWidgetItem(Icons::Document, name));
    OnFilesChanged();
}
