#include "platform/ui/printsetup.h"

#include "platform/ui/profile.h"
#include "platform/ui/text.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace ui {
namespace {

constexpr char Section[] = "Printing";
constexpr char PrinterKey[] = "Printer";
constexpr char ToPdfKey[] = "ToPDF";
constexpr char PdfFolderKey[] = "PDFDirectory";
constexpr char PaperKey[] = "Paper";

QString DefaultPdfFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

QPageSize PaperNamed(const QString& key)
{
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto size = static_cast<QPageSize::PageSizeId>(id);
        if (size != QPageSize::Custom && QPageSize::key(size) == key)
            return size;
    }
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4;
}

} // namespace

PrintSetup PrintSetup::Load()
{
    const Profile profile(Section);
    const QString folder = ToQt(profile.GetText(PdfFolderKey));
    return {.printer = ToQt(profile.GetText(PrinterKey)),
            .toPdf = profile.GetNumber(ToPdfKey, 0) != 0,
            .pdfFolder = folder.isEmpty() ? DefaultPdfFolder() : folder,
            .paper = PaperNamed(ToQt(profile.GetText(PaperKey)))};
}

bool PrintSetup::Save() const
{
    Profile profile(Section);
    profile.Set(PrinterKey, FromQt(printer));
    profile.Set(ToPdfKey, toPdf);
    profile.Set(PdfFolderKey, FromQt(pdfFolder));
    profile.Set(PaperKey, FromQt(paper.key()));
    return profile.Save();
}

} // namespace ui
