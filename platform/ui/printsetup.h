// Where the user's printed pages go, and on what paper. It is kept in the profile.
#pragma once

#include <QPageSize>
#include <QString>

#include <string_view>

namespace ui {

struct PrintSetup {
    /// Empty for the system's default printer. Where there is none, the pages go to a PDF file.
    QString printer;
    bool toPdf = false; ///< A PDF file even where there is a printer.
    QString pdfFolder;
    QPageSize paper;

    /// Under which the file dialogs remember the folder of the last PDF file.
    static constexpr std::string_view PdfKind = "PdfFiles";

    /// What was never chosen is the documents folder, and the paper of the user's country.
    static PrintSetup Load();
    bool Save() const;
};

} // namespace ui
