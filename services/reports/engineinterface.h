// The report engine: reads a report file (docs/reports.md), runs its queries over the caller's connection
// and draws the pages, to the printer or into a preview.
//
// It is loaded at run time and bound by name, so that its users need not link Qt. Every call comes from the
// thread that owns the windows.
#pragma once

namespace reportengine {

inline constexpr char LibraryFile[] = "libkorreportengine.so";
inline constexpr char MessageCaption[] = "Korvane Report";

/// One printing of one report.
struct Job;

enum class Error { None, BadReportFile, Database, Output, Internal };

enum class ChartType { Bars, StackedBars, PercentBars, Pie, Pies, ProportionalPies, Line, Area };
enum class Period { Day, Week, Month, Quarter, Year };

struct GraphSettings {
    ChartType type = ChartType::Bars;
    Period period = Period::Month;
    const char* title = nullptr; ///< With none, the report file's.
    const char* subtitle = nullptr;
    const char* dateRange = nullptr;
    bool showLegend = true;
};

} // namespace reportengine

extern "C" {

/// False in a program without windows, where nothing can be drawn.
bool REIsAvailable();

/// Whether printed pages have somewhere to go: a printer, or a folder for PDF files.
bool REHasPrinter();

/// `connection` is an open ODBC connection. The job is made even when the file cannot be read. Once a job
/// has an error it keeps it, and produces no output.
reportengine::Job* REOpenJob(const char* reportFile, void* connection);
void RECloseJob(reportengine::Job* job);

reportengine::Error REGetError(const reportengine::Job* job);
const char* REGetErrorText(const reportengine::Job* job);

/// The statement that reads the report's rows.
const char* REGetQuery(const reportengine::Job* job);
void RESetQuery(reportengine::Job* job, const char* sql);

/// The name that the foot of each page shows.
void RESetDataSourceName(reportengine::Job* job, const char* name);

/// The texts are copied. A report without a graph ignores the settings.
void RESetGraph(reportengine::Job* job, const reportengine::GraphSettings* settings);

/// Reads the rows and lays out the pages. Nothing after this uses the connection.
void REFormat(reportengine::Job* job);

/// Sends one copy of the formatted pages to the default printer.
void REPrint(reportengine::Job* job, const char* title);

/// Shows the formatted pages in a new widget that outlives the job. It fills `parent`, which owns it; without
/// one it is a window that deletes itself when it is closed. Null on failure.
void* REPreview(reportengine::Job* job, const char* title, void* parent);
}
