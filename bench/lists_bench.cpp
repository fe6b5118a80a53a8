// How quickly a list of incidents comes up, sorts and shows a change, against the engine's own fetch.
#include "bench/support/database/sampledatabase.h"
#include "bench/support/ratios.h"
#include "desktop/framework/lists/entitylists.h"
#include "desktop/framework/lists/nodewindows.h"
#include "desktop/framework/nodes/incidentnodes.h"
#include "desktop/framework/settings/query.h"
#include "desktop/framework/windows/mainframe.h"
#include "engine/kordata.h"
#include "platform/ui/application.h"
#include "records/incident.h"
#include "tests/support/framework/apptest.h"

#include <benchmark/benchmark.h>

#include <QEvent>

namespace {

constexpr int Few = 10'000;
constexpr int Many = 100'000;

/// A program that is logged on to a database of that many incidents.
class Desk : public AppTest, private QObject {
public:
    static Desk& With(int incidents)
    {
        if (!Current || Current->m_incidents != incidents) {
            Current.reset();
            Current = std::make_unique<Desk>(incidents);
        }
        return *Current;
    }

    explicit Desk(int incidents) : m_incidents(incidents)
    {
        FillWithIncidents(database, incidents);
        frame->resize(1400, 900);
    }

    /// As after the start: no window, and only the projects fetched.
    void Restart()
    {
        app.CloseAllWindows();
        Settle();
        m_list = nullptr;
        ForgetRecords();
        FetchAll(KSEntity::Project);
    }

    /// Runs the query for all incidents, unless its window is open, and waits until that is painted.
    KSNodeList& ShowAll()
    {
        if (m_list)
            return *m_list;
        auto found = std::make_unique<KSIncidentList>();
        app.RunQuery(std::make_shared<KSQuery>("All Incidents", KSQueryKind::Incidents), found.get());
        auto* window = new KSListWindow(m_list = new KSIncidentNodeList, "All Incidents");
        m_list->viewport()->installEventFilter(this);
        window->SetRecordList(std::move(found));
        app.CreateChildWindow(window, "All Incidents");
        window->showMaximized();
        AwaitPaint();
        if (m_list->GetCount() != m_incidents)
            throw std::runtime_error("The list does not show every incident");
        return *m_list;
    }

    void AwaitPaint()
    {
        for (m_painted = false; !m_painted;)
            QCoreApplication::processEvents();
    }

    static inline std::unique_ptr<Desk> Current;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_painted |= event->type() == QEvent::Paint;
        return false;
    }

    void TestBody() override {}

    int m_incidents;
    KSNodeList* m_list = nullptr;
    bool m_painted = false;
};

void Fetch(benchmark::State& state)
{
    Desk::With(state.range()).Restart();
    KSIncidentList incidents;
    for (auto _ : state)
        KEFetchIncidents(&incidents, nullptr, nullptr, KEFlag::Row | KEFlag::Refresh);
    if (std::cmp_not_equal(incidents.GetCount(), state.range()))
        state.SkipWithError("The incidents were not fetched.");
}

void FirstPaint(benchmark::State& state)
{
    Desk& desk = Desk::With(state.range());
    desk.Restart();
    for (auto _ : state)
        desk.ShowAll();
}

void Sort(benchmark::State& state, int column)
{
    Desk& desk = Desk::With(state.range());
    KSNodeList& list = desk.ShowAll();

    // The rows start in an order that has nothing to do with this column's, nor with the records' addresses.
    constexpr int Subject = 1;
    constexpr int AssignID = 6;
    list.SortBy({{column == AssignID ? Subject : AssignID}, {Subject, Qt::DescendingOrder}});
    desk.AwaitPaint();
    for (auto _ : state) {
        list.SortBy({{column}});
        desk.AwaitPaint();
    }
}

void ShowChange(benchmark::State& state)
{
    Desk& desk = Desk::With(state.range());
    KSNodeList& list = desk.ShowAll();
    const int lastRow = list.GetCount() - 1;
    list.SelectItem(lastRow);
    Settle();
    auto& incident = list.NodeAt(lastRow)->As<KSIncident>();
    for (auto _ : state) {
        incident.Subject += '!';
        App().Broadcast({incident, KSUpdate::Modified, RecordBit::Row});
        desk.AwaitPaint();
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", true);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
    const ui::Application application(argc, argv, "korvanebench", "Korvane");

    struct Measure {
        std::string name;
        std::function<void(benchmark::State&)> run;
        double mostOfFetch = 0;
    };
    std::vector<Measure> measures{
        {"Fetch", Fetch}, {"FirstPaint", FirstPaint, 2}, {"ShowChange", ShowChange, 0.01}};
    for (int column = 0; const KSColumn& entry : KSIncidentNode::Kind().columns)
        measures.push_back({"SortBy" + std::string(entry.title.View()),
                            std::bind(Sort, std::placeholders::_1, column++), 0.5});

    for (const int count : {Few, Many}) {
        for (const Measure& measure : measures) {
            benchmark::RegisterBenchmark(measure.name.c_str(), measure.run)
                ->Arg(count)
                ->Iterations(1)
                ->Repetitions(5)
                ->Unit(benchmark::kMillisecond);
        }
    }

    constexpr double MostGrowth = 15;
    const auto with = [](const std::string& name, int count) { return name + '/' + std::to_string(count); };
    std::vector<Ratio> ratios;
    for (const auto& [name, run, mostOfFetch] : measures) {
        if (mostOfFetch == 0)
            continue;
        ratios.push_back(
            {name + " against the engine's fetch", with(name, Many), with("Fetch", Many), mostOfFetch});
        ratios.push_back(
            {name + ": 100,000 incidents against 10,000", with(name, Many), with(name, Few), MostGrowth});
    }
    const int result = RunAndCompare(argc, argv, ratios);
    Desk::Current.reset();
    return result;
}
