// What a contact's window says to the user.
#pragma once

#include "platform/ui/text.h"

namespace ContactTexts {

using ui::Text;

inline constexpr Text Contact = "Contact";
inline constexpr Text WindowTitle = "Contact - %1";

// The fields, as the message about a text that is too long names them.
inline constexpr Text FirstName = "Contact First Name";
inline constexpr Text LastName = "Contact Last Name";
inline constexpr Text Title = "Contact Title";
inline constexpr Text Address = "Contact Address";
inline constexpr Text State = "Contact State";
inline constexpr Text City = "Contact City";
inline constexpr Text Country = "Contact Country";
inline constexpr Text Zip = "Contact ZIP Code";
inline constexpr Text Department = "Contact Department";
inline constexpr Text Company = "Contact Company";
inline constexpr Text Email = "Contact Email Address";
inline constexpr Text Fax = "Contact Fax Number";
inline constexpr Text Pager = "Contact Pager Number";
inline constexpr Text PrimaryPhone = "Contact Primary Phone Number";
inline constexpr Text SecondaryPhone = "Contact Secondary Phone Number";
inline constexpr Text Description = "Contact Description";

} // namespace ContactTexts
