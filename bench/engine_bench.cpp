// The engine against plain ODBC, on both databases.
#include "bench/support/database/plainodbc.h"
#include "bench/support/database/sampledatabase.h"
#include "bench/support/ratios.h"
#include "engine/datasource/databasefile.h"
#include "engine/kordata.h"
#include "platform/core/files.h"
#include "records/logoninfo.h"
#include "records/records.h"
#include "records/util/stamptext.h"
#include "services/attachments/korfiles.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int Few = 10'000;
constexpr int Many = 100'000;
constexpr int Saves = 300;

void Require(bool holds, const char* what)
{
    if (!holds)
        throw std::runtime_error(std::string(what) + " failed");
}

void LogOnTo(const TestDatabase& database)
{
    KSLogonBlock logon(database.Name(), TestDatabase::Administrator, TestDatabase::Password,
                       LogonFlag::KeepSession);
    Require(KELogon(&logon) == 0, "KELogon");
}

void FetchInto(KSIncidentList& list, KSIncidentList* lookup, int count)
{
    Require(KEFetchIncidents(&list, lookup, nullptr, KEFlag::Row | KEFlag::Refresh) == 0 &&
                list.GetCount() == std::size_t(count),
            "KEFetchIncidents");
}

void PlainRead(benchmark::State& state, TestDatabase& database, int count)
{
    for (auto _ : state)
        Require(ReadIncidentsPlainly(database) == count, "The plain read");
}

/// The bytes of the texts that the sample incidents have.
std::size_t TextBytes(const KSIncidentList& incidents)
{
    std::size_t bytes = 0;
    for (const KSIncident& i : incidents) {
        for (const std::string* text :
             {&i.ProjectName, &i.VersionName, &i.Status, &i.Category, &i.Priority, &i.Severity, &i.Subject,
              &i.Description, &i.Resolution, &i.RequestID, &i.AssignID, &i.ChangeID})
            bytes += text->size();
    }
    return bytes;
}

double HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

void Fetch(benchmark::State& state, TestDatabase&, int count)
{
    KSIncidentList list;
    const double heapBefore = HeapInUse();
    for (auto _ : state)
        FetchInto(list, nullptr, count);
    state.counters["bytes beyond texts"] = (HeapInUse() - heapBefore - double(TextBytes(list))) / count;
}

void FetchWithLookup(benchmark::State& state, TestDatabase&, int count)
{
    KSIncidentList lookup;
    KSIncidentList list;
    FetchInto(lookup, nullptr, count);
    for (auto _ : state)
        FetchInto(list, &lookup, count);
}

void SaveIncident(benchmark::State& state, TestDatabase&, int)
{
    KSIncident incident;
    incident.IncidentID = 1;
    Require(KEFetchIncident(&incident, nullptr, nullptr, KEFlag::Row | KEFlag::Refresh) == 0,
            "KEFetchIncident");
    for (auto _ : state) {
        for (incident.ActualTime = 0; incident.ActualTime < Saves; ++incident.ActualTime)
            Require(KEModifyIncident(&incident, nullptr, KEFlag::Row | KEIncidentSet::History) == 0,
                    "KEModifyIncident");
    }
}

/// The looks at the database file's names that each save takes, in the writers' turn and again before its
/// commit, with the engine and this connection on the file.
void LookAtTheFile(benchmark::State& state, TestDatabase& database, int)
{
    const std::optional<datasource::DatabaseFile> file = datasource::DatabaseFile::Of(database.Connection());
    Require(file.has_value(), "DatabaseFile::Of");
    for (auto _ : state) {
        for (int save = 0; save < Saves; ++save)
            Require(file->SaveRefusal().empty() && file->SaveRefusal().empty(), "SaveRefusal");
    }
}

/// Each save attaches a new file of `Bytes` in place of the last one, which the save names in its turn. The
/// user's file is made while the clock is stopped: only the save counts.
template <std::size_t Bytes>
void SaveIncidentWithAFile(benchmark::State& state, TestDatabase&, int)
{
    const TemporaryDirectory directory;
    std::filesystem::create_directory(directory / "store");
    Require(KDSetServer((directory / "store").c_str()) == 0, "KDSetServer");
    KSIncident incident;
    incident.IncidentID = 1;
    Require(KEFetchIncident(&incident, nullptr, nullptr, KEFlag::Row | KEFlag::Refresh) == 0,
            "KEFetchIncident");
    int file = 0;
    for (auto _ : state) {
        for (int save = 0; save < Saves; ++save) {
            state.PauseTiming();
            const std::filesystem::path path = directory / ("crash" + std::to_string(++file) + ".log");
            Require(core::WriteFile(path, std::string(Bytes, 'x')), "WriteFile");
            incident.RemoveAllDocuments();
            incident.GetDocuments().AddNew().Name = path.string();
            state.ResumeTiming();
            Require(KEModifyIncident(&incident, nullptr, KEFlag::Row | KEIncidentSet::Documents) == 0,
                    "KEModifyIncident");
        }
    }
    KDSetServer(nullptr);
}

