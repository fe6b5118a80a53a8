// A small contact window, built on the bases as the client's own windows are.
#pragma once

#include "desktop/client/forms/entitydocument.h"
#include "platform/ui/documentmanager.h"

class KSContact;

class SampleDocument : public KMDocument {
public:
    SampleDocument();

    KSContact& Contact() const;
    void DetachIncidents(const KSRecordList& incidents);

    static ui::DocumentTemplate MakeTemplate();

private:
    QString MakeTitle(const KSRecord& record) const override;
    void AttachIncidents();
};
