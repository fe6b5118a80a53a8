// The document of a report definition, and its form.
#pragma once

#include "admin/app/document.h"
#include "desktop/framework/documents/formview.h"

class KAReportDocument : public KADocument {
public:
    static ui::DocumentTemplate MakeTemplate();

    KAReportDocument();

protected:
    QString MakeTitle(const KSRecord& record) const override;
};

class KAReportView : public KSFormView {
public:
    explicit KAReportView(KSDocument& document);
};
