// How a record travels by the clipboard and by drag and drop.
#pragma once

#include <memory>
#include <string_view>

class KSRecord;
class QMimeData;

/// The name under which an entity's records travel. Empty for what does not travel.
using KSClipboardFormat = std::string_view;

namespace KSFormat {
inline constexpr KSClipboardFormat Account = "KSystem::Account";
inline constexpr KSClipboardFormat Contact = "KSystem::Contact";
inline constexpr KSClipboardFormat Document = "KSystem::Document";
inline constexpr KSClipboardFormat Group = "KSystem::Group";
inline constexpr KSClipboardFormat Incident = "KSystem::Incident";
inline constexpr KSClipboardFormat Notify = "KSystem::Notify";
inline constexpr KSClipboardFormat Project = "KSystem::Project";
inline constexpr KSClipboardFormat Report = "KSystem::Report";
inline constexpr KSClipboardFormat Source = "KSystem::Source";
inline constexpr KSClipboardFormat User = "KSystem::User";
inline constexpr KSClipboardFormat Version = "KSystem::Version";
} // namespace KSFormat

/// Puts the record's archive form on the clipboard.
void KSCopyToClipboard(KSRecord& record, KSClipboardFormat format);

/// What a drag carries: a random token, which stands for the record in this process while the data lives.
std::unique_ptr<QMimeData> KSMakeDragData(KSRecord& record, KSClipboardFormat format);

struct KSDraggedRecord {
    KSRecord* record = nullptr;
    KSClipboardFormat format;
};

/// No record for another program's drag, for one that has ended, and when the record has died meanwhile.
KSDraggedRecord KSResolveDragData(const QMimeData& data);
