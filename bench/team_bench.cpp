// Several programs at once on one SQLite data source, each a process of its own as on a team's desktops:
// writers filing incidents one by one, readers fetching every incident, a dump loop and modifiers. The
// program runs itself again for each of them, with its role in --role=.
//
// team_bench [--seconds=N]   how long each team works; 20 at first.
#include "bench/support/database/sampledatabase.h"
#include "engine/datasource/odbcini.h"
#include "engine/kordata.h"
#include "records/logoninfo.h"
#include "records/records.h"
#include "tests/support/childprocess.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock; ///< The same for every process, so that a team starts together.
using Seconds = std::chrono::duration<double>;

constexpr int PaceIncidents = 20'000;
constexpr int TeamIncidents = 100'000;
constexpr int PatientTimeout = 60'000; ///< Milliseconds, as a new data source has it.
constexpr int ShortTimeout = 1'000;
constexpr int Saves = 300;
/// Time for every member to start and log on before the team's clock starts.
constexpr auto LogonTime = std::chrono::seconds(3);

enum class Role { Writer, Reader, Dumper, Modifier, Saver };

constexpr std::pair<Role, const char*> RoleNames[] = {{Role::Writer, "writer"},
                                                      {Role::Reader, "reader"},
                                                      {Role::Dumper, "dumper"},
                                                      {Role::Modifier, "modifier"},
                                                      {Role::Saver, "saver"}};

const char* NameOf(Role role)
{
    return std::ranges::find(RoleNames, role, &std::pair<Role, const char*>::first)->second;
}

/// The `--key=value` arguments.
using Options = std::map<std::string, std::string>;

Options Parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const std::size_t equals = argument.find('=');
        if (!argument.starts_with("--") || equals == argument.npos)
            throw std::runtime_error("Unknown argument " + argument + "; try --seconds=20");
        options[argument.substr(2, equals - 2)] = argument.substr(equals + 1);
    }
    return options;
}

int Number(const Options& options, const std::string& key, int otherwise)
{
    const auto found = options.find(key);
    return found == options.end() ? otherwise : std::stoi(found->second);
}

// ---- What a member of a team does ----

/// A result that is no engine's: the member ended without telling what it did.
constexpr int NoReport = 1'000'000;

/// What one process did, as it reports it in a file of "key value" lines.
struct Tally {
    int done = 0;
    std::map<int, int> failures;         ///< By result code.
    std::map<int, std::string> messages; ///< The engine's words at the first failure of each code.
    double longest = 0;                  ///< Seconds, of one call.
    double median = 0;

    void Write(const fs::path& file) const
    {
        std::ofstream out(file);
        out << "done " << done << "\nlongest " << longest << "\nmedian " << median << '\n';
        for (const auto& [code, count] : failures)
            out << "failed " << code << ' ' << count << ' ' << messages.at(code) << '\n';
    }

    static Tally Read(const fs::path& file)
    {
        Tally tally;
        std::ifstream in(file);
        for (std::string key; in >> key;) {
            if (key == "done")
                in >> tally.done;
            else if (key == "longest")
                in >> tally.longest;
            else if (key == "median")
                in >> tally.median;
            else if (int code = 0, count = 0; key == "failed" && in >> code >> count) {
                tally.failures[code] = count;
                std::getline(in >> std::ws, tally.messages[code]);
            }
        }
        return tally;
    }
};

/// The last thing the engine said, which explains the failure that follows it.
std::string lastMessage;

int RememberMessage(KEErrorInfo* error)
{
    lastMessage = error->SqlState + " " + error->Message;
    std::ranges::replace(lastMessage, '\n', ' ');
    return 0;
}

