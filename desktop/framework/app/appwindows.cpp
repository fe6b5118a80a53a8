// KSApp's documents and windows, and the broadcasts to them.
#include "desktop/framework/app/app.h"

#include "desktop/framework/documents/document.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/settings/settings.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/documentmanager.h"
#include "platform/ui/mainwindow.h"

#include <algorithm>

namespace {

ui::ChildWindow* WindowToClose(QObject* owner)
{
    auto* window = qobject_cast<ui::ChildWindow*>(owner);
    return window && !window->StaysOnCloseAll() ? window : nullptr;
}

} // namespace

KSDocument* KSApp::NewDocument(KSEntity entity)
{
    const ui::DocumentTemplate* kind = Documents().FindTemplate(KSDocumentType(entity));
    return kind ? dynamic_cast<KSDocument*>(Documents().New(*kind)) : nullptr;
}

KSDocument* KSApp::FindOpenDocument(const KSRecord& record) const
{
    for (ui::Document* open : Documents().Documents()) {
        if (auto* document = dynamic_cast<KSDocument*>(open); document && document->GetRecord() == &record)
            return document;
    }
    return nullptr;
}

KSDocument* KSApp::OpenRecordDocument(KSRecord& record)
{
    if (KSDocument* document = FindOpenDocument(record)) {
        document->ActivateFrame();
        return document;
    }
    const ui::DocumentTemplate* kind = Documents().FindTemplate(KSDocumentType(KSEntityOf(record)));
    if (!kind)
        return nullptr;
    // A list's record does not know which of its long texts it holds only in part, and its window says so
    // below their boxes: the window reads the row again, unless the record has changes of its own.
    if (record.IsStored() && !record.PartsKnown() && !(record.GetState() & RecordBit::Row))
        record.SetFlags(RecordBit::Row);
    // Reading the record as the document opens may find that its row has been deleted.
    return static_cast<KSDocument*>(Documents().Create(*kind, [&](ui::Document& empty) {
        auto& document = dynamic_cast<KSDocument&>(empty);
        document.SetRecord(record);
        return document.GetRecord() != nullptr;
    }));
}

void KSApp::OnRecordDeleted(KSRecord& record)
{
    if (KSDocument* document = FindOpenDocument(record); document && !document->IsDeleting())
        document->Close();
}

void KSApp::CreateChildWindow(ui::ChildWindow* window, std::string_view name)
{
    // Both programs have a window called "Users".
    const KSWindowStateArray& states = Settings().WindowStates;
    const auto state = std::ranges::find_if(
        states, [&](const KSWindowState& saved) { return saved.Owner == m_program && saved.HasName(name); });
    if (state != states.end() && RestoringWindows)
        window->SetPlacement(state->Placement);
    if (auto* listener = dynamic_cast<KSUpdateListener*>(window)) {
        RegisterUpdateWindow(*window, *listener);
        QObject::connect(window, &ui::ChildWindow::Closed,
                         [window] { App().UnregisterUpdateWindow(*window); });
    }
    ui::MainWindow::Current()->AddWindow(window);
}

void KSApp::RegisterUpdateWindow(QObject& owner, KSUpdateListener& listener)
{
    std::erase_if(m_updateWindows,
                  [&](const UpdateWindow& window) { return !window.owner || window.listener == &listener; });
    m_updateWindows.push_back({&owner, &listener});
}

bool KSApp::UnregisterUpdateWindow(const QObject& owner)
{
    return std::erase_if(m_updateWindows,
                         [&](const UpdateWindow& window) { return window.owner == &owner; }) > 0;
}

void KSApp::CloseAllWindows()
{
    for (const UpdateWindow& registered : std::vector(m_updateWindows)) {
        if (ui::ChildWindow* window = WindowToClose(registered.owner))
            window->Dismiss();
    }
    for (ui::Document* document : Documents().Documents())
        document->SaveViews();
    Documents().CloseAll();
}

bool KSApp::CanCloseAllWindows() const
{
    return !Documents().Documents().empty() ||
           std::ranges::any_of(m_updateWindows, [](const UpdateWindow& window) {
               return WindowToClose(window.owner) != nullptr;
           });
}

void KSApp::BroadcastUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint)
{
    if (Batch().IsOpen()) {
        if (hint)
            Batch().Queue(*hint);
        return;
    }
    // Any listener may open or close documents and windows.
    for (ui::Document* document : Documents().Documents()) {
        if (auto* listener = dynamic_cast<KSUpdateListener*>(document); listener && !document->IsClosed())
            listener->OnUpdate(sender, code, hint);
    }
    for (const UpdateWindow& window : std::vector(m_updateWindows)) {
        if (window.owner)
            window.listener->OnUpdate(sender, code, hint);
    }
}

void KSApp::Broadcast(const KSUpdateHint& hint, const QObject* sender)
{
    BroadcastUpdate(sender, hint.Action, &hint);
}
