// A page that is one long text of the record.
#pragma once

#include "desktop/client/forms/manageview.h"

/// Its box is named "text".
class KMTextPage : public KMManageView {
public:
    enum class Kind {
        Plain,
        Notes, ///< Offers a header with the user and the time for the next note.
    };

    KMTextPage(KMDocument& document, const KSField& field, ui::Text name, Kind kind = Kind::Plain);
};