/// Makes the call until the deadline, or `count` times, and counts what it did.
template <class Call>
Tally Repeat(Clock::time_point deadline, int count, Call&& call)
{
    Tally tally;
    std::vector<double> seconds;
    while (int(seconds.size()) < count && Clock::now() < deadline) {
        lastMessage.clear();
        const auto start = std::chrono::steady_clock::now();
        const int result = call();
        seconds.push_back(Seconds(std::chrono::steady_clock::now() - start).count());
        if (result == KEResult::Ok)
            ++tally.done;
        else if (tally.failures[result]++ == 0)
            tally.messages[result] = lastMessage.empty() ? "(no message)" : lastMessage;
    }
    if (!seconds.empty()) {
        tally.longest = std::ranges::max(seconds);
        std::ranges::nth_element(seconds, seconds.begin() + seconds.size() / 2);
        tally.median = seconds[seconds.size() / 2];
    }
    return tally;
}

/// An incident as a user files it from the desktop: with its history, one at a time.
int FileIncident(int member, int number)
{
    KSIncident incident;
    incident.ProjectName = "/Product" + std::to_string(member % 10) + "/Part" + std::to_string(number % 10);
    incident.VersionName = "v1.0";
    incident.Status = "Open";
    incident.Category = "Defect";
    incident.Priority = "Medium";
    incident.Severity = "Minor";
    incident.Subject = "Saving a query stops at record " + std::to_string(number);
    incident.Description = "Open the query window, run a query of every open incident and choose Save. The "
                           "progress bar stops and the file ends in the middle of a record.";
    incident.RequestID = "user" + std::to_string(member);
    incident.ProjectedTime = 2;
    return KEInsertIncident(&incident, KEFlag::Row | KEIncidentSet::History);
}

/// A change of a random incident, with its history, from a fresh copy of it as a user would see it.
int ModifyIncident(std::mt19937& random, int incidents)
{
    KSIncident incident;
    incident.IncidentID = std::uniform_int_distribution(1, incidents)(random);
    if (const int result = KEFetchIncident(&incident, nullptr, nullptr, KEFlag::Row | KEFlag::Refresh))
        return result;
    incident.ActualTime = incident.ActualTime == NullInt ? 1 : incident.ActualTime + 1;
    return KEModifyIncident(&incident, nullptr, KEFlag::Row | KEIncidentSet::History);
}

/// What a member does in its role until the deadline; a saver makes its saves however long they take.
Tally Perform(Role role, const Options& options, Clock::time_point deadline)
{
    const int member = Number(options, "member", 0);
    const int always = std::numeric_limits<int>::max();
    switch (role) {
    case Role::Writer:
        return Repeat(deadline, always, [&, number = 0]() mutable { return FileIncident(member, ++number); });
    case Role::Reader: {
        KSIncidentList incidents;
        return Repeat(deadline, always, [&] {
            return KEFetchIncidents(&incidents, nullptr, nullptr, KEFlag::Row | KEFlag::Refresh);
        });
    }
    case Role::Dumper: {
        const TemporaryDirectory directory;
        const std::string file = (directory / "all.dmp").string();
        return Repeat(deadline, always, [&] { return KESaveData(file.c_str(), 0); });
    }
    case Role::Modifier: {
        std::mt19937 random(member);
        const int incidents = Number(options, "incidents", 1);
        return Repeat(deadline, always, [&] { return ModifyIncident(random, incidents); });
    }
    case Role::Saver: {
        // As engine_bench's SaveIncident: one incident, fetched once and saved over and over.
        KSIncident incident;
        incident.IncidentID = 1;
        const int fetched = KEFetchIncident(&incident, nullptr, nullptr, KEFlag::Row | KEFlag::Refresh);
        incident.ActualTime = 0;
        return Repeat(Clock::time_point::max(), Number(options, "saves", 0), [&] {
            ++incident.ActualTime;
            return fetched ? fetched
                           : KEModifyIncident(&incident, nullptr, KEFlag::Row | KEIncidentSet::History);
        });
    }
    }
    return {};
}

