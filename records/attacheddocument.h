// A file that is attached to an incident and kept in the attachment store.
#pragma once

#include "records/lists.h"

class KSAttachedDocument : public KSNamedRecord {
public:
    struct Field {
        static constexpr KSFieldMask DocumentID = 0x1;
        static constexpr KSFieldMask Name = 0x2;
        static constexpr KSFieldMask LocalPath = 0x4;
    };

    std::string DocumentID; ///< The file's name in the store; empty until it is stored.
    KSKeyText Name{this};   ///< The file's own name; until it is stored, its full path.
    std::string LocalPath;  ///< The copy that was last fetched from the store.

    const KSKeyText& KeyName() const override { return Name; }
    const KSLayout& Layout() const override;
};
