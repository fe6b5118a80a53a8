// A document, and the views that show it.
#pragma once

#include "platform/core/files.h"
#include "platform/ui/command.h"

#include <QPointer>
#include <QWidget>

#include <filesystem>
#include <vector>

namespace core {
class Archive;
}

namespace ui {

class ChildWindow;
class View;
struct DocumentTemplate;

/// Made and owned by the DocumentManager. A document that closes is deleted, with its windows, when control
/// returns to the event loop, so an operation may close the document that runs it.
class Document : public QObject, public CommandTarget {
    Q_OBJECT

public:
    ~Document() override;

    const DocumentTemplate& Template() const { return *m_template; }

    /// The file that the document was read from or last saved to; empty when there is none.
    const std::filesystem::path& Path() const { return m_path; }
    void SetPath(const std::filesystem::path& path) { m_path = path; }

    /// The caption of its windows.
    const QString& Title() const { return m_title; }
    void SetWindowTitles(const QString& title);

    /// Both the oldest first, and without those that have closed.
    std::vector<View*> Views() const;
    std::vector<ChildWindow*> Windows() const;

    /// Has every view store what was typed into it, and stops at the first that refuses.
    bool SaveViews();

    /// Closes the document and its windows without asking anything.
    void Close();
    bool IsClosed() const { return m_closed; }

    virtual bool OnNewDocument() { return true; }

    /// These read and write the file through Serialize, and report a failure to the user.
    virtual bool OnOpenDocument(const std::filesystem::path& path);
    virtual bool OnSaveDocument(const std::filesystem::path& path);

    /// Asked before the user closes the last window. False keeps it open.
    virtual bool SaveModified() { return true; }

    virtual void Serialize(core::Archive& archive) = 0;

protected:
    /// Private for a document that holds a password.
    virtual core::FileAccess AccessToFile() const { return core::FileAccess::Ordinary; }

    /// The document has closed, or has failed to open.
    virtual void DeleteContents() {}

private:
    friend class ChildWindow;
    friend class DocumentManager;
    friend class View;
    void AddWindow(ChildWindow& window);

    const DocumentTemplate* m_template = nullptr;
    std::filesystem::path m_path;
    QString m_title;
    std::vector<View*> m_views;
    std::vector<QPointer<ChildWindow>> m_windows;
    bool m_closed = false;
};

/// A widget that shows a document, which outlives it.
class View : public QWidget, public CommandTarget {
public:
    explicit View(Document& document);
    ~View() override;

    Document& GetDocument() const { return m_document; }

    /// The child window that the view is in, if any.
    ChildWindow* Window() const;

    /// Runs once, when the view is complete and in its window: the time to fill the controls.
    virtual void OnInitialUpdate() {}

    /// Stores what was typed into the document. False when a control's value is refused.
    virtual bool Save() { return true; }

    /// Takes the view off its document and off the screen, and deletes it on return to the event loop.
    void Retire();

private:
    Document& m_document;
};

} // namespace ui
