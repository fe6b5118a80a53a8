#include "desktop/client/sourcecontrol/sourcespage.h"

#include "desktop/client/incident/incidentdocument.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/lists/entitylists.h"
#include "records/incident.h"

#include <algorithm>
#include <functional>

namespace {

KSSourceList& SourcesOf(KSRecord& incident)
{
    return static_cast<KSIncident&>(incident).GetSources();
}

bool IsCheckedOut(const KSNode& file)
{
    return file.As<KSSource>().IsCheckedOut();
}

bool LacksDetails(const KSSource& file)
{
    return file.State == 0;
}

} // namespace

KMIncidentSCCSView::KMIncidentSCCSView(KMIncidentDocument& document)
    : KMRelatedPage(
          document, new KSSourceNodeList,
          {
              .part = KSIncident::Part::Sources,
              .attach = Cmd::AttachSources,
              .detach = Cmd::DetachSources,
              .launch = {},
              .show = [this](KSRecord& incident) { List().ShowRecords(SourcesOf(incident)); },
              .detachRecords = [this](const KSRecordList& files) { m_document.DetachSources(files); },
          }),
      m_document(document)
{
    using Document = KMIncidentDocument;
    const auto anyCheckedOut = [this] { return List().AnySelected(IsCheckedOut); };
    HandleOnFiles(Cmd::CheckIn, &Document::CheckIn).When(anyCheckedOut);
    HandleOnFiles(Cmd::UndoCheckOut, &Document::UndoCheckOut).When(anyCheckedOut);
    HandleOnFiles(Cmd::CheckOut, &Document::CheckOut).When([this] {
        return List().AnySelected(std::not_fn(IsCheckedOut));
    });
    HandleOnFiles(Cmd::GetSources, &Document::GetSourceFiles).When([this] { return List().HasSelection(); });
    HandleOnOneFile(Cmd::SourceDetails, &Document::ShowSourceDetails);
    HandleOnOneFile(Cmd::SourceHistory, &Document::ShowSourceHistory);

    AddButton("checkIn", "Check &In...", Cmd::CheckIn);
    AddButton("checkOut", "Check &Out", Cmd::CheckOut);
    AddButton("details", "Detai&l...", Cmd::SourceDetails);
}

ui::CommandHandler& KMIncidentSCCSView::HandleOnFiles(const ui::Command& command, FilesAction action)
{
    return Handle(command, [this, action] {
        KSSourceList files;
        List().GetSelectedRecords(files);
        std::invoke(action, m_document, files);
    });
}

void KMIncidentSCCSView::HandleOnOneFile(const ui::Command& command, FileAction action)
{
    Handle(command, [this, action] {
        std::invoke(action, m_document, List().GetSelectedNode()->As<KSSource>());
    }).When([this] { return List().GetSelectedNodes().size() == 1; });
}

void KMIncidentSCCSView::Load(KSRecord& record, KSUpdate code)
{
    // The data source knows only the names and versions.
    if (code == KSUpdate::General ||
        (code == KSUpdate::Fetched && std::ranges::any_of(SourcesOf(record), LacksDetails)))
        m_document.RefreshSourceDetails();
    if (GetRecord())
        KMRelatedPage::Load(*GetRecord(), code);
}
