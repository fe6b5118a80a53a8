// A printer whose output a test can read.
#pragma once

#include "tests/support/temporarydirectory.h"

#include <string>
#include <vector>

/// The text of each page, line by line as it stands there, with every run of blanks made one.
std::vector<std::string> ReadPdf(const std::filesystem::path& file);

/// Makes a folder for PDF files the printer of the current profile.
class PdfPrinter {
public:
    /// Part of the message that follows each print.
    static constexpr const char* Notice = "was printed to the file";

    PdfPrinter();

    const std::filesystem::path& Folder() const { return m_folder.Path(); }
    bool IsEmpty() const { return std::filesystem::is_empty(Folder()); }

    /// Reads and removes the one file that was printed; throws unless there is exactly one. A copy is kept
    /// in the folder that KORVANE_SCREENSHOTS names.
    std::vector<std::string> TakePages();
    std::string TakeText();

private:
    TemporaryDirectory m_folder;
};
