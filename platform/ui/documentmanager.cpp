#include "platform/ui/documentmanager.h"

#include "platform/core/text.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/document.h"
#include "platform/ui/filechoice.h"
#include "platform/ui/mainwindow.h"
#include "platform/ui/messages.h"
#include "platform/ui/profile.h"
#include "platform/ui/texts.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QRegularExpression>

#include <algorithm>

namespace ui {
namespace {

using std::filesystem::path;

constexpr std::string_view DocumentKind = "Documents";

Profile RecentFileProfile()
{
    return Profile("RecentFiles." + FromQt(QGuiApplication::desktopFileName()));
}

std::string RecentFileKey(std::size_t index)
{
    return "File" + std::to_string(index + 1);
}

void NoteRecentFile(const path& file)
{
    std::vector<path> files = DocumentManager::RecentFiles();
    std::erase(files, file);
    files.insert(files.begin(), file);
    Profile profile = RecentFileProfile();
    for (std::size_t index = 0; index < std::min(files.size(), DocumentManager::RecentFileCount); ++index)
        profile.Set(RecentFileKey(index), files[index].native());
}

QString Pattern(const DocumentTemplate& kind)
{
    return "*" + ToQt(kind.extension);
}

QString Filter(const DocumentTemplate& kind)
{
    return Texts::FileFilter(kind.pluralName, Pattern(kind));
}

path SuggestedFile(const Document& document)
{
    if (!document.Path().empty())
        return document.Path();
    QString name = document.Title();
    return FromQt(name.replace(QRegularExpression("[/*<>]"), " ").simplified()) +
           document.Template().extension;
}

} // namespace

DocumentManager::DocumentManager() = default;

DocumentManager::~DocumentManager()
{
    for (const QPointer<Document>& document : m_documents)
        delete document;
}

const DocumentTemplate& DocumentManager::AddTemplate(DocumentTemplate documentTemplate)
{
    return m_templates.emplace_back(std::move(documentTemplate));
}

const DocumentTemplate* DocumentManager::FindTemplate(std::string_view typeId) const
{
    const auto found = std::ranges::find(m_templates, typeId, &DocumentTemplate::typeId);
    return found == m_templates.end() ? nullptr : &*found;
}

std::vector<Document*> DocumentManager::Documents() const
{
    std::vector<Document*> documents;
    for (Document* document : m_documents) {
        if (document && !document->IsClosed())
            documents.push_back(document);
    }
    return documents;
}

Document* DocumentManager::Create(const DocumentTemplate& documentTemplate,
                                  const std::function<bool(Document&)>& prepare)
{
    std::erase(m_documents, nullptr);
    Document* document = m_documents.emplace_back(documentTemplate.createDocument().release());
    document->m_template = &documentTemplate;
    if (!prepare(*document))
        document->Close();
    else
        NewWindow(*document);
    return document->IsClosed() ? nullptr : document;
}

Document* DocumentManager::New(const DocumentTemplate& documentTemplate)
{
    return Create(documentTemplate, &Document::OnNewDocument);
}

Document* DocumentManager::Open(const path& file)
{
    // Before the name is looked at, which would say only that it is of no kind that opens.
    if (!MayOpen(file))
        return nullptr;
    std::error_code ignored;
    const path absolute = std::filesystem::absolute(file, ignored).lexically_normal();
    for (Document* document : Documents()) {
        if (document->Path() == absolute && !document->Windows().empty()) {
            document->Windows().front()->Activate();
            return document;
        }
    }

    const auto kind = std::ranges::find_if(m_templates, [&](const DocumentTemplate& candidate) {
        return core::EqualNoCase(candidate.extension, file.extension().native());
    });
    if (kind == m_templates.end()) {
        Warn(Texts::UnknownFileType(file.native()));
        return nullptr;
    }
    Document* document = Create(*kind, [&](Document& empty) { return empty.OnOpenDocument(absolute); });
    if (document) {
        document->SetPath(absolute);
        NoteRecentFile(absolute);
    }
    return document;
}

void DocumentManager::NewWindow(Document& document)
{
    MainWindow* mainWindow = MainWindow::Current();
    if (!mainWindow || document.IsClosed() || !document.SaveViews())
        return;
    ChildWindow* window = document.Template().createWindow(document);
    window->setWindowIcon(document.Template().icon);
    for (View* view : document.Views()) {
        if (window->isAncestorOf(view))
            view->OnInitialUpdate();
    }
    if (!window->IsClosed())
        mainWindow->AddWindow(window);
}

Document* DocumentManager::AskNew()
{
    Dialog dialog("newDocumentDialog", Texts::NewCaption);
    auto* kinds = Make<QListWidget>("kinds");
    for (const DocumentTemplate& kind : m_templates)
        new QListWidgetItem(kind.icon, kind.name, kinds);
    kinds->setCurrentRow(0);
    QObject::connect(kinds, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    dialog.SetContent(kinds);
    if (!dialog.Run() || kinds->currentRow() < 0)
        return nullptr;
    return New(*std::next(m_templates.begin(), kinds->currentRow()));
}

Document* DocumentManager::AskOpen()
{
    QStringList patterns;
    QStringList filters;
    for (const DocumentTemplate& kind : m_templates) {
        patterns << Pattern(kind);
        filters << Filter(kind);
    }
    filters.prepend(Texts::FileFilter(Texts::AllDocuments, patterns.join(' ')));
    const auto file = AskFileToRead(DocumentKind, Texts::OpenCaption, filters.join(";;"));
    return file ? Open(*file) : nullptr;
}

bool DocumentManager::SaveAs(Document& document)
{
    const DocumentTemplate& kind = document.Template();
    // Open tells a document's kind by its extension.
    const auto file = AskFileToWrite(DocumentKind, Texts::SaveAsCaption, Filter(kind),
                                     SuggestedFile(document), kind.extension, Extension::Always);
    return file && SaveTo(document, *file);
}

bool DocumentManager::Save(Document& document)
{
    return document.Path().empty() ? SaveAs(document) : SaveTo(document, document.Path());
}

bool DocumentManager::SaveTo(Document& document, const path& file)
{
    if (!document.OnSaveDocument(file))
        return false;
    document.SetPath(file);
    NoteRecentFile(file);
    return true;
}

void DocumentManager::CloseAll()
{
    for (Document* document : Documents())
        document->Close();
}

std::vector<path> DocumentManager::RecentFiles()
{
    const Profile profile = RecentFileProfile();
    std::vector<path> files;
    while (files.size() < RecentFileCount && profile.Has(RecentFileKey(files.size())))
        files.emplace_back(profile.GetText(RecentFileKey(files.size())));
    return files;
}

} // namespace ui
