#include "tests/support/reports/pdfprinter.h"

#include "platform/ui/printsetup.h"

#include <QProcess>
#include <QRegularExpression>

#include <numeric>
#include <stdexcept>

namespace fs = std::filesystem;

std::vector<std::string> ReadPdf(const fs::path& file)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", file.c_str(), "-"});
    if (!reader.waitForFinished(-1) || reader.exitCode() != 0)
        throw std::runtime_error("pdftotext could not read " + file.string());

    QString text = QString::fromUtf8(reader.readAllStandardOutput());
    text.replace(QRegularExpression("[ \t]+"), " ");
    std::vector<std::string> pages;
    for (const QString& page : text.split('\f', Qt::SkipEmptyParts))
        pages.push_back(page.toStdString());
    return pages;
}

PdfPrinter::PdfPrinter()
{
    ui::PrintSetup{.toPdf = true, .pdfFolder = Folder().c_str(), .paper = QPageSize::A4}.Save();
}

std::vector<std::string> PdfPrinter::TakePages()
{
    const std::vector<fs::path> files(fs::directory_iterator(Folder()), {});
    if (files.size() != 1)
        throw std::runtime_error(std::to_string(files.size()) + " files were printed");
    const fs::path& file = files.front();
    if (const char* pictures = std::getenv("KORVANE_SCREENSHOTS"))
        fs::copy_file(file, pictures / file.filename(), fs::copy_options::overwrite_existing);

    auto pages = ReadPdf(file);
    fs::remove(file);
    return pages;
}

std::string PdfPrinter::TakeText()
{
    const auto pages = TakePages();
    return std::accumulate(pages.begin(), pages.end(), std::string());
}
