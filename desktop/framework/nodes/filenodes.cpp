#include "desktop/framework/nodes/filenodes.h"

#include "desktop/framework/app/app.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/icons.h"
#include "desktop/framework/nodes/drops.h"
#include "desktop/framework/nodes/openfile.h"
#include "desktop/framework/nodes/recordcolumns.h"
#include "platform/ui/messages.h"
#include "records/attacheddocument.h"
#include "records/source.h"
#include "services/attachments/korfiles.h"
#include "services/sourcecontrol/sourcecontrol.h"

namespace {

/// By the action's number.
constexpr const char* HistoryActions[] = {
    "Action Unknown",
    "Action Unknown",
    "Label",
    "Create File",
    "Create Project",
    "Create Child Project",
    "Create Child File",
    "Delete Child Project",
    "Delete Child File",
    "Undelete Child Project",
    "Undelete Child File",
    "Destroy Child Project",
    "Destroy Child File",
    "Rename Child Project",
    "Rename Child File",
    "Move Child In",
    "Move Child Out",
    "Use Child",
    "Branch Child",
    "Branch File",
    "Update File",
    "Unedit File",
};

const char* ActionText(const KSSource& entry)
{
    return HistoryActions[entry.Action > 0 && entry.Action < std::ssize(HistoryActions) ? entry.Action : 0];
}

std::string VersionText(const KSSource& source)
{
    if (!source.Label.empty())
        return source.Label;
    // Until source control has been asked, there is only the number that the incident stores.
    return source.VersionText.empty() && source.Version != NullInt ? std::to_string(source.Version)
                                                                   : source.VersionText;
}

/// The user's own, or else that of whoever has the file checked out.
std::string WorkingCopy(const KSSource& source)
{
    return source.LocalPath.empty() ? source.CheckOutPath : source.LocalPath;
}

int GetWorkingCopy(KSSource& source)
{
    const ui::WaitCursor wait;
    const KVTransaction transaction;
    // The copy that the record knows of may have been removed since, or replaced with another version.
    const int result = KVGetDetail(&source);
    std::error_code error;
    return result != KVResult::Ok || std::filesystem::exists(source.LocalPath, error) ? result
                                                                                      : KVGetFile(&source, 0);
}

int GetCopy(KSAttachedDocument& document)
{
    const ui::WaitCursor wait;
    return KDGetDocument(&document);
}

} // namespace

Qt::DropAction KSFileNode::CanDrop(KSClipboardFormat format) const
{
    return KSDropEffect(GetClipboardFormat(), format);
}

bool KSFileNode::Drop(KSRecord& dropped)
{
    return KSDropRecord(*GetRecord(), dropped);
}

const KSNodeKind& KSDocumentNode::Kind()
{
    static const KSNodeKind kind{
        KSRank::Document,
        Icons::Document,
        KSFormat::Document,
        {
            KSColumnsOf<KSAttachedDocument>::Text("Document", 36, &KSAttachedDocument::Name),
            {"Date", 12, [](const KSNode&) { return std::string(); }}, // the store keeps none
        },
    };
    return kind;
}

KSDocumentNode::KSDocumentNode(KSAttachedDocument& document) : KSFileNode(&document, Kind()) {}

void KSDocumentNode::Open()
{
    auto& document = As<KSAttachedDocument>();
    if (document.DocumentID.empty()) // not stored yet: its name is the path of the user's own file
        KSOpenFile(std::string(document.LocalPath.empty() ? document.Name : document.LocalPath));
    else if (const core::RefusalsTold told; DisplayErrorMessage(GetCopy(document), told))
        KSOpenFile(document.LocalPath);
}

const KSNodeKind& KSSourceNode::Kind()
{
    using Column = KSColumnsOf<KSSource>;
    static const KSNodeKind kind{
        KSRank::Source,
        Icons::Source,
        KSFormat::Source,
        {
            Column::Text("File", 28, &KSSource::Name),
            Column::Text("Version", 8, VersionText),
            Column::Text("User", 10, &KSSource::User),
            Column::Time("Date", &KSSource::Date),
            Column::Text("Working Directory", 28, WorkingCopy),
        },
    };
    return kind;
}

KSSourceNode::KSSourceNode(KSSource& source, const KSNodeKind& kind) : KSFileNode(&source, kind) {}

std::string KSSourceNode::GetCaption() const
{
    const std::string& path = As<KSSource>().Name;
    return path.ends_with('/') ? path : path.substr(path.rfind('/') + 1);
}

ui::Icon KSSourceNode::GetImage() const
{
    const auto& source = As<KSSource>();
    return source.IsProject()      ? Icons::Folder
           : source.IsCheckedOut() ? Icons::SourceCheckedOut
                                   : Icons::Source;
}

void KSSourceNode::Open()
{
    if (!App().LogonSourceControl() || !IsAlive())
        return;
    auto& source = As<KSSource>();
    if (const core::RefusalsTold told; !DisplayErrorMessage(GetWorkingCopy(source), told))
        return;
    KSOpenFile(source.LocalPath);
    App().Broadcast({source, KSUpdate::Modified, RecordBit::Row});
}

const KSNodeKind& KSSourceHistoryNode::Kind()
{
    using Column = KSColumnsOf<KSSource>;
    static const KSNodeKind kind{
        KSRank::Source,
        Icons::Source,
        KSFormat::Source,
        {
            Column::Sorted("Version", 8, VersionText,
                           [](const KSSource& s) { return KSSortKey::LargerFirst(s.Date); }),
            Column::Text("User", 10, &KSSource::User),
            Column::Time("Date", &KSSource::Date),
            Column::Sorted("Action", 14, ActionText,
                           [](const KSSource& s) { return KSSortKey::SmallerFirst(s.Action); }),
        },
    };
    return kind;
}
