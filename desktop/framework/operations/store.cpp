// Inserting and modifying.
#include "desktop/framework/app/activity.h"
#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "desktop/framework/documents/document.h"
#include "desktop/framework/documents/fieldtext.h"
#include "desktop/framework/documents/textbinding.h"
#include "desktop/framework/hints/batch.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/operations/description.h"
#include "desktop/framework/operations/questions.h"
#include "desktop/framework/settings/settings.h"
#include "engine/results.h"
#include "platform/ui/documentmanager.h"
#include "platform/ui/messages.h"
#include "records/base/layout.h"

namespace {

KSVerdict CheckRequiredFields(KSRecord& record, const KSEntityDescription& entity)
{
    const auto missing = entity.missing(record);
    if (!missing)
        return KSVerdict::Proceed;
    const auto answer =
        App().Batch().ConfirmMissingInfo(missing->detail, missing->name, KSPrompt::OnMissingInfo);
    if (answer == ui::Answer::Yes)
        App().OpenRecordDocument(record);
    return answer == ui::Answer::No ? KSVerdict::Skip : KSVerdict::Stop;
}

/// A changed text of which only the part before a zero character was read loses the rest when it is stored.
/// The user decides first, whichever command stores it; No puts the part back, which the engine then leaves
/// as it is stored.
KSVerdict ConfirmReplacingPartsRead(KSRecord& record, const KSEntityDescription& entity)
{
    std::vector<KSPartRead> changed;
    std::string names;
    for (const KSPartRead& part : record.PartsRead()) {
        if (!part.IsKept(record)) {
            changed.push_back(part);
            names += (names.empty() ? "" : ", ") + part.name;
        }
    }
    if (changed.empty())
        return KSVerdict::Proceed;
    const KSRef<KSRecord> alive = &record;
    const ui::Answer answer =
        App().Batch().Confirm(OperationTexts::ReplacePartRead(names, entity.name(record)), KSPrompt::Any);
    if (!alive || answer == ui::Answer::Cancel)
        return KSVerdict::Stop;
    if (answer == ui::Answer::No) {
        for (const KSPartRead& part : changed)
            part.field.Modify(record, [&]<class Value>(Value& value) {
                if constexpr (std::is_same_v<Value, std::string>)
                    value = part.part;
            });
        App().Broadcast({record, KSUpdate::Modified, RecordBit::Row});
    }
    return KSVerdict::Proceed;
}

KSVerdict AskBeforeStoring(KSRecord& record, const KSEntityDescription& entity)
{
    KSVerdict verdict = KSConfirmStoring(record, KSPrompt::OnStore);
    if (verdict == KSVerdict::Proceed)
        verdict = ConfirmReplacingPartsRead(record, entity);
    if (verdict == KSVerdict::Proceed)
        verdict = CheckRequiredFields(record, entity);
    return verdict == KSVerdict::Proceed ? entity.beforeWrite(record) : verdict;
}

/// A text may be longer than its column holds without a window to check it: another program stored it, or the
/// window that was edited has closed. Only a store of the record's own row writes it.
void FitToColumns(KSRecord& record, const KSEntityDescription& entity)
{
    if (record.IsStored() && !(record.GetState() & RecordBit::Row))
        return;
    for (const KSFittedText& fitted : entity.fitted) {
        const KSTextValue value = KSValueOfField(record, fitted.field, fitted.name);
        std::string text = value.read(record);
        if (KSCheckTextLength(fitted.name, text, (fitted.limit ? fitted.limit : value.limit) + 1))
            value.write(record, text);
    }
}

int Write(KSRecord& record, const KSEntityDescription& entity)
{
    FitToColumns(record, entity);
    const bool inserting = !record.IsStored();
    const KSRecordBits changed =
        (record.GetState() & ~RecordBit::Untouched) | (inserting ? RecordBit::Row : 0);
    const KEFlags flags = entity.FlagsToWrite(changed) | KEFlag::Interactive;

    const KSActivity activity(inserting ? entity.texts.inserting : entity.texts.modifying);
    const int result = inserting ? entity.insert(record, flags) : entity.modify(record, flags);
    if (result != KEResult::Ok)
        return result;
    record.ClearState(RecordBit::All);
    if (KSRecord* cached = App().Cache().Find(record))
        App().Broadcast({*cached, inserting ? KSUpdate::Inserted : KSUpdate::Modified, changed});
    return result;
}

/// What the user has typed into a record's window reaches the record through the checks of the window's Save,
/// whichever command stores it.
bool SaveViewsOf(const KSRecord& record)
{
    KSDocument* document = App().FindOpenDocument(record);
    return !document || document->SaveViews();
}

} // namespace

bool KSOperations::Modify(KSRecord& record)
{
    const KSEntityDescription& entity = KSDescribe(KSEntityOf(record));
    if (App().Batch().IsBuried(record))
        return true;
    if (!SaveViewsOf(record))
        return false;
    if (!KSNeedsStoring(record))
        return true;
    if (KSDocument* document = App().FindOpenDocument(record); document && !document->FitViews())
        return false;
    if (!KSConnectFor(record))
        return false;
    if (const KSVerdict verdict = AskBeforeStoring(record, entity); verdict != KSVerdict::Proceed)
        return verdict == KSVerdict::Skip;
    // Storing its project may have taken the record along.
    return !KSNeedsStoring(record) || DisplayErrorMessage(Write(record, entity));
}

bool KSOperations::ModifyAll(KSEntity, const KSRecordList& list)
{
    // First, so that no record changes while the list is walked.
    for (ui::Document* open : App().Documents().Documents()) {
        const auto* document = dynamic_cast<KSDocument*>(open);
        if (document && document->GetRecord() && list.Contains(*document->GetRecord()) && !open->SaveViews())
            return false;
    }
    const KSBatch batch;
    for (KSRecord& record : list) {
        const bool untouched = record.GetState() & RecordBit::Untouched;
        if (!untouched && KSNeedsStoring(record) && !Modify(record))
            return false;
    }
    return true;
}
