#include "desktop/errors/errordisplay.h"

#include "desktop/errors/databasemessage.h"
#include "platform/core/text.h"
#include "platform/ui/messages.h"
#include "platform/ui/text.h"
#include "services/attachments/korfiles.h"
#include "services/logon/korlogin.h"
#include "services/mail/mail.h"
#include "services/reports/korprint.h"
#include "services/sourcecontrol/sourcecontrol.h"

#include <algorithm>

namespace {

constexpr ui::Text UnknownError = "Unknown Application Error [%1]";
constexpr std::string_view MissingTableState = "S0002";
constexpr std::string_view CancelledState = "HY008";
/// The results of a connection that could not be made, which the driver's reason follows.
constexpr int ConnectionResults[] = {KEResult::NoConnection, KEResult::ConnectFailed,
                                     KSLogonResult::NoConnection};
constexpr const char* ConnectionFailureSeparator = "\n\n";

/// A bare number is a code that is reserved in its library's range, and has no other name than its message.
constexpr struct Message {
    int result;
    const char* text;
} Messages[] = {
    {KEResult::Ok, ""},
    {KEResult::NotFound, ""},
    {KSLogonResult::Cancelled, ""},

    {KEResult::NotLoggedOn, "Can not access data source"},
    // A session whose server went away and could not be reached again.
    {KEResult::NoConnection, "Can not access data source"},
    // The logon dialog could not connect, also on its second try.
    {KSLogonResult::NoConnection, "Can not access data source"},
    {KEResult::NoRight, "Permission denied for this action"},
    // A modify or delete whose row another user has deleted meanwhile.
    {KEResult::NoRow, "This record is no longer in the data source. Another user may have deleted it."},
    {KEResult::NullArgument, "Bad memory error"},
    {KEResult::UnknownUser, "Invalid UserID"},
    {KEResult::WrongPassword, "Invalid Password"},
    {KEResult::ConnectFailed, "Invalid Server"},
    {KEResult::NoTable, "The data source holds no Korvane database."},
    {-8, "Unknown parameter type."},
    {-9, "Data is to long and will be truncated."},
    {KEResult::Changed, "Data has changed and must be refreshed before changes can be made."},
    {KEResult::NotAdministrator, "Must logon with Administrator userID"},
    // A failure that carried no reason; a refusal that had one shows it as a database error.
    {KEResult::Failed, "The operation failed for a reason that Korvane was not told."},

    {-501, "Not logged into document manager"},
    {KDResult::RemoveFailed, "Deletion of document failed"},
    {KDResult::CopyFailed, "Document copy operation failed"},
    {KDResult::AccessDenied, "Document access denied"},
    {-505, "Invalid document"},
    {-506, "Invalid document path"},
    {KDResult::NoClientDirectory, "Invalid document client path"},
    {KDResult::NoStore, "Invalid document server path"},
    {KDResult::NoFile, "Invalid document source path"},
    {-510, "Invalid document destination path"},

    {KVResult::NotLoggedOn, "Not logged into SCCS"},
    {-1002, "Can not access SCCS"},
    {KVResult::PermissionDenied, "SCCS permission denied"},
    {KVResult::InvalidServer, "Invalid SCCS path"},
    {-1005, "Invalid SCCS server path"},
    {-1006, "Invalid SCCS client path"},
    {KVResult::InvalidItem, "Invalid SCCS file path"},
    {KVResult::LoadFailed, "SCCS load failure"},
    {KVResult::InitFailed, "SCCS initialization failure"},
    {KVResult::InfoFailed, "SCCS information retrieval failure"},
    {KVResult::HistoryFailed, "SCCS information open failure"},
    {-1012, "SCCS information close failure"},
    {KVResult::ReadFailed, "SCCS information read failure"},
    {KVResult::UpdateFailed, "SCCS information update failure"},
    {KVResult::GetFailed, "SCCS information get file failure"},
    {KVResult::UndoFailed, "SCCS information uncheckout failure"},
    {KVResult::InvalidUser, "Invalid SCCS userID"},
    {KVResult::InvalidPassword, "Invalid SCCS password"},
    {KVResult::LogonFailed, "Can not log on to SCCS"},

    {KRResult::NoReport, "Could not find report"},
    {KRResult::NoDirectory, "Could not find report server"},
    {-1502, "Could not find report database"},
    {KRResult::NoEngine, "Could not find report engine"},
    {KRResult::NoPrinter, "Must have Default Printer"},

    {KMResult::NoComposer, "Mail load failure"},
    {KMResult::Failed, "Unknown Mail error"},
    {KMResult::BadAttachment, "Can not attach related document or source file to Mail"},
    {KMResult::BadRecipient, "Can not CC: related contact in Mail"},
    {KMResult::TextTooLarge, "Mail text was to large"},

    {KSOpenResult::FileNotFound, "The specified file was not found."},
    {KSOpenResult::PathNotFound, "The specified path was not found."},
    {KSOpenResult::SharingViolation, "A sharing violation occurred."},
    {KSOpenResult::BadAssociation, "The filename association is incomplete or invalid."},
    {KSOpenResult::NoAssociation, "There is no application associated with the given filename extension."},
};

/// The engine's own words stand alone; a database's diagnostic says where it came from.
std::string Describe(const KSDBMessage& error)
{
    if (error.SqlState == MissingTableState)
        return ErrorMessageText(KEResult::NoTable);
    if (error.IsEnginesOwn() && !error.Message.empty())
        return error.Message;
    const auto shown = [](const std::string& text) { return text.empty() ? "????" : text.c_str(); };
    return core::Format("%s::%s::[%s]::%s", shown(error.DataSource), shown(error.SecondName),
                        shown(error.SqlState), shown(error.Message));
}

} // namespace

std::string ErrorMessageText(int result)
{
    if (result == KSResult::DatabaseError)
        return Describe(LastDatabaseMessage());
    const auto* message = std::ranges::find(Messages, result, &Message::result);
    std::string text = message != std::end(Messages) ? message->text : ui::FromQt(UnknownError(result));
    // A connection that could not be made says why, as the server or the driver told it.
    if (std::ranges::find(ConnectionResults, result) != std::end(ConnectionResults)) {
        if (const std::optional<KSDBMessage> failure = TakeConnectionFailure())
            text += ConnectionFailureSeparator + Describe(*failure);
    }
    return text;
}

bool DisplayErrorMessage(int result)
{
    for (const KSDBMessage& note : TakeDatabaseNotes())
        ui::ShowMessage(ui::ToQt(Describe(note)), ui::Severity::Warning);
    // What the user stopped went wrong for nobody.
    const bool stopped =
        result == KSResult::DatabaseError && LastDatabaseMessage().SqlState == CancelledState;
    if (const std::string text = ErrorMessageText(result); !text.empty())
        ui::ShowMessage(ui::ToQt(text), result < 0 && !stopped ? ui::Severity::Error : ui::Severity::Warning);
    return result == KEResult::Ok;
}

bool DisplayErrorMessage(int result, const core::RefusalsTold& told)
{
    return told.Any() ? result == KEResult::Ok : DisplayErrorMessage(result);
}
