#include "platform/core/files.h"
#include "platform/core/installation.h"
#include "platform/reportengine/layout/charts.h"
#include "platform/reportengine/output/pageview.h"
#include "tests/support/database/testdatabase.h"
#include "tests/support/environmentvariable.h"
#include "tests/support/refusedpaths.h"
#include "tests/support/reports/pdfprinter.h"
#include "tests/support/reports/sampledata.h"
#include "tests/support/windows/filebrowsing.h"
#include "tests/support/windows/windowtest.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <gmock/gmock.h>

#include <numeric>

using namespace reportengine;
using namespace testing;

namespace {

class Pages : public WindowTest {
protected:
    using JobPointer = std::unique_ptr<Job, decltype(&RECloseJob)>;

    JobPointer Format(const std::filesystem::path& file, const GraphSettings& graph = {})
    {
        const auto path = core::DataDirectory() / "reports" / file;
        JobPointer job(REOpenJob(path.c_str(), database.Connection().NativeHandle()), RECloseJob);
        RESetDataSourceName(job.get(), "Support");
        RESetGraph(job.get(), &graph);
        REFormat(job.get());
        database.Connection().Commit();
        return job;
    }

    void Print(const JobPointer& job, const char* title)
    {
        ExpectMessage(PdfPrinter::Notice);
        REPrint(job.get(), title);
        EXPECT_STREQ(REGetErrorText(job.get()), "");
    }

    static std::unique_ptr<QWidget> Preview(const JobPointer& job)
    {
        std::unique_ptr<QWidget> preview(static_cast<QWidget*>(REPreview(job.get(), "Preview", nullptr)));
        ShowWindow(*preview);
        return preview;
    }

    TestDatabase database;
    PdfPrinter printer;
};

int CountOf(const std::string& text, const std::string& part)
{
    return static_cast<int>(QString::fromStdString(text).count(QString::fromStdString(part)));
}

/// Thin bars and lines are blended with the paper, which leaves their hue.
int PixelsOfHue(const QImage& picture, QColor wanted)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            count += std::abs(picture.pixelColor(x, y).hue() - wanted.hue()) < 4;
    }
    return count;
}

} // namespace

TEST_F(Pages, EveryPageOfATableHasItsHeadsAndNumberAndNoRowIsLost)
{
    AddYearOfIncidents(database, 120);
    Print(Format("incidentlist.report"), "Long list");

    const auto pages = printer.TakePages();
    ASSERT_GT(pages.size(), 3u);
    std::string all;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const auto number = "Page " + std::to_string(index + 1) + " of " + std::to_string(pages.size());
        EXPECT_THAT(pages[index],
                    AllOf(HasSubstr("Incidents"), HasSubstr("ID Subject Status"),
                          ContainsRegex("/Editor|/Server"), HasSubstr("Support"), HasSubstr(number)));
        all += pages[index];
    }
    for (int id = 101; id <= 220; ++id)
        EXPECT_EQ(CountOf(all, " " + std::to_string(id) + " "), 1) << id;
    EXPECT_THAT(pages.back(), HasSubstr("120 records"));
}

TEST_F(Pages, ALongTextRunsOverPagesWithEveryWord)
{
    std::string text;
    for (int word = 0; word < 3000; ++word)
        text += "word" + std::to_string(word) + (word % 90 == 0 ? "\r\n" : " ");
    text += std::string(400, 'X') + " last";
    database.Execute("INSERT INTO Incident (IncidentID, Subject, Description) VALUES (1, 'Long', ?)", {text});
    Print(Format("incidentdetails.report"), "Long text");

    const auto pages = printer.TakePages();
    ASSERT_GT(pages.size(), 2u);
    EXPECT_THAT(pages[1], HasSubstr("#1 Long (continued)"));
    const auto all = std::accumulate(pages.begin(), pages.end(), std::string());
    EXPECT_EQ(CountOf(all, "word"), 3000);
    EXPECT_EQ(CountOf(all, "X"), 400);
    EXPECT_THAT(pages.back(), HasSubstr("last"));
}

TEST_F(Pages, EveryChartTypeDrawsItsSeriesInEveryPeriod)
{
    constexpr int ClosedSeries = 4; // Nothing else in the preview has its colour.
    AddYearOfIncidents(database, 300);
    for (int type = 0; type <= static_cast<int>(ChartType::Area); ++type) {
        for (int period = 0; period <= static_cast<int>(Period::Year); ++period) {
            const auto name = "graph" + std::to_string(type) + "-" + std::to_string(period);
            const auto preview =
                Preview(Format("incidentsbystatus.report",
                               {.type = ChartType(type), .period = Period(period), .showLegend = false}));
            EXPECT_GT(PixelsOfHue(preview->grab().toImage(), SeriesColour(ClosedSeries)), 20) << name;
            Screenshot(*preview, name);
        }
    }
}

