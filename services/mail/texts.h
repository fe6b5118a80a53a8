// The words of a record's plain text.
#pragma once

namespace RecordText {

inline constexpr char Frame[] = "*=*";
inline constexpr char Banner[] = " Korvane ";
inline constexpr char Yes[] = "Yes";
inline constexpr char No[] = "No";
inline constexpr char Insert[] = "Insert ";
inline constexpr char Modify[] = "Modify ";
inline constexpr char Fetch[] = "Fetch ";
inline constexpr char Delete[] = "Delete ";
inline constexpr char Unassigned[] = "<Unassigned> ";

namespace Section {
inline constexpr char Attributes[] = " Attributes ";
inline constexpr char Subject[] = " Subject ";
inline constexpr char Description[] = " Description ";
inline constexpr char Resolution[] = " Resolution ";
inline constexpr char WorkAround[] = " Work Around ";
inline constexpr char Address[] = " Address ";
inline constexpr char Contact[] = " Contact ";
inline constexpr char Permissions[] = " Permissions ";
} // namespace Section

namespace Label {
inline constexpr char Incident[] = "Incident: ";
inline constexpr char Project[] = "Project: ";
inline constexpr char Version[] = "Version: ";
inline constexpr char Status[] = "Status: ";
inline constexpr char Priority[] = "Priority: ";
inline constexpr char Severity[] = "Severity: ";
inline constexpr char Category[] = "Category: ";
inline constexpr char Requested[] = "Requested: ";
inline constexpr char Assigned[] = "Assigned: ";
inline constexpr char Changed[] = "Changed: ";
inline constexpr char Name[] = "Name: ";
inline constexpr char Title[] = "Title: ";
inline constexpr char Department[] = "Department: ";
inline constexpr char Company[] = "Company: ";
inline constexpr char Address[] = "Address: ";
inline constexpr char PrimaryPhone[] = "Primary Phone: ";
inline constexpr char SecondaryPhone[] = "Secondary Phone: ";
inline constexpr char Pager[] = "pager: ";
inline constexpr char Fax[] = "FAX: ";
inline constexpr char Email[] = "EMail: ";
inline constexpr char Account[] = "Account: ";
inline constexpr char Code[] = "Code: ";
inline constexpr char LeadID[] = "LeadID: ";
inline constexpr char RepID[] = "RepID: ";
inline constexpr char GroupID[] = "GroupID: ";
inline constexpr char UserID[] = "UserID: ";
inline constexpr char Contact[] = "Contact: ";
} // namespace Label

} // namespace RecordText
