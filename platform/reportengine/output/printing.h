// Sends a report's pages to a printer or to a PDF file. Failures are thrown as Failure.
#pragma once

#include <QString>

class QWidget;

namespace reportengine {

struct Document;

/// Whether the print setup leads to a printer, or to a folder that PDF files can be written into.
bool HasDefaultPrinter();

/// Where a PDF file is the default printer, the file is named after the title, never replaces another, and
/// the user is told where it is.
void PrintToDefaultPrinter(const Document& document, const QString& title);

/// Lets the user choose the printer, the pages and the number of copies first. A file chosen to print into
/// that no path may lead to (platform/core/fileguard.h) ends the print with the reason, and is not opened.
void PrintWithDialog(const Document& document, const QString& title, QWidget* parent);

} // namespace reportengine
