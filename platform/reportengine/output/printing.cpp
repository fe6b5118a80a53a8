#include "platform/reportengine/output/printing.h"

#include "platform/core/fileguard.h"
#include "platform/core/files.h"
#include "platform/core/message.h"
#include "platform/reportengine/failure.h"
#include "platform/reportengine/layout/document.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/printsetup.h"
#include "platform/ui/texts.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace reportengine {
namespace {

constexpr ui::Text PrintedToFile = "The report was printed to the file\n%1";
constexpr ui::Text CannotPrint = "The report could not be printed.";

/// Null when the pages go to a PDF file.
QPrinterInfo ChosenPrinter(const ui::PrintSetup& setup)
{
    if (setup.toPdf)
        return {};
    const QPrinterInfo named =
        setup.printer.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(setup.printer);
    return named.isNull() ? QPrinterInfo::defaultPrinter() : named;
}

/// Qt's print dialog lists the home folder for the completer of its output file's name, and its browse button
/// asks through a file dialog of Qt's making: both would open the files that they list.
void KeepFilesUnopened(QPrintDialog& dialog)
{
    ui::TellFileTypesByName(dialog);
    auto* browse = dialog.findChild<QAbstractButton*>("fileBrowser");
    auto* file = dialog.findChild<QLineEdit*>("filename");
    auto* printers = dialog.findChild<QComboBox*>("printers");
    if (!browse || !file || !printers)
        return;
    QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QAbstractButton::clicked, &dialog, [&dialog, file, printers] {
        ui::FileDialog files(&dialog, ui::PrintSetup::PdfKind, QPrintDialog::tr("Print To File ..."), {},
                             file->text());
        files.setAcceptMode(QFileDialog::AcceptSave);
        files.setOption(QFileDialog::DontConfirmOverwrite);
        if (const auto chosen = files.Ask()) {
            file->setText(ui::ToQt(chosen->native()));
            // The last printer is the PDF file.
            printers->setCurrentIndex(printers->count() - 1);
        }
    });
}

/// Whether the name is taken, if only by a link that leads nowhere: a PDF file opened through it would be
/// created wherever it leads.
bool IsTaken(const QDir& folder, const QString& name)
{
    const std::filesystem::path path = ui::FromQt(folder.filePath(name));
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored)) ||
           core::RefusalFor(path) != core::FileRefusal::None;
}

QString UnusedPdfFile(const QDir& folder, QString title)
{
    title.replace(QRegularExpression(R"(^\.|[/\x00-\x1f])"), "-");
    if (title.isEmpty())
        title = "Report";
    QString name = title + ".pdf";
    for (int number = 2; IsTaken(folder, name); ++number)
        name = QString("%1 (%2).pdf").arg(title, QString::number(number));
    return folder.filePath(name);
}

/// The printer writes its file in place, so the user must not have chosen one that no path may lead to.
void RequireOrdinaryOutputFile(const QPrinter& printer)
{
    if (printer.outputFileName().isEmpty())
        return;
    const std::filesystem::path file = ui::FromQt(printer.outputFileName());
    if (const core::FileRefusal refusal = core::RefusalFor(file); refusal != core::FileRefusal::None)
        throw Failure(Error::Output, core::RefusalText(refusal, file));
}

void SetPaper(QPagedPaintDevice& device, const Document& document)
{
    const QSizeF size = document.paper / UnitsPerPoint;
    const bool landscape = size.width() > size.height();
    device.setPageSize(QPageSize(landscape ? size.transposed() : size, QPageSize::Point));
    device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins({});
}

void Prepare(QPrinter& printer, const Document& document, const QString& title)
{
    printer.setDocName(title);
    printer.setCreator("Korvane");
    printer.setFullPage(true); // The pages bring their own margins.
    SetPaper(printer, document);
}

bool PaintPages(QPagedPaintDevice& device, const Document& document)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QPageRanges wanted = device.pageRanges();
    bool first = true;
    for (int index = 0; index < document.PageCount(); ++index) {
        if (!wanted.isEmpty() && !wanted.contains(index + 1))
            continue;
        if (!std::exchange(first, false) && !device.newPage())
            return false;
        document.Paint(painter, index, QRectF(0, 0, device.width(), device.height()));
    }
    return painter.end();
}

void Print(QPrinter& printer, const Document& document)
{
    if (!PaintPages(printer, document) || printer.printerState() == QPrinter::Error)
        throw Failure(Error::Output, ui::FromQt(CannotPrint));
}

bool WritePdf(const Document& document, const QString& title, const QString& path)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(title);
        writer.setCreator("Korvane");
        writer.setResolution(UnitsPerInch);
        SetPaper(writer, document);
        if (!PaintPages(writer, document))
            return false;
    }
    const QByteArray& bytes = pdf.data();
    return core::WriteFile(ui::FromQt(path), std::string_view(bytes.constData(), bytes.size()));
}

} // namespace

bool HasDefaultPrinter()
{
    const auto setup = ui::PrintSetup::Load();
    const QFileInfo folder(setup.pdfFolder);
    return !ChosenPrinter(setup).isNull() || (folder.isDir() && folder.isWritable());
}

void PrintToDefaultPrinter(const Document& document, const QString& title)
{
    const auto setup = ui::PrintSetup::Load();
    if (const QPrinterInfo chosen = ChosenPrinter(setup); !chosen.isNull()) {
        QPrinter printer(chosen, QPrinter::HighResolution);
        Prepare(printer, document, title);
        return Print(printer, document);
    }
    const QString path = UnusedPdfFile(setup.pdfFolder, title);
    if (!WritePdf(document, title, path))
        throw Failure(Error::Output, ui::FromQt(ui::Texts::CannotWrite(path)));
    core::ShowMessage({.caption = MessageCaption,
                       .text = ui::FromQt(PrintedToFile(path)),
                       .severity = core::Severity::Information});
}

void PrintWithDialog(const Document& document, const QString& title, QWidget* parent)
{
    const auto setup = ui::PrintSetup::Load();
    const QPrinterInfo chosen = ChosenPrinter(setup);
    QPrinter printer(chosen, QPrinter::HighResolution);
    if (chosen.isNull())
        printer.setOutputFileName(UnusedPdfFile(setup.pdfFolder, title));
    Prepare(printer, document, title);

    QPrintDialog dialog(&printer, parent);
    KeepFilesUnopened(dialog);
    dialog.setMinMax(1, document.PageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    RequireOrdinaryOutputFile(printer);
    Print(printer, document);
}

} // namespace reportengine
