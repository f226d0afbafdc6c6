// Plays missions headless with the autopilot, several at once, and prints a table of how each
// went: the course kind, the outcome, the countdown used of its total, hits, fuel, frames, the
// seconds the run took, and whether the countdown is fair for a person (a win with under 25 %
// of it left is too tight, with over 80 % left too loose). With --check it fails unless every
// mission was won and every mission on its own course is fair (the countdowns are fixed, so
// an unfair course must be changed); wins on a stand-in course are listed apart, never as the
// course's own, and their fairness does not count.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One mission's run as Play leaves it. The report stays null when its file could not be opened,
// and Describe then works from fallbacks.
struct Result {
    int mission = 0;
    int exitCode = -1;
    double seconds = 0;
    nlohmann::json report;
};

// Wraps a string in single quotes for the shell. A quote inside closes the quoting, adds an
// escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// Runs the game once through the shell and waits for it, so a worker thread has one mission in
// hand at a time. The folder named after the mission holds its report, log and data, which keeps
// different missions played at once from sharing files.
Result Play(const std::string& binary, const fs::path& dir, int mission) {
    const fs::path own = dir / ("m" + std::to_string(mission));
    fs::create_directories(own);
    const std::string cmd = Quoted(binary) + " --headless --autopilot --level " +
                            std::to_string(mission) + " --report " + Quoted(own / "report.json") +
                            " --data-dir " + Quoted(own.string()) + " > " + Quoted(own / "log") +
                            " 2>&1";
    Result r;
    r.mission = mission;
    const auto start = std::chrono::steady_clock::now();
    r.exitCode = WEXITSTATUS(std::system(cmd.c_str()));
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (std::ifstream in(own / "report.json"); in) {
        // With exceptions off, malformed JSON gives a discarded value. That is not an object, so
        // Get returns its fallbacks as it does for a missing report.
        r.report = nlohmann::json::parse(in, nullptr, false);
    }
    return r;
}

// Gives the fallback when j is not an object, lacks the key or holds null there, as countdownLeft
// does in a report without a General. The key is tested first because indexing a const JSON object
// by a missing key is undefined.
template <class T> T Get(const nlohmann::json& j, const char* key, T fallback) {
    if (j.is_object() && j.contains(key) && !j[key].is_null()) {
        return j[key].get<T>();
    }
    return fallback;
}

struct Row {
    bool won = false;
    bool standIn = false;
    bool fair = false; // won with 25-80 % of the countdown left
    std::string text;
};

Row Describe(const Result& r) {
    const nlohmann::json& j = r.report;
    const nlohmann::json a = j.is_object() && j.contains("autopilot") ? j["autopilot"] : nullptr;
    const std::string kind = Get<std::string>(j, "courseKind", "?");
    const std::string outcome = Get<std::string>(j, "outcome", "no report");
    const double left = Get<double>(j, "countdownLeft", 0);
    const double total = Get<double>(a, "countdownTotal", 0);
    const std::string gaveUp = Get<std::string>(a, "gaveUp", "");
    Row row;
    row.standIn = kind == "stand-in";
    // A complete outcome is not enough for a win: the countdown must have time left and the game
    // must have exited with 0. A missing countdown reads as 0 and so is not a win.
    row.won = outcome == "complete" && left > 0 && r.exitCode == 0;
    std::string shown = outcome == "complete" ? "win" : outcome;
    if (outcome == "fail") {
        shown = "fail: " + Get<std::string>(j, "failReason", "");
    }
    if (!gaveUp.empty()) {
        shown += " (gave up: " + gaveUp + ")";
    }
    if (r.exitCode != 0) {
        shown += " (exit " + std::to_string(r.exitCode) + ")";
    }
    char used[64] = "-";
    std::string fairness = "-";
    // Without a total there is nothing to divide by, and both cells keep their dash. With 300 s in
    // total and 90 s left, 210 s are spent and the cell reads 210 / 300 s (70 %). A countdown
    // below zero counts as fully spent.
    if (total > 0) {
        const double spent = std::max(0.0, total - std::max(0.0, left));
        std::snprintf(used, sizeof used, "%.0f / %.0f s (%.0f %%)", spent, total,
                      100 * spent / total);
        // Only a win is judged. With 90 of 300 s left the share is 0.3, which is fair; the limits
        // 0.25 and 0.8 themselves are fair too.
        if (row.won) {
            const double share = left / total;
            fairness = share < 0.25 ? "too tight" : share > 0.8 ? "too loose" : "fair";
            row.fair = fairness == "fair";
        }
    }
    char line[768];
    // A row longer than the buffer, say from a long fail reason, is cut short rather than written
    // past its end.
    std::snprintf(line, sizeof line, "| %2d | %s | %s | %s | %d | %.1f %% | %d | %.1f | %s |",
                  r.mission, kind.c_str(), shown.c_str(), used, Get<int>(a, "hits", 0),
                  100 * Get<double>(a, "fuelUsed", 0), Get<int>(j, "frames", 0), r.seconds,
                  fairness.c_str());
    row.text = line;
    return row;
}

} // namespace

