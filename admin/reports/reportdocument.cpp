#include "admin/reports/reportdocument.h"

#include "admin/texts.h"
#include "desktop/framework/commands.h"
#include "platform/ui/controls.h"
#include "platform/ui/documentmanager.h"
#include "platform/ui/layout.h"
#include "records/report.h"

#include <QLineEdit>
#include <QPlainTextEdit>

ui::DocumentTemplate KAReportDocument::MakeTemplate()
{
    return {.typeId = KSDocumentType(KSEntity::Report),
            .name = ConsoleTexts::Report,
            .pluralName = ConsoleTexts::Reports,
            .extension = ".krr",
            .icon = Icons::Report,
            .createDocument = std::make_unique<KAReportDocument>,
            .createWindow = [](ui::Document& document) {
                return MakeWindow(new KAReportView(static_cast<KSDocument&>(document)), "reportdefinitions");
            }};
}

KAReportDocument::KAReportDocument() : KADocument(KSEntity::Report)
{
    // A definition has no form for mail, paper or data files.
    for (const ui::Command* command : {&Cmd::SendMail, &Cmd::Print, &Cmd::PrintPreview, &Cmd::Export})
        Disable(*command);
}

QString KAReportDocument::MakeTitle(const KSRecord& record) const
{
    return TitleOf(ConsoleTexts::ReportTitle, static_cast<const KSReport&>(record).Name);
}

KAReportView::KAReportView(KSDocument& document) : KSFormView(document)
{
    const auto bind = [this](QWidget* box, const KSField& field, ui::Text name, std::size_t limit) {
        KSTextValue value = KSValueOfField(*GetRecord(), field, name);
        value.limit = limit;
        Bind(box, std::move(value));
        return box;
    };
    QWidget* name =
        bind(ui::LineEdit("name"), &KSReport::Name, ConsoleTexts::ReportName, KSReport::NameLimit);
    QWidget* file =
        bind(ui::LineEdit("file"), &KSReport::FileName, ConsoleTexts::ReportFile, KSReport::FileNameLimit);
    QWidget* description = bind(ui::TextEdit("description"), &KSReport::Description,
                                ConsoleTexts::ReportDescription, LongTextLimit);
    ui::Form{{"&Name:", name}, {"Fi&le:", file}, {"De&scription:", description}}.AttachTo(this);
}
