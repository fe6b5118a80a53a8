// A report file, as docs/reports.md describes it.
#pragma once

#include "platform/reportengine/source/pattern.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reportengine {

struct Field {
    std::string label;
    Pattern value;
};

struct Column : Field {
    int share = 10; ///< Of the table's width, against the other columns' shares.
    bool alignRight = false;
};

/// A table under each record, with a query of its own.
struct Subreport {
    std::string title;
    std::string query;                   ///< With a "?" for each parameter.
    std::vector<std::string> parameters; ///< Columns of the record.
    std::vector<Column> columns;
};

/// Counts the rows for each period and series.
struct Graph {
    std::string dateColumn;
    Pattern series;
    std::string unit; ///< What is counted: the title of the vertical axis.
};

struct ReportFile {
    std::string title;
    bool landscape = false;
    std::string query;
    Pattern group;

    // The rows are shown in one of three ways: as a table of `columns`, as a `graph`, or each as a block of
    // its own under a `heading`.
    std::vector<Column> columns;
    std::optional<Graph> graph;
    Pattern heading;
    std::vector<Field> fields;
    std::vector<Field> texts;
    std::vector<Subreport> subreports;
};

/// Both throw Failure, whose text names the file and the faulty line.
ReportFile ParseReport(std::string_view text, const std::string& fileName);
ReportFile ReadReportFile(const std::filesystem::path& path);

} // namespace reportengine
