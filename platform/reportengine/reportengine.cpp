#include "services/reports/engineinterface.h"

#include "engine/odbc/error.h"
#include "platform/core/text.h"
#include "platform/reportengine/failure.h"
#include "platform/reportengine/layout/graphlayout.h"
#include "platform/reportengine/layout/recordlayout.h"
#include "platform/reportengine/output/preview.h"
#include "platform/reportengine/output/printing.h"
#include "platform/reportengine/source/reportfile.h"
#include "platform/ui/printsetup.h"

#include <QApplication>

#include <memory>

using namespace reportengine;

struct reportengine::Job {
    void* connection = nullptr;
    ReportFile report;
    QString dataSourceName;
    GraphOptions graph;
    std::shared_ptr<const Document> document;

    Error error = Error::None;
    std::string errorText;
};

namespace {

template <class Step>
void Attempt(Job& job, Step step)
{
    if (job.error != Error::None)
        return;
    try {
        step();
    } catch (const Failure& failure) {
        job.error = failure.Code();
        job.errorText = failure.what();
    } catch (const odbc::Error& error) {
        job.error = Error::Database;
        job.errorText = error.what();
    } catch (const std::exception& exception) {
        job.error = Error::Internal;
        job.errorText = exception.what();
    }
}

std::shared_ptr<const Document> Format(const Job& job)
{
    const ReportFile& report = job.report;
    QSizeF paper = ui::PrintSetup::Load().paper.size(QPageSize::Point) * UnitsPerPoint;
    if (report.landscape)
        paper.transpose();

    const bool renamed = report.graph && !job.graph.title.isEmpty();
    PageWriter writer(paper, renamed ? job.graph.title : QString::fromStdString(report.title),
                      report.graph ? job.graph.subtitle : QString());
    if (report.graph)
        LayOutGraph(writer, report, job.graph, job.connection);
    else
        LayOutRecords(writer, report, job.connection);
    return std::make_shared<const Document>(writer.Finish(job.dataSourceName));
}

const std::shared_ptr<const Document>& Formatted(const Job& job)
{
    if (!job.document)
        throw Failure(Error::Internal, "The report has not been formatted.");
    return job.document;
}

} // namespace

bool REIsAvailable()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

bool REHasPrinter()
{
    return HasDefaultPrinter();
}

Job* REOpenJob(const char* reportFile, void* connection)
{
    auto job = std::make_unique<Job>();
    job->connection = connection;
    Attempt(*job, [&] { job->report = ReadReportFile(core::View(reportFile)); });
    return job.release();
}

void RECloseJob(Job* job)
{
    delete job;
}

Error REGetError(const Job* job)
{
    return job->error;
}

const char* REGetErrorText(const Job* job)
{
    return job->errorText.c_str();
}

const char* REGetQuery(const Job* job)
{
    return job->report.query.c_str();
}

void RESetQuery(Job* job, const char* sql)
{
    job->report.query = core::View(sql);
}

void RESetDataSourceName(Job* job, const char* name)
{
    job->dataSourceName = name;
}

void RESetGraph(Job* job, const GraphSettings* settings)
{
    job->graph = {settings->type,     settings->period,    settings->title,
                  settings->subtitle, settings->dateRange, settings->showLegend};
}

void REFormat(Job* job)
{
    Attempt(*job, [&] { job->document = Format(*job); });
}

void REPrint(Job* job, const char* title)
{
    Attempt(*job, [&] { PrintToDefaultPrinter(*Formatted(*job), title); });
}

void* REPreview(Job* job, const char* title, void* parent)
{
    QWidget* preview = nullptr;
    Attempt(*job, [&] {
        auto* owner = static_cast<QWidget*>(parent);
        preview = new Preview(Formatted(*job), title, owner);
        if (owner)
            preview->setGeometry(owner->rect());
        else
            preview->setAttribute(Qt::WA_DeleteOnClose);
        preview->show();
    });
    return preview;
}