int main(int argc, char** argv) {
    std::string binary;
    // hardware_concurrency may give 0 when the number is unknown, so at least two run by default.
    int jobs = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    bool check = false;
    std::vector<int> missions;
    // atoi gives 0 for text that does not start with a number, so an unknown option, or --binary
    // with no value after it, ends at the usage message.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--binary" && i + 1 < argc) {
            binary = argv[++i];
        } else if (a == "--jobs" && i + 1 < argc) {
            jobs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--check") {
            check = true;
        } else if (const int m = std::atoi(a.c_str()); m >= 1 && m <= 50) {
            missions.push_back(m);
        } else {
            std::fprintf(stderr, "Usage: brindor_missions --binary BRINDOR [--jobs N] [--check] "
                                 "[mission ...]\n");
            return 2;
        }
    }
    if (binary.empty()) {
        std::fprintf(stderr, "--binary names the game to run (build/release/src/app/brindor).\n");
        return 2;
    }
    if (missions.empty()) {
        for (int m = 1; m <= 50; ++m) {
            missions.push_back(m);
        }
    }
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char tmpl[] = "/tmp/brindor-missions-XXXXXX";
    const fs::path dir = mkdtemp(tmpl);
    // Sized before the threads start and not resized while they run, so workers can fill different
    // elements without a lock. The table keeps the order of the missions whichever ends first.
    std::vector<Result> results(missions.size());
    std::atomic<std::size_t> next{0};
    std::mutex print;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int w = 0; w < jobs; ++w) {
        workers.emplace_back([&] {
            // The atomic step hands each index to one worker; a worker that draws an index past
            // the end stops.
            for (std::size_t i; (i = next++) < missions.size();) {
                results[i] = Play(binary, dir, missions[i]);
                // Taken after Play, so the lock covers only the progress line and does not hold up
                // other runs.
                std::lock_guard lock(print);
                std::fprintf(stderr, "mission %d played (%.1f s)\n", missions[i],
                             results[i].seconds);
            }
        });
    }
    for (std::thread& t : workers) {
        t.join();
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("| Mission | Course | Outcome | Countdown used | Hits | Fuel used | Frames | "
                "Seconds | Fairness |\n|---|---|---|---|---|---|---|---|---|\n");
    int realWins = 0, standInWins = 0, lost = 0;
    std::vector<int> lostMissions, unfairMissions;
    for (const Result& r : results) {
        const Row row = Describe(r);
        std::printf("%s\n", row.text.c_str());
        if (!row.won) {
            ++lost;
            lostMissions.push_back(r.mission);
        } else if (row.standIn) {
            ++standInWins;
        } else {
            // Only wins on a mission's own course can reach the unfair list.
            ++realWins;
            if (!row.fair) {
                unfairMissions.push_back(r.mission);
            }
        }
    }
    const int unfair = static_cast<int>(unfairMissions.size());
    std::printf("\n%d won on their own courses (%d of them with an unfair countdown), %d won on a "
                "stand-in course (not counted as the course's win), %d not won. %zu missions in "
                "%.1f s with %d at a time.\n",
                realWins, unfair, standInWins, lost, missions.size(), wall, jobs);
    auto list = [](const std::vector<int>& ms) {
        std::string s;
        for (int m : ms) {
            s += (s.empty() ? "" : ", ") + std::to_string(m);
        }
        return s;
    };
    if (!lostMissions.empty()) {
        std::printf("Not won: mission%s %s.\n", lostMissions.size() > 1 ? "s" : "",
                    list(lostMissions).c_str());
    }
    if (!unfairMissions.empty()) {
        std::printf("Unfair countdown on its own course (won with under 25 %% or over 80 %% of "
                    "it left; the course must change): mission%s %s.\n",
                    unfairMissions.size() > 1 ? "s" : "", list(unfairMissions).c_str());
    }
    std::error_code ignored;
    // The folder is kept when a mission was not won, as its log and report help to tell why; an
    // unfair win alone does not keep it. A failed removal does not change the exit code.
    if (lost == 0) {
        fs::remove_all(dir, ignored);
    } else {
        std::printf("Reports and logs: %s\n", dir.c_str());
    }
    // Losses and unfair countdowns give 1 only under --check; wrong usage has already returned 2.
    return check && (lost > 0 || unfair > 0) ? 1 : 0;
}
