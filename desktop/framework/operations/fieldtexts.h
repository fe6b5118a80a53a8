// The names of the records' texts, as the message about a text that is too long gives them: a window's box
// and a store of a record that no window shows name a text alike.
#pragma once

#include "platform/ui/text.h"

namespace FieldTexts {

using ui::Text;

inline constexpr Text AccountName = "Account Name";

inline constexpr Text ContactFirstName = "Contact First Name";
inline constexpr Text ContactLastName = "Contact Last Name";
inline constexpr Text ContactTitle = "Contact Title";
inline constexpr Text ContactAddress = "Contact Address";
inline constexpr Text ContactState = "Contact State";
inline constexpr Text ContactCity = "Contact City";
inline constexpr Text ContactCountry = "Contact Country";
inline constexpr Text ContactZip = "Contact ZIP Code";
inline constexpr Text ContactDepartment = "Contact Department";
inline constexpr Text ContactCompany = "Contact Company";
inline constexpr Text ContactEmail = "Contact Email Address";
inline constexpr Text ContactFax = "Contact Fax Number";
inline constexpr Text ContactPager = "Contact Pager Number";
inline constexpr Text ContactPrimaryPhone = "Contact Primary Phone Number";
inline constexpr Text ContactSecondaryPhone = "Contact Secondary Phone Number";

inline constexpr Text IncidentName = "Incident Name";
inline constexpr Text IncidentSubject = "Incident Subject";

} // namespace FieldTexts
