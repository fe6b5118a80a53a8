// The document of a group.
#pragma once

#include "admin/app/document.h"

class KAGroupDocument : public KADocument {
public:
    static ui::DocumentTemplate MakeTemplate();

    KAGroupDocument() : KADocument(KSEntity::Group) {}

protected:
    QString MakeTitle(const KSRecord& record) const override;
};
