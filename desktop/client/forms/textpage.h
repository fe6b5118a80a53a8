// A page that is one long text of the record.
#pragma once

#include "desktop/client/forms/manageview.h"

/// Its box is named "text".
class KMTextPage : public KMManageView {
public:
    enum class Kind {
        Plain,
        Notes, ///< Offers a header with the user and the time for the next note, anew after each store.
        NoteOnOpening, ///< Offers that header only when the page first shows the record.
    };

    KMTextPage(KMDocument& document, const KSField& field, ui::Text name, Kind kind = Kind::Plain);
};
