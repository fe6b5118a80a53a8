// korpost: opens the user's mail composer on one record, written as plain text.
//
// The order of calls is KMLogon, one KMSend..., KMLogoff, all on one thread.
#pragma once

#include "records/logoninfo.h"

#include <cstdint>

class KSAccount;
class KSContact;
class KSGroup;
class KSIncident;
class KSProject;
class KSUser;

namespace KMResult {
inline constexpr int Ok = 0;
inline constexpr int NotAvailable = -1; ///< The mail system cannot be loaded, or there was no logon.
inline constexpr int NullArgument = -3;
inline constexpr int NoResources = NullArgument; ///< Memory or disk space ran out.
inline constexpr int NoComposer = -2000;         ///< Nothing on this machine composes mail.
inline constexpr int Failed = -2001;
inline constexpr int BadAttachment = -2002;
inline constexpr int BadRecipient = -2003;
inline constexpr int TextTooLarge = -2004;
} // namespace KMResult

/// The flags of the logon block, which say what a message carries beside its subject.
namespace KMOption {
inline constexpr std::uint32_t Body = 0x1;
inline constexpr std::uint32_t Attachments = 0x2; ///< An incident's documents and source files.
inline constexpr std::uint32_t Copies = 0x4;      ///< To the contacts of an account or an incident.
inline constexpr std::uint32_t All = Body | Attachments | Copies;
} // namespace KMOption

extern "C" {

/// Reads only the block's flags: the composer has the user's mail account.
int KMLogon(const KSLogonInfo* logon);
int KMLogoff();
int KMCanMail();

int KMSendAccount(const KSAccount* account);
int KMSendContact(const KSContact* contact);
int KMSendProject(const KSProject* project);
int KMSendGroup(const KSGroup* group);
int KMSendUser(const KSUser* user);

/// Fetches the incident's documents and source files first, so an incident that has source files needs a
/// logon to source control. A fetch that fails ends the send with the code of the library concerned. A file
/// of the database, a device or a pipe is never attached: the user is told why, and the result is
/// BadAttachment.
int KMSendIncident(const KSIncident* incident);
}