/// The rows of a SELECT as parameters.
std::vector<odbc::Values> ValuesOf(TestDatabase& database, const std::string& sql)
{
    std::vector<odbc::Values> rows;
    database.Connection().Query(sql, {}, [&](const odbc::Row& row) {
        odbc::Values& values = rows.emplace_back();
        for (const odbc::Cell& cell : row)
            values.push_back(cell.text.empty() ? odbc::Value() : std::string(cell.text));
    });
    database.Connection().Commit();
    return rows;
}

std::string InsertInto(const std::string& table, std::size_t columns)
{
    std::string sql = "INSERT INTO " + table + " VALUES (?";
    while (--columns > 0)
        sql += ",?";
    return sql + ")";
}

const std::string HistoryColumns = "IncidentID, ProjectName, VersionName, Status, Priority, Severity, "
                                   "RequestID, AssignID, ChangeID, ProjectedTime, ActualTime, ChangeDate";

/// The statements that a save sends: lock and read the counters, test the stamp, write the row, the history
/// and the trigger, store the counters, commit.
void PlainSave(benchmark::State& state, TestDatabase& database, int)
{
    odbc::Values row = ValuesOf(database, "SELECT * FROM Incident WHERE IncidentID = 2").at(0);
    const odbc::Values history =
        ValuesOf(database, "SELECT " + HistoryColumns + " FROM Incident WHERE IncidentID = 2").at(0);
    int stamp = std::stoi(database.Value("SELECT NextStamp FROM Defaults"));
    const int lastIncident = std::stoi(database.Value("SELECT NextIncidentID FROM Defaults"));

    PlainStatement lock(database, "UPDATE Defaults SET NextStamp = NextStamp");
    PlainStatement readCounters(database, "SELECT NextIncidentID, NextContactID, NextStamp FROM Defaults");
    PlainStatement readStamp(database, "SELECT ts FROM Incident WHERE IncidentID = ?");
    PlainStatement update(
        database, "UPDATE Incident SET IncidentID=?, ProjectName=?, VersionName=?, Status=?, Category=?, "
                  "Priority=?, Severity=?, IncidentName=?, Subject=?, Description=?, Resolution=?, "
                  "WorkAround=?, RequestID=?, AssignID=?, ChangeID=?, StartDate=?, AssignDate=?, "
                  "ChangeDate=?, ProjectedTime=?, ActualTime=?, ts=? WHERE IncidentID = 2");
    PlainStatement addHistory(database,
                              InsertInto("Incident_History (" + HistoryColumns + ")", history.size()));
    PlainStatement addTrigger(database, InsertInto("Notify_Trigger", 8));
    PlainStatement storeCounters(database,
                                 "UPDATE Defaults SET NextIncidentID = ?, NextContactID = ?, NextStamp = ?");
    for (auto _ : state) {
        for (int save = 0; save < Saves; ++save) {
            lock.Execute();
            readCounters.Execute();
            readCounters.ReadAll();
            readStamp.Execute({2});
            readStamp.ReadAll();
            row.back() = StampText(++stamp);
            update.Execute(row);
            addHistory.Execute(history);
            addTrigger.Execute(
                {"admin", 3, 2, 0, "2", "2::The export stops", "2025-01-01 12:00:00", StampText(++stamp)});
            storeCounters.Execute({lastIncident, 100, StampText(stamp)});
            database.Connection().Commit();
        }
    }
}

void SaveData(benchmark::State& state, TestDatabase&, int)
{
    const TemporaryDirectory directory;
    for (auto _ : state)
        Require(KESaveData((directory / "all.dmp").c_str(), 0) == 0, "KESaveData");
}

