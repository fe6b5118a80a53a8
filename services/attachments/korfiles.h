// The attachment store: a shared directory with one copy of every attached file, and a directory of the
// user's own for the copies that they open. It never touches the database.
//
// Of a document it uses the document id (the file's name in the store), the name (which users see) and the
// local path (where the last fetch put its copy).
#pragma once

#include "platform/core/fileguard.h"

#include <cstdint>

class KSAttachedDocument;
class KSAttachedDocumentList;
struct KSLogonInfo;

namespace KDResult {
inline constexpr int Ok = 0;
inline constexpr int NullArgument = -3;
inline constexpr int RemoveFailed = -502;
inline constexpr int CopyFailed = -503;
inline constexpr int AccessDenied = -504; ///< A file could not be removed.
inline constexpr int NoClientDirectory = -507;
inline constexpr int NoStore = -508;      ///< Also: no such directory to set, or no stored file to fetch.
inline constexpr int NoFile = -509;       ///< The file to insert, or the stored file to delete, is not there.
inline constexpr int AlreadyStored = 500; ///< Success: a stored file had the same name and bytes already.
} // namespace KDResult

/// The code of an insert whose file is refused (platform/core/fileguard.h): NoFile for what is not a file at
/// all, as for one that is not there, and CopyFailed for a file of the database.
inline int KDInsertRefusal(core::FileRefusal refusal)
{
    return refusal == core::FileRefusal::NotAFile ? KDResult::NoFile : KDResult::CopyFailed;
}

namespace KDFlag {
inline constexpr std::uint32_t RemoveSource = 0x2; ///< An insert moves the file into the store.
/// An insert that stores nothing new returns AlreadyStored: the caller that removes a stored file again
/// when its own work fails must leave that one to the others who refer to it.
inline constexpr std::uint32_t TellIfStored = 0x4;
/// An insert only brings the copy in, as an arriving copy that nobody else sees or takes up, and keeps the
/// document's name; KDNameDocument stores it. RemoveSource has no effect then.
inline constexpr std::uint32_t Arriving = 0x8;
} // namespace KDFlag

extern "C" {

int KDGetVersion();
int KDIsLogin();
int KDIsAvailable();

/// The store needs no logon: everything works without these.
int KDLogon(const KSLogonInfo* logon);
int KDLogoff();

/// Set the store's and the user's directory. Null clears one; one that does not exist leaves the old. The
/// first use of a store in a process removes the hidden copies that killed saves left there a day or more
/// ago (platform/core/files.h).
int KDSetServer(const char* directory);
int KDSetClient(const char* directory);

/// Stores the file whose path is the document's name; then the name is the bare file name and the document
/// id is set. A file of the same name and bytes is stored once, and no stored file is ever overwritten.
///
/// Neither this nor KDGetDocument reads or writes a file of the database, a device or a pipe: the user is
/// told why (platform/core/message.h) and the copy fails.
int KDInsertDocument(KSAttachedDocument* document, std::uint32_t flags);

/// Stores the arriving copy of an insert with KDFlag::Arriving, as KDInsertDocument would have: then the name
/// is the bare file name and the document id is set. Returns AlreadyStored where a stored file had the same
/// name and bytes already, and nothing new is stored. A failure leaves the arriving copy and the document.
///
/// Whoever names copies and whoever removes stored files must take turns across every process and machine
/// that shares the store, and a stored file that is new may be removed again only in the turn of one that
/// has learnt that no other document names it.
int KDNameDocument(KSAttachedDocument* document);

/// Removes the stored file, or the arriving copy, and clears the document id.
int KDDeleteDocument(KSAttachedDocument* document);

/// Copies the stored file into the user's directory, under the document's name, and sets the local path.
int KDGetDocument(KSAttachedDocument* document);

/// Appends a new record, which the list owns, for each stored file.
int KDQueryDocuments(KSAttachedDocumentList* documents);

/// Removes every stored file whose document id is not among `referenced`, and the arriving copies that no
/// insert can still own. It takes its turn as KDNameDocument says, with `referenced` read in that turn.
int KDPurgeDocuments(const KSAttachedDocumentList* referenced);

/// Makes `missing` refer to those of `documents` that have no stored file.
int KDVerifyDocuments(const KSAttachedDocumentList* documents, KSAttachedDocumentList* missing);
}
