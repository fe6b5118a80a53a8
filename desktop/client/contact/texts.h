// What a contact's window says to the user.
#pragma once

#include "desktop/framework/operations/fieldtexts.h"
#include "platform/ui/text.h"

namespace ContactTexts {

using ui::Text;

inline constexpr Text Contact = "Contact";
inline constexpr Text WindowTitle = "Contact - %1";

// The fields, as the message about a text that is too long names them.
inline constexpr Text FirstName = FieldTexts::ContactFirstName;
inline constexpr Text LastName = FieldTexts::ContactLastName;
inline constexpr Text Title = FieldTexts::ContactTitle;
inline constexpr Text Address = FieldTexts::ContactAddress;
inline constexpr Text State = FieldTexts::ContactState;
inline constexpr Text City = FieldTexts::ContactCity;
inline constexpr Text Country = FieldTexts::ContactCountry;
inline constexpr Text Zip = FieldTexts::ContactZip;
inline constexpr Text Department = FieldTexts::ContactDepartment;
inline constexpr Text Company = FieldTexts::ContactCompany;
inline constexpr Text Email = FieldTexts::ContactEmail;
inline constexpr Text Fax = FieldTexts::ContactFax;
inline constexpr Text Pager = FieldTexts::ContactPager;
inline constexpr Text PrimaryPhone = FieldTexts::ContactPrimaryPhone;
inline constexpr Text SecondaryPhone = FieldTexts::ContactSecondaryPhone;
inline constexpr Text Description = "Contact Description";

} // namespace ContactTexts
