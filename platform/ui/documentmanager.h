// The kinds of document that a program has, and those that are open.
#pragma once

#include "platform/ui/icon.h"
#include "platform/ui/text.h"

#include <QPointer>

#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace ui {

class ChildWindow;
class Document;

/// One kind of document.
struct DocumentTemplate {
    std::string typeId;    ///< "Korvane.Incident"
    Text name;             ///< "Incident"
    Text pluralName;       ///< "Incidents"
    std::string extension; ///< ".kri"
    Icon icon;
    std::function<std::unique_ptr<Document>()> createDocument;
    std::function<ChildWindow*(Document&)> createWindow;
};

/// Windows are made only while the program has a MainWindow.
class DocumentManager {
public:
    static constexpr std::size_t RecentFileCount = 4;

    DocumentManager();
    ~DocumentManager();

    const DocumentTemplate& AddTemplate(DocumentTemplate documentTemplate);
    const DocumentTemplate* FindTemplate(std::string_view typeId) const;

    /// The open documents, the oldest first. One that closes while the list is walked stays valid.
    std::vector<Document*> Documents() const;

    /// Makes a document, lets `prepare` fill it, and shows it. Null when `prepare` answers false.
    Document* Create(const DocumentTemplate& documentTemplate, const std::function<bool(Document&)>& prepare);

    Document* New(const DocumentTemplate& documentTemplate);

    /// Opens a file with the template of its extension, or activates the document that has it open.
    Document* Open(const std::filesystem::path& path);

    /// Opens a further window on the document.
    void NewWindow(Document& document);

    /// The File menu. They ask for the kind of document or for the file.
    Document* AskNew();
    Document* AskOpen();
    bool SaveAs(Document& document);
    bool Save(Document& document);

    /// Without asking anything.
    void CloseAll();

    /// The newest first.
    static std::vector<std::filesystem::path> RecentFiles();

private:
    bool SaveTo(Document& document, const std::filesystem::path& path);

    std::list<DocumentTemplate> m_templates;
    std::vector<QPointer<Document>> m_documents;
};

} // namespace ui
