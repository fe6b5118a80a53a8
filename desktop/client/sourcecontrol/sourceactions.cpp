// What KMIncidentDocument does with the source files of its incident.
#include "desktop/client/incident/incidentdocument.h"

#include "desktop/client/sourcecontrol/attachmentsdialog.h"
#include "desktop/client/sourcecontrol/calls.h"
#include "desktop/client/sourcecontrol/checkdialogs.h"
#include "desktop/client/sourcecontrol/detailsdialog.h"
#include "desktop/client/sourcecontrol/historydialog.h"
#include "desktop/framework/app/app.h"
#include "records/incident.h"
#include "services/mail/recordtext.h"

#include <sstream>

namespace {

constexpr KSRecordBits Sources = KSIncident::Part::Sources;

/// Stops at the first file that fails.
int CallForEach(const KSSourceList& files, const std::function<int(KSSource&)>& call)
{
    return KMCallSourceControl([&] {
        for (KSSource& file : files) {
            if (const int result = call(file); result != KVResult::Ok)
                return result;
        }
        return KVResult::Ok;
    });
}

KMCheckProposal Propose(const KSSourceList& files, const KSIncident& incident,
                        std::ostream& (*write)(std::ostream&, const KSIncident&))
{
    std::ostringstream comment;
    write(KSWriteTextBanner(comment), incident);
    const std::string& path = files.GetAt(0)->Name;
    return {.fileName = files.GetCount() == 1 ? path.substr(path.rfind('/') + 1) : std::string(),
            .comment = comment.str(),
            .status = incident.Status};
}

} // namespace

void KMIncidentDocument::AttachSources()
{
    if (!App().LogonSourceControl() || !FetchSet(Sources))
        return;
    KSSourceList chosen;
    if (!KMSCCSAttachmentsDialog(GetIncident()->GetSources(), chosen).Run() || !GetIncident())
        return;
    KSSourceList& attached = GetIncident()->GetSources();
    if (attached.IsEmpty() && chosen.IsEmpty())
        return;
    attached.DeleteAll();
    attached.TakeOverAll(chosen);
    SetRecordModified(Sources);
    AnnounceSet(Sources);
}

void KMIncidentDocument::DetachSources(const KSRecordList& files)
{
    if (files.IsEmpty() || !FetchSet(Sources))
        return;
    for (KSRecord& file : files)
        GetIncident()->GetSources().Remove(file);
    SetRecordModified(Sources);
    AnnounceSet(Sources);
}

int KMIncidentDocument::CheckIn(const KSSourceList& files)
{
    if (!CanWorkOn(files) || !FetchSet(Sources))
        return KVResult::Ok;
    KMCheckInDialog dialog(Propose(files, *GetIncident(), KSWriteIncidentText));
    if (!dialog.Run())
        return KVResult::Ok;

    const KVFlags flags = KVFlag::CheckIn | (dialog.KeepsCheckedOut() ? KVFlag::KeepCheckedOut : 0) |
                          (dialog.RemovesLocalCopy() ? KVFlag::RemoveLocalCopy : 0);
    const int result = CallForEach(files, [&](KSSource& file) {
        const std::int32_t version = file.Version;
        const std::string comment = std::exchange(file.Comment, dialog.Comment());
        const int put = KVPutFile(&file, flags);
        if (put != KVResult::Ok)
            file.Comment = comment;
        if (file.Version != version) // The incident stores the number of the version that it names.
            SetRecordModified(Sources);
        return put;
    });
    return FinishSourceAction(result, dialog.Status());
}

int KMIncidentDocument::CheckOut(const KSSourceList& files)
{
    if (!CanWorkOn(files))
        return KVResult::Ok;
    KMCheckOutDialog dialog(Propose(files, *GetIncident(), KSWriteIncidentSummary));
    if (!dialog.Run())
        return KVResult::Ok;

    const int result = CallForEach(files, [&](KSSource& file) {
        file.Comment = dialog.Comment();
        return KVGetFile(&file, KVFlag::CheckOut);
    });
    return FinishSourceAction(result, dialog.Status());
}

int KMIncidentDocument::UndoCheckOut(const KSSourceList& files)
{
    const auto undo = [](KSSource& file) { return KVPutFile(&file, KVFlag::UndoCheckOut); };
    return CanWorkOn(files) ? FinishSourceAction(CallForEach(files, undo)) : KVResult::Ok;
}

int KMIncidentDocument::GetSourceFiles(const KSSourceList& files)
{
    const auto get = [](KSSource& file) { return KVGetFile(&file, 0); };
    return CanWorkOn(files) ? FinishSourceAction(CallForEach(files, get)) : KVResult::Ok;
}

int KMIncidentDocument::ShowSourceDetails(KSSource& file)
{
    if (!App().LogonSourceControl())
        return KVResult::Ok;
    const int result = KMCallSourceControl([&] { return KVGetDetail(&file); });
    if (result == KVResult::Ok) {
        App().Broadcast({file, KSUpdate::Modified, RecordBit::Row});
        KSSCCSDetailsDialog(file).Run();
    }
    return result;
}

int KMIncidentDocument::ShowSourceHistory(KSSource& file)
{
    const KSRef<KSSource> shown = &file;
    if (!App().LogonSourceControl() || !FetchSet(Sources) || !shown)
        return KVResult::Ok;
    const std::int32_t version = file.Version;
    const int result = KSSCCSHistoryDialog::ShowFor(file);
    if (!shown || file.Version == version)
        return result;
    SetRecordModified(Sources);
    return FinishSourceAction(result);
}

int KMIncidentDocument::RefreshSourceDetails()
{
    if (!GetIncident() || !CanWorkOn(GetIncident()->GetSources()))
        return KVResult::Ok;
    return KMCallSourceControl([this] { return KVGetDetails(&GetIncident()->GetSources()); });
}

bool KMIncidentDocument::CanWorkOn(const KSSourceList& files) const
{
    // In this order, so that a team without source control can look at the page undisturbed.
    return !files.IsEmpty() && App().LogonSourceControl() && GetIncident();
}

int KMIncidentDocument::FinishSourceAction(int result, const std::string& status)
{
    RefreshSourceDetails();
    KSIncident* incident = GetIncident();
    if (!incident)
        return result;
    KSRecordBits parts = Sources;
    if (result == KVResult::Ok && !status.empty() && status != incident->Status) {
        incident->Status = status;
        SetRecordModified(RecordBit::Row);
        parts |= RecordBit::Row;
    }
    App().Broadcast({*incident, KSUpdate::Modified, parts});
    return result;
}
