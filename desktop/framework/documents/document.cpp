#include "desktop/framework/documents/document.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/newrecords.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/documents/formview.h"
#include "desktop/framework/documents/texts.h"
#include "desktop/framework/operations/cacheupdates.h"
#include "desktop/framework/operations/description.h"
#include "desktop/framework/operations/placement.h"
#include "desktop/framework/operations/questions.h"
#include "desktop/framework/operations/resolve.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/framework/texts.h"
#include "platform/ui/childwindow.h"
#include "platform/ui/messages.h"
#include "records/base/recordlist.h"

#include <algorithm>

KSDocument::KSDocument(KSEntity entity) : m_entity(entity)
{
    HandleOnSaved(Cmd::Insert, [this] { InsertRecord(); }).When([this] { return !HasStoredRecord(); });
    HandleOnSaved(Cmd::Update, [this] { UpdateRecord(); }).When([this] {
        return HasStoredRecord() && IsModified();
    });
    HandleOnSaved(Cmd::Refresh, [this] { RefreshRecord(); }).When([this] { return HasStoredRecord(); });
    Handle(Cmd::Delete, [this] { DeleteRecord(); }).When([this] { return m_record != nullptr; });
    HandleOnSaved(Cmd::Export, [this] { ExportRecord(); });
    HandleOnSaved(Cmd::Print, [this] { PrintRecord(false); });
    HandleOnSaved(Cmd::PrintPreview, [this] { PrintRecord(true); });
    HandleOnSaved(Cmd::SendMail, [this] { SendRecord(); }).When([this] {
        return m_record && KSApp::CanMail(*m_record);
    });
}

ui::CommandHandler& KSDocument::HandleOnSaved(const ui::Command& command, std::function<void()> run)
{
    return Handle(command, [this, run = std::move(run)] {
        if (SaveViews() && m_record)
            run();
        SetTitle();
    });
}

void KSDocument::SetRecord(KSRecord& record)
{
    if (m_record != &record && IsUntouched())
        Discard();
    m_record = KSWatch<KSRecord>(&record, [this] {
        if (!m_deleting)
            Close();
    });
    SetPath({});
    OnUpdate(nullptr, KSUpdate::General, nullptr);
}

void KSDocument::SetRecordModified(KSRecordBits parts)
{
    if (!m_record)
        return;
    KSMarkChanged(*m_record, parts);
    SetTitle();
}

bool KSDocument::FitViews()
{
    return std::ranges::all_of(Views(), [](ui::View* view) {
        auto* form = dynamic_cast<KSFormView*>(view);
        return !form || form->FitTexts();
    });
}

bool KSDocument::IsModified() const
{
    return m_record && m_record->GetState() != 0 && !IsUntouched();
}

bool KSDocument::HasStoredRecord() const
{
    return m_record && m_record->IsStored();
}

bool KSDocument::IsUntouched() const
{
    return m_record && !m_record->IsStored() && (m_record->GetState() & RecordBit::Untouched);
}

QString KSDocument::TitleOf(ui::Text pattern, std::string_view name)
{
    return pattern(name.empty() ? Texts::Unknown.View() : name);
}

void KSDocument::SetTitle()
{
    const QString title = m_record ? MakeTitle(*m_record) : QString();
    SetWindowTitles(IsModified() ? DocumentTexts::Modified(title) : title);
}

void KSDocument::ActivateFrame()
{
    if (const auto windows = Windows(); !windows.empty())
        windows.front()->Activate();
}

void KSDocument::OnUpdate(const QObject* sender, KSUpdate code, const KSUpdateHint* hint)
{
    SetTitle();
    for (ui::View* view : Views()) {
        if (auto* listener = dynamic_cast<KSUpdateListener*>(view))
            listener->OnUpdate(sender, code, hint);
    }
}

bool KSDocument::OnNewDocument()
{
    if (!m_record) {
        SetRecord(NewRecord(m_entity));
        App().Broadcast({*m_record, KSUpdate::Created, RecordBit::Row});
    }
    return true;
}

bool KSDocument::OnOpenDocument(const std::filesystem::path& path)
{
    SetRecord(NewRecord(m_entity));
    KSRecord* existing = nullptr;
    const bool usable = ui::Document::OnOpenDocument(path) && KSResolveImported(*m_record, existing);
    if (usable && !existing) {
        KSSettleLoaded(*m_record);
        App().Broadcast({*m_record, KSUpdate::Created, KSUpdateHint::AllParts});
        return true;
    }

    Discard();
    if (usable) {
        App().OpenRecordDocument(*existing);
        App().Broadcast({*existing, KSUpdate::Inserted, KSUpdateHint::AllParts});
    }
    return false;
}

bool KSDocument::OnSaveDocument(const std::filesystem::path& path)
{
    return SaveViews() && m_record && ui::Document::OnSaveDocument(path);
}

void KSDocument::Serialize(core::Archive& archive)
{
    m_record->Serialize(archive);
}

bool KSDocument::SaveModified()
{
    if (!SaveViewsOrDiscard())
        return false;
    if (!m_record || IsUntouched() || !(App().Settings().Prompts & KSPrompt::OnClose) ||
        !KSNeedsStoring(*m_record))
        return true;

    const KSVerdict verdict = KSConfirmStoring(*m_record, KSPrompt::OnClose);
    if (m_record && verdict == KSVerdict::Proceed) {
        // The question about a missing field lets the user choose to go on editing.
        const bool asksForMissing = KSDescribe(m_entity).missing(*m_record).has_value();
        return UpdateRecord() || (!asksForMissing && OfferToDiscard());
    }
    if (m_record && verdict == KSVerdict::Skip)
        DiscardChanges();
    return verdict != KSVerdict::Stop;
}

bool KSDocument::SaveViewsOrDiscard()
{
    return SaveViews() || OfferToDiscard();
}

bool KSDocument::OfferToDiscard()
{
    if (!m_record || m_record->IsStored())
        return false;
    if (ui::ShowMessage(DocumentTexts::DiscardNew, ui::Severity::Warning, ui::Buttons::YesNo,
                        MakeTitle(*m_record), ui::Answer::No) != ui::Answer::Yes)
        return false;
    // The record may have gone while the box was up.
    if (m_record)
        Discard();
    return true;
}

void KSDocument::DiscardChanges()
{
    if (m_record->IsStored())
        KSRevert(*m_record);
    else
        Discard();
}

bool KSDocument::UpdateRecord()
{
    return App().Modify(*m_record);
}

bool KSDocument::RefreshRecord()
{
    return App().Refresh(*m_record);
}

bool KSDocument::ExportRecord()
{
    KSRecordList records;
    if (m_record)
        records.Add(*m_record);
    return !records.IsEmpty() && App().ExportRecords(m_entity, records);
}

bool KSDocument::DeleteRecord()
{
    return m_record && App().Delete(*m_record);
}

bool KSDocument::PrintRecord(bool preview)
{
    return App().Print(*m_record, preview);
}

bool KSDocument::SendRecord()
{
    return App().Mail(*m_record);
}

void KSDocument::DeleteContents()
{
    if (IsUntouched())
        Discard();
    m_record = KSWatch<KSRecord>();
}

void KSDocument::Discard()
{
    m_deleting = true;
    KSReturnPlaced(*m_record);
    KSForget(*m_record);
    m_record = KSWatch<KSRecord>();
    m_deleting = false;
}