/// The body of a member's process: logs on as kordesk does, waits for the team's start, works, reports.
int Work(const Options& options)
{
    const auto role = std::ranges::find(RoleNames, options.at("role"), &std::pair<Role, const char*>::second);
    if (role == std::end(RoleNames))
        throw std::runtime_error("Unknown role " + options.at("role"));
    const auto start = Clock::time_point(std::chrono::milliseconds(std::stoll(options.at("start"))));

    KESetMessageHandler(RememberMessage);
    KSLogonBlock logon(options.at("data-source"), TestDatabase::Administrator, TestDatabase::Password,
                       LogonFlag::KeepSession);
    Tally tally;
    if (const int result = KELogon(&logon)) {
        tally.failures[result] = 1;
        tally.messages[result] = "KELogon: " + lastMessage;
    } else {
        std::this_thread::sleep_until(start);
        tally = Perform(role->first, options, start + std::chrono::seconds(Number(options, "seconds", 0)));
        KELogoff();
    }
    tally.Write(options.at("report"));
    return 0;
}

// ---- The benchmark ----

std::string LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return "load average " + one + ", " + five + ", " + fifteen;
}

/// A copy of a sample database as a data source of its own, registered with the timeout given.
class DataSourceCopy {
public:
    DataSourceCopy(TestDatabase& sample, int timeout) : m_name("Team" + std::to_string(++s_count))
    {
        // A connection would keep pages of the sample in its write-ahead log, which the copy would miss.
        sample.Disconnect();
        const fs::path log = sample.File().string() + "-wal";
        if (fs::exists(log) && fs::file_size(log) > 0)
            throw std::runtime_error("The sample database still has a write-ahead log");
        fs::copy_file(sample.File(), m_directory / "korvane.db");
        datasource::Attributes attributes = datasource::SqliteAttributes(m_directory / "korvane.db");
        for (auto& [key, value] : attributes) {
            if (key == "Timeout")
                value = std::to_string(timeout);
        }
        datasource::Register(m_name, attributes);
    }

    const std::string& Name() const { return m_name; }

private:
    static inline int s_count = 0;
    TemporaryDirectory m_directory;
    std::string m_name;
};

struct Member {
    Role role;
    Tally tally;
};

/// What every member of a team is given.
struct Job {
    std::string dataSource;
    int incidents;                   ///< In the data source at the start.
    int seconds = 0;                 ///< How long the team works.
    int saves = Saves;               ///< What a saver does, however long it takes.
    std::vector<std::string> prefix; ///< The program that runs each member, if any.
};

/// Starts one process for each role, lets them work together and collects their tallies.
std::vector<Member> RunTeam(const Job& job, const std::vector<Role>& roles)
{
    const std::string program = fs::read_symlink("/proc/self/exe");
    const TemporaryDirectory reports;
    const auto start = std::chrono::floor<std::chrono::milliseconds>(Clock::now() + LogonTime);
    std::vector<std::unique_ptr<ChildProcess>> children;
    for (std::size_t member = 0; member < roles.size(); ++member) {
        std::vector<std::string> arguments = job.prefix;
        for (const std::string& argument :
             {program, "--role=" + std::string(NameOf(roles[member])), "--member=" + std::to_string(member),
              "--data-source=" + job.dataSource, "--incidents=" + std::to_string(job.incidents),
              "--start=" + std::to_string(start.time_since_epoch().count()),
              "--seconds=" + std::to_string(job.seconds), "--saves=" + std::to_string(job.saves),
              "--report=" + (reports / std::to_string(member)).string()})
            arguments.push_back(argument);
        children.push_back(std::make_unique<ChildProcess>(arguments));
    }
    std::this_thread::sleep_until(start + std::chrono::seconds(job.seconds));

    std::vector<Member> team;
    for (std::size_t member = 0; member < roles.size(); ++member) {
        Member& done = team.emplace_back(roles[member]);
        const fs::path report = reports / std::to_string(member);
        std::string trouble;
        try {
            if (const int status = children[member]->Wait())
                trouble = "ended with " + std::to_string(status);
        } catch (const std::runtime_error& error) {
            trouble = error.what();
        }
        if (trouble.empty() && fs::exists(report)) {
            done.tally = Tally::Read(report);
            continue;
        }
        std::string output = children[member]->Output();
        std::ranges::replace(output, '\n', ' ');
        done.tally.failures[NoReport] = 1;
        done.tally.messages[NoReport] = trouble + ": " + output;
    }
    return team;
}