void LoadData(benchmark::State& state, TestDatabase& database, int count)
{
    const TemporaryDirectory directory;
    Require(KESaveData((directory / "all.dmp").c_str(), 0) == 0, "KESaveData");
    TestDatabase empty(database.Kind());
    LogOnTo(empty);
    for (auto _ : state)
        Require(KELoadData((directory / "all.dmp").c_str(), 0) == 0, "KELoadData");
    KELogoff();
    Require(empty.Count("Incident") == count, "KELoadData");
}

void PlainInsert(benchmark::State& state, TestDatabase& database, int)
{
    std::vector<std::pair<std::string, std::vector<odbc::Values>>> tables;
    for (const std::string table :
         {"Contact", "Project", "Project_Versions", "Incident", "Incident_Contacts", "Incident_Incidents"})
        tables.emplace_back(table, ValuesOf(database, "SELECT * FROM " + table));
    tables.emplace_back("Incident_History (" + HistoryColumns + ")",
                        ValuesOf(database, "SELECT " + HistoryColumns + " FROM Incident_History"));

    TestDatabase empty(database.Kind());
    for (auto _ : state) {
        for (const auto& [table, rows] : tables) {
            PlainStatement insert(empty, InsertInto(table, rows.at(0).size()));
            for (const odbc::Values& row : rows)
                insert.Execute(row);
        }
        empty.Connection().Commit();
    }
}

using Work = void (*)(benchmark::State&, TestDatabase&, int count);

/// Registers the work once for each size, and returns a function that gives its name for a size.
auto Register(const char* name, Work work, DatabaseKind kind, int repetitions)
{
    const std::string fullName = std::string(NameOf(kind)) + "." + name;
    const auto run = [=](benchmark::State& state) {
        const int count = static_cast<int>(state.range(0));
        TestDatabase& database = DatabaseWithIncidents(kind, count);
        LogOnTo(database);
        work(state, database, count);
        KELogoff();
    };
    benchmark::RegisterBenchmark(fullName.c_str(), run)
        ->Arg(Few)
        ->Arg(Many)
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->Unit(benchmark::kMillisecond);
    return [=](int count) { return fullName + "/" + std::to_string(count); };
}

} // namespace

int main(int argc, char** argv)
{
    // The heap keeps its pages. Otherwise the large runs alone would pay the kernel for new ones each time,
    // at a price that differs tenfold between machines; the first repetition shows it.
    mallopt(M_TRIM_THRESHOLD, INT32_MAX);
    mallopt(M_MMAP_MAX, 0);

    std::vector<Ratio> ratios;
    for (const DatabaseKind kind : {DatabaseKind::SQLite, DatabaseKind::PostgreSQL}) {
        const auto compare = [&](const std::string& what, auto measured, const char* against, auto baseline,
                                 double atMost) {
            const std::string title = NameOf(kind) + (": " + what);
            ratios.push_back({title + " / " + against, measured(Many), baseline(Many), atMost});
            ratios.push_back({title + ", 100,000 / 10,000", measured(Many), measured(Few), 12});
        };
        const auto read = Register("PlainRead", PlainRead, kind, 5);
        compare("KEFetchIncidents", Register("Fetch", Fetch, kind, 5), "plain read", read, 1.5);
        compare("KEFetchIncidents with a lookup list", Register("FetchWithLookup", FetchWithLookup, kind, 5),
                "plain read", read, 1.5);
        compare("KESaveData", Register("SaveData", SaveData, kind, 3), "plain read", read, 10);
        const auto insert = Register("PlainInsert", PlainInsert, kind, 2);
        compare("KELoadData", Register("LoadData", LoadData, kind, 2), "plain inserts", insert, 5);
        const auto save = Register("PlainSave", PlainSave, kind, 5);
        const auto saveIncident = Register("SaveIncident", SaveIncident, kind, 5);
        compare("KEModifyIncident", saveIncident, "its statements", save, 1.5);
        compare("KEModifyIncident with a new file",
                Register("SaveIncidentWithAFile", SaveIncidentWithAFile<4096>, kind, 3), "without",
                saveIncident, 8);
        compare("KEModifyIncident with a new 1 MB file",
                Register("SaveIncidentWithALargeFile", SaveIncidentWithAFile<1 << 20>, kind, 3), "without",
                saveIncident, 24);
        if (kind == DatabaseKind::SQLite)
            ratios.push_back({"SQLite: a save's looks at the file's names / KEModifyIncident",
                              Register("LookAtTheFile", LookAtTheFile, kind, 5)(Many), saveIncident(Many),
                              0.05});
    }
    return RunAndCompare(argc, argv, ratios);
}