TEST_F(Pages, APrintNeverReplacesAFileOrLeavesItsFolder)
{
    const auto job = Format("userlist.report");
    ASSERT_TRUE(core::WriteFile(printer.Folder() / "-.-Users.pdf", "mine"));
    Print(job, "../Users");
    EXPECT_EQ(core::ReadFile(printer.Folder() / "-.-Users.pdf"), "mine");
    EXPECT_THAT(ReadPdf(printer.Folder() / "-.-Users (2).pdf"), ElementsAre(HasSubstr("admin")));

    std::filesystem::remove_all(printer.Folder());
    EXPECT_FALSE(REHasPrinter());
    REPrint(job.get(), "Users");
    EXPECT_EQ(REGetError(job.get()), Error::Output);
}

TEST_F(Pages, ThePreviewPagesZoomsAndPrintsAfterItsJobHasGone)
{
    AddYearOfIncidents(database, 120);
    const auto preview = Preview(Format("incidentlist.report"));
    const auto action = [&](const char* name) { return preview->findChild<QAction*>(name); };
    auto& view = Find<PageView>(*preview, "pages");
    EXPECT_FALSE(action("previousPage")->isEnabled());
    const QImage firstPage = view.grab().toImage();

    action("nextPage")->trigger();
    EXPECT_EQ(view.CurrentPage(), 1);
    EXPECT_NE(view.grab().toImage(), firstPage);

    Choose(*preview, "zoom", "200%");
    EXPECT_EQ(view.Zoom(), 2);
    EXPECT_EQ(view.CurrentPage(), 1);
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);
    Choose(*preview, "zoom", "Page Width");
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    Screenshot(*preview, "reportpreview");

    action("lastPage")->trigger();
    EXPECT_FALSE(action("nextPage")->isEnabled());

    ExpectDialog("Print", [](QDialog& dialog) { dialog.accept(); });
    action("print")->trigger();
    EXPECT_THAT(printer.TakePages(), SizeIs(view.CurrentPage() + 1));
}

TEST_F(Pages, ThePrintDialogTellsFileTypesWithoutOpeningTheFilesListed)
{
    FolderOfDoubtfulFiles folder;
    // The print dialog's name of an output file is completed from the home folder.
    const EnvironmentVariable home("HOME", folder.Path());
    const auto preview = Preview(Format("incidentlist.report"));
    ExpectDialog("Print", [&](QDialog& dialog) {
        Type(dialog, "filename", folder / "korv");
        QAbstractItemView* offered = Find<QLineEdit>(dialog, "filename").completer()->popup();
        ASSERT_TRUE(WaitUntil([&] { return offered->isVisible(); }));
        offered->grab();
        Screenshot(dialog, "printdialog");
        Screenshot(*offered, "printdialog-completer");

        ExpectDialog("Print To File ...", [](QDialog& files) {
            BrowseFiles(dynamic_cast<QFileDialog&>(files), "korv", "printtofile");
            files.reject();
        });
        Click(dialog, "fileBrowser");

        ExpectFileDialog(folder / "chosen.pdf");
        Click(dialog, "fileBrowser");
        EXPECT_EQ(TextOf(dialog, "filename"), (folder / "chosen.pdf").native());
        dialog.reject();
    });
    preview->findChild<QAction*>("print")->trigger();
    EXPECT_THAT(folder.Touched(), IsEmpty());
}

TEST_F(Pages, NoReportIsReadFromOrPrintedIntoAFileOfTheDatabaseOrWhatIsNoFile)
{
    const RefusedPaths paths(Scratch() / "data/korvane.db");
    for (const RefusedPath& c : paths.All()) {
        const JobPointer refused(REOpenJob(c.Path().c_str(), database.Connection().NativeHandle()),
                                 RECloseJob);
        EXPECT_EQ(REGetError(refused.get()), Error::BadReportFile) << c.what;
        EXPECT_EQ(REGetErrorText(refused.get()), core::RefusalText(c.refusal, c.Path()));
    }

    // A name in the folder of PDF files that is taken by a link, which may lead to what is not there yet.
    const auto job = Format("userlist.report");
    for (std::size_t index = 0; index < paths.All().size(); ++index) {
        const std::string title = "Link " + std::to_string(index);
        std::filesystem::create_symlink(paths.All()[index].Path(), printer.Folder() / (title + ".pdf"));
        Print(job, title.c_str());
        EXPECT_THAT(ReadPdf(printer.Folder() / (title + " (2).pdf")), ElementsAre(HasSubstr("admin")))
            << paths.All()[index].what;
    }

    // In the print dialog the user may name any file; the dialog would only ask before overwriting one.
    const auto preview = Preview(job);
    for (const RefusedPath& c : paths.All()) {
        ExpectDialog("Print", [&](QDialog& dialog) {
            qobject_cast<QPrintDialog*>(&dialog)->printer()->setOutputFileName(
                QString::fromStdString(c.Path()));
            dialog.done(QDialog::Accepted);
        });
        ExpectMessage(core::RefusalText(c.refusal, c.Path()));
        preview->findChild<QAction*>("print")->trigger();
        VerifyExpectations();
    }
    EXPECT_THAT(paths.Changes(), IsEmpty());
}
