#include "platform/ui/document.h"

#include "platform/core/archive.h"
#include "platform/core/files.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/filechoice.h"
#include "platform/ui/messages.h"
#include "platform/ui/texts.h"

#include <algorithm>

namespace ui {

Document::~Document()
{
    m_closed = true;
    for (const QPointer<ChildWindow>& window : m_windows)
        delete window;
}

void Document::SetWindowTitles(const QString& title)
{
    m_title = title;
    for (ChildWindow* window : Windows())
        window->setWindowTitle(title);
}

void Document::AddWindow(ChildWindow& window)
{
    m_windows.emplace_back(&window);
    window.setWindowTitle(m_title);
}

std::vector<View*> Document::Views() const
{
    std::vector<View*> views;
    for (View* view : m_views) {
        if (const ChildWindow* window = view->Window(); !window || !window->IsClosed())
            views.push_back(view);
    }
    return views;
}

std::vector<ChildWindow*> Document::Windows() const
{
    std::vector<ChildWindow*> windows;
    for (ChildWindow* window : m_windows) {
        if (window && !window->IsClosed())
            windows.push_back(window);
    }
    return windows;
}

bool Document::SaveViews()
{
    return std::ranges::all_of(Views(), &View::Save);
}

void Document::Close()
{
    if (std::exchange(m_closed, true))
        return;
    for (ChildWindow* window : Windows())
        window->Dismiss();
    DeleteContents();
    deleteLater();
}

bool Document::OnOpenDocument(const std::filesystem::path& path)
{
    if (!MayOpen(path))
        return false;
    const auto bytes = core::ReadFile(path);
    if (!bytes) {
        Warn(Texts::CannotRead(path.native()));
        return false;
    }
    core::Archive archive(*bytes);
    Serialize(archive);
    if (archive.Failed())
        Warn(Texts::Damaged(path.native()));
    return !archive.Failed();
}

bool Document::OnSaveDocument(const std::filesystem::path& path)
{
    if (!MayOpen(path))
        return false;
    core::Archive archive;
    Serialize(archive);
    const bool written = !archive.Failed() && core::WriteFile(path, archive.Bytes(), AccessToFile());
    if (!written)
        Warn(Texts::CannotWrite(path.native()));
    return written;
}

View::View(Document& document) : m_document(document)
{
    m_document.m_views.push_back(this);
}

View::~View()
{
    std::erase(m_document.m_views, this);
}

ChildWindow* View::Window() const
{
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* window = qobject_cast<ChildWindow*>(ancestor))
            return window;
    }
    return nullptr;
}

void View::Retire()
{
    std::erase(m_document.m_views, this);
    hide();
    deleteLater();
}

} // namespace ui