/// What a team did together.
struct Outcome {
    std::map<Role, int> done;
    int failed = 0;
    double longestInsert = 0;
    std::vector<std::string> failures; ///< One line for each member and result code.

    explicit Outcome(const std::vector<Member>& team)
    {
        for (std::size_t member = 0; member < team.size(); ++member) {
            const auto& [role, tally] = team[member];
            done[role] += tally.done;
            if (role == Role::Writer)
                longestInsert = std::max(longestInsert, tally.longest);
            for (const auto& [code, count] : tally.failures) {
                failed += count;
                failures.push_back(std::string(NameOf(role)) + " " + std::to_string(member) + ": " +
                                   (code == NoReport ? "no report" : "result " + std::to_string(code)) +
                                   " x" + std::to_string(count) + ", " + tally.messages.at(code));
            }
        }
    }
};

struct Team {
    const char* title;
    std::vector<Role> roles;
};

const Team Teams[] = {
    {"4 writers", {Role::Writer, Role::Writer, Role::Writer, Role::Writer}},
    {"2 writers, 2 readers", {Role::Writer, Role::Writer, Role::Reader, Role::Reader}},
    {"2 writers, a dump loop, 1 reader", {Role::Writer, Role::Writer, Role::Dumper, Role::Reader}},
    {"4 writers, 2 modifiers, a reader, a dump",
     {Role::Writer, Role::Writer, Role::Writer, Role::Writer, Role::Modifier, Role::Modifier, Role::Reader,
      Role::Dumper}},
};

void PrintFailures(const Outcome& outcome)
{
    for (const std::string& line : outcome.failures)
        std::printf("    %s\n", line.c_str());
}

/// Every team on its own copy of the 100,000 incidents, as a table.
void RunTeams(TestDatabase& sample, int timeout, int seconds)
{
    std::printf("\nTeams on %d incidents, %d s each, Timeout = %d; %s\n", TeamIncidents, seconds, timeout,
                LoadAverage().c_str());
    std::printf("| team | inserts | modifies | fetches | dumps | failed calls | longest insert |\n"
                "|---|---:|---:|---:|---:|---:|---:|\n");
    std::vector<std::pair<const char*, Outcome>> outcomes;
    for (const Team& team : Teams) {
        const DataSourceCopy copy(sample, timeout);
        const Outcome outcome(RunTeam({copy.Name(), TeamIncidents, seconds}, team.roles));
        std::printf("| %s | %d | %d | %d | %d | %d | %.3f s |\n", team.title, outcome.done.at(Role::Writer),
                    outcome.done.contains(Role::Modifier) ? outcome.done.at(Role::Modifier) : 0,
                    outcome.done.contains(Role::Reader) ? outcome.done.at(Role::Reader) : 0,
                    outcome.done.contains(Role::Dumper) ? outcome.done.at(Role::Dumper) : 0, outcome.failed,
                    outcome.longestInsert);
        std::fflush(stdout);
        outcomes.emplace_back(team.title, outcome);
    }
    for (const auto& [title, outcome] : outcomes) {
        if (!outcome.failures.empty()) {
            std::printf("  Failures of %s:\n", title);
            PrintFailures(outcome);
        }
    }
    std::printf("  At the end: %s\n", LoadAverage().c_str());
}

void PrintRatio(const std::string& title, double value, const char* bound, double target, bool met)
{
    std::printf("ratio: %-72s %8.3f  %s %-5.3g %s\n", title.c_str(), value, bound, target,
                met ? "ok" : "MISSED");
}

