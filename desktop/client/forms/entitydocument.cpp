#include "desktop/client/forms/entitydocument.h"

#include "desktop/client/app/fetchall.h"
#include "desktop/client/forms/formwindow.h"
#include "desktop/client/forms/texts.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/dialogs/listdialog.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/lists/entitylists.h"
#include "desktop/framework/operations/placement.h"
#include "desktop/framework/settings/settings.h"
#include "platform/ui/mainwindow.h"
#include "platform/ui/messages.h"
#include "records/base/recordlist.h"

#include <algorithm>

KMDocument::KMDocument(KSEntity entity) : KSDocument(entity)
{
    Handle(Cmd::FindNext, [this] { OnFindNext(); }).When([] {
        return !App().Settings().LastSearchText.empty();
    });
}

void KMDocument::AddPage(const ui::Command& command, KEFlags fetchMask, std::function<KMManageView*()> create)
{
    m_pages.push_back({&command, fetchMask, std::move(create)});
}

std::vector<const ui::Command*> KMDocument::Pages() const
{
    std::vector<const ui::Command*> commands;
    for (const PageEntry& page : m_pages)
        commands.push_back(page.command);
    return commands;
}

const KMDocument::PageEntry* KMDocument::FetchFor(const ui::Command& page, KSRecord& record) const
{
    const auto entry = std::ranges::find(m_pages, &page, &PageEntry::command);
    if (entry == m_pages.end())
        return nullptr;
    if (record.IsStored())
        App().Fetch(record, entry->fetchMask);
    return &*entry;
}

KMManageView* KMDocument::CreateView(const ui::Command& page)
{
    const PageEntry* entry = GetRecord() ? FetchFor(page, *GetRecord()) : nullptr;
    return entry && GetRecord() ? entry->create() : nullptr;
}

KMFormWindow* KMDocument::FormWindow() const
{
    const std::vector<ui::ChildWindow*> windows = Windows();
    if (windows.empty())
        return nullptr;
    ui::ChildWindow* active = ui::MainWindow::Current()->ActiveWindow();
    return dynamic_cast<KMFormWindow*>(active && active->GetDocument() == this ? active : windows.front());
}

bool KMDocument::ShowPage(const ui::Command& page)
{
    KMFormWindow* window = FormWindow();
    return window && window->SelectView(page);
}

void KMDocument::SetRecord(KSRecord& record)
{
    const KSRef<KSRecord> next = &record;
    for (ui::ChildWindow* window : Windows()) {
        if (const auto* form = dynamic_cast<KMFormWindow*>(window); form && form->CurrentPage() && next)
            FetchFor(*form->CurrentPage(), *next);
    }
    m_findCursor = {};
    m_sideEffects.clear();
    if (next)
        KSDocument::SetRecord(*next);
}

ui::CommandHandler& KMDocument::HandleOnPage(const ui::Command& command, const ui::Command& page,
                                             std::function<void()> run)
{
    return Handle(command, [this, &page, run = std::move(run)] {
        if (ShowPage(page) && GetRecord())
            run();
    });
}

bool KMDocument::Pick(const QString& caption, KSNodeList* list, const KSRecordList& all,
                      const KSRecordList& excluded, KSRecordList& picks)
{
    KSRecordList candidates;
    KSSubtractRecordLists(candidates, all, excluded);
    return KSListDialog(caption, list, candidates, picks).Run() && GetRecord();
}

bool KMDocument::PickToAttach(KSEntity entity, const QString& caption, const KSRecordList& attached,
                              KSRecordList& picks)
{
    return KMAskFetchAll(entity, true) && GetRecord() &&
           Pick(caption, KSMakeNodeList(entity), App().Cache().List(entity), attached, picks);
}

bool KMDocument::FetchSet(KSRecordBits part)
{
    return GetRecord() && App().FetchParts(*GetRecord(), part) && GetRecord();
}

bool KMDocument::FetchSet(const KSRecordList& others, KSRecordBits theirPart)
{
    const KSBatch batch;
    return std::ranges::all_of(others, [&](KSRecord& other) { return App().FetchParts(other, theirPart); }) &&
           GetRecord();
}

void KMDocument::AnnounceSet(KSRecordBits part)
{
    if (KSRecord* record = GetRecord())
        KSAnnounce(*record, part);
}

void KMDocument::AnnounceSets(KSRecordBits part, const KSRecordList& others, KSRecordBits theirPart)
{
    const KSBatch batch;
    AnnounceSet(part);
    if (!others.IsEmpty())
        App().Broadcast({others, KSUpdate::Inserted, KSEntityOf(*others.GetAt(0)), theirPart});
}

void KMDocument::OnFindNext()
{
    const std::string text = App().Settings().LastSearchText;
    if (SaveViews() && GetRecord() && !Find(text))
        ui::Inform(FormTexts::NotFound(text));
}
