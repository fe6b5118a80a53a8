// What the incident window says to the user.
#pragma once

#include "desktop/framework/operations/fieldtexts.h"
#include "platform/ui/text.h"

namespace IncidentTexts {

using ui::Text;

inline constexpr Text Incident = "Incident";
inline constexpr Text Title = "Incident - %1";

// The fields, as the message about a text that is too long names them
inline constexpr Text Name = FieldTexts::IncidentName;
inline constexpr Text Subject = FieldTexts::IncidentSubject;
inline constexpr Text Description = "Incident Description";
inline constexpr Text Resolution = "Incident Resolution";
inline constexpr Text WorkAround = "Incident Work Around";

inline constexpr Text Previous = "Previous incident";
inline constexpr Text Next = "Next incident";

inline constexpr Text DocumentAttachments = "Document Attachments";
inline constexpr Text AlreadyAttached = "Document %1 is already attached.";
inline constexpr Text DocumentFilters = "Text Files (*.txt;*.wri;*.doc)|*.txt;*.wri;*.doc|"
                                        "Source Files (*.c;*.cpp;*.cxx)|*.c;*.cpp;*.cxx|"
                                        "Header Files (*.h;*.hpp;*.hxx)|*.h;*.hpp;*.hxx|"
                                        "Image Files (*.bmp;*.dib;*.ico;*.cur)|*.bmp;*.dib;*.ico;*.cur|"
                                        "All Files|*.*||";
inline constexpr Text AllFiles = "*.*";

} // namespace IncidentTexts