/// A writer alone, then beside two readers, each on a fresh copy of the 20,000 incidents.
void RunPaceTest(TestDatabase& sample, int seconds)
{
    std::printf("\nPace of one writer on %d incidents, %d s each; %s\n", PaceIncidents, seconds,
                LoadAverage().c_str());
    const auto run = [&](const char* title, const std::vector<Role>& roles) {
        const DataSourceCopy copy(sample, PatientTimeout);
        const Outcome outcome(RunTeam({copy.Name(), PaceIncidents, seconds}, roles));
        std::printf("  %-20s %6d inserts, %d fetches, %d failed calls, longest insert %.3f s\n", title,
                    outcome.done.at(Role::Writer),
                    outcome.done.contains(Role::Reader) ? outcome.done.at(Role::Reader) : 0, outcome.failed,
                    outcome.longestInsert);
        PrintFailures(outcome);
        std::fflush(stdout);
        return outcome;
    };
    const Outcome alone = run("alone", {Role::Writer});
    const Outcome beside = run("beside two readers", {Role::Writer, Role::Reader, Role::Reader});

    const double pace = double(beside.done.at(Role::Writer)) / std::max(alone.done.at(Role::Writer), 1);
    PrintRatio("SQLite: inserts beside two readers / alone", pace, "at least", 1.0 / 3, pace >= 1.0 / 3);
    const int failed = alone.failed + beside.failed;
    PrintRatio("SQLite: failed calls of the pace test", failed, "at most", 0, failed == 0);
    const double longest = std::max(alone.longestInsert, beside.longestInsert);
    PrintRatio("SQLite: longest insert of the pace test, seconds", longest, "under", 2, longest < 2);
}

constexpr const char* SyncCalls[] = {"fdatasync", "fsync"};

/// The calls of each of SyncCalls that strace counted in its summary.
std::map<std::string, int> SyncsIn(const fs::path& summary)
{
    std::map<std::string, int> syncs;
    std::ifstream file(summary);
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        const std::vector<std::string> columns{std::istream_iterator<std::string>(words), {}};
        constexpr std::size_t Calls = 3;
        if (columns.size() > Calls + 1 && std::ranges::count(SyncCalls, columns.back()) > 0)
            syncs[columns.back()] = std::stoi(columns[Calls]);
    }
    return syncs;
}

/// One incident saved over and over, alone: the median save, and the syncs of a save, from the difference
/// between a saver's process that saves and one that only logs on.
void RunSaveTest(TestDatabase& sample)
{
    std::printf("\nOne saved incident, KEModifyIncident with history, %d saves on %d incidents; %s\n", Saves,
                PaceIncidents, LoadAverage().c_str());
    const auto save = [&](int saves, const std::vector<std::string>& prefix) {
        const DataSourceCopy copy(sample, PatientTimeout);
        std::vector<Member> team = RunTeam({copy.Name(), PaceIncidents, 0, saves, prefix}, {Role::Saver});
        const Tally& tally = team.front().tally;
        if (const Outcome outcome(team); outcome.failed > 0 || tally.done != saves)
            throw std::runtime_error(outcome.failures.empty() ? "Saves are missing"
                                                              : outcome.failures.front());
        return tally;
    };
    const Tally alone = save(Saves, {});
    std::printf("  median save %.3f ms, longest %.3f ms\n", alone.median * 1000, alone.longest * 1000);

    const TemporaryDirectory directory;
    std::map<std::string, int> syncs[2];
    for (const int saving : {0, 1}) {
        const fs::path summary = directory / std::to_string(saving);
        try {
            save(saving * Saves,
                 {"strace", "-f", "-c", "-o", summary.string(), "-e", "trace=fsync,fdatasync"});
        } catch (const std::exception& error) {
            std::printf("  syncs not measured: %s\n", error.what());
            return;
        }
        syncs[saving] = SyncsIn(summary);
    }
    for (const char* call : SyncCalls) {
        std::printf(
            "  %s per save %.2f (%d in a process that logs on and saves %d times, %d in one that only "
            "logs on)\n",
            call, double(syncs[1][call] - syncs[0][call]) / Saves, syncs[1][call], Saves, syncs[0][call]);
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = Parse(argc, argv);
        if (options.contains("role"))
            return Work(options);
        const int seconds = Number(options, "seconds", 20);
        TestDatabase& pace = DatabaseWithIncidents(DatabaseKind::SQLite, PaceIncidents);
        RunPaceTest(pace, seconds);
        RunSaveTest(pace);
        TestDatabase& team = DatabaseWithIncidents(DatabaseKind::SQLite, TeamIncidents);
        RunTeams(team, PatientTimeout, seconds);
        RunTeams(team, ShortTimeout, seconds);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
