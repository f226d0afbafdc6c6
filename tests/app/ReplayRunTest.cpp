// Whole missions played from recorded input through the game binary, read back from its
// report: the same file gives the same run, a win pays, a fall into the water fails, a wreck
// is repaired for cash or loses the mission.
#include "platform/store/ProgressStore.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct ReplayResult {
    int exitCode = -1;
    nlohmann::json report;
};

// What is saved before the run, written to the run's data folder.
using Saved = std::function<void(engine::ProgressStore&)>;

ReplayResult Replay(const std::string& recording, int frames, int level = 1, int bus = 0,
                    const Saved& saved = {}) {
    char tmpl[] = "/tmp/brindor-replay-XXXXXX";
    const fs::path dir = mkdtemp(tmpl);
    if (saved) {
        engine::ProgressStore store(dir / "progress.db");
        saved(store);
    }
    const fs::path report = dir / "report.json";
    const std::string cmd =
        std::string(BRINDOR_EXE) + " --headless --level " + std::to_string(level) + " --bus " +
        std::to_string(bus) + " --replay " + std::string(REPLAYS) + "/" + recording + " --frames " +
        std::to_string(frames) + " --report " + report.string() + " --data-dir " + dir.string() +
        " > " + (dir / "log").string() + " 2>&1";
    ReplayResult r;
    r.exitCode = WEXITSTATUS(std::system(cmd.c_str()));
    std::ifstream in(report);
    if (in) {
        r.report = nlohmann::json::parse(in, nullptr, false);
    }
    fs::remove_all(dir);
    return r;
}

// The same place on the ground, within a centimetre (the springs settle under it).
bool SamePlace(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == 3 && b.size() == 3 && std::abs(a[0] - b[0]) < 0.01 &&
           std::abs(a[2] - b[2]) < 0.01;
}

} // namespace

TEST(ReplayRun, StoppingAtTheStandWinsAndPaysTheReward) {
    const ReplayResult r = Replay("mission1_course.txt", 1800);
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_TRUE(r.report.is_object());
    EXPECT_EQ(r.report["courseKind"], "course") << "the mission's own course, not a stand-in";
    EXPECT_EQ(r.report["outcome"], "complete");
    EXPECT_EQ(r.report["cash"], 1000 + 500) << "starting cash plus mission 1's reward";
    EXPECT_LT(r.report["countdownLeft"].get<double>(), 150.0) << "the countdown ran";
    EXPECT_EQ(r.report["frames"], 1800);
}

TEST(ReplayRun, TheSameRecordingGivesTheSameRun) {
    const ReplayResult a = Replay("mission1_course.txt", 300);
    const ReplayResult b = Replay("mission1_course.txt", 300);
    ASSERT_TRUE(a.report.is_object() && b.report.is_object());
    EXPECT_EQ(a.report["busPosition"], b.report["busPosition"]);
    EXPECT_EQ(a.report["countdownLeft"], b.report["countdownLeft"]);
    EXPECT_EQ(a.report["fuel"], b.report["fuel"]);
    const ReplayResult start = Replay("mission1_course.txt", 20); // before the engine starts
    ASSERT_TRUE(start.report.is_object());
    EXPECT_NE(a.report["busPosition"], start.report["busPosition"]) << "the bus moved";
}

TEST(ReplayRun, DrivingOffTheQuayIntoTheWaterFails) {
    const ReplayResult r = Replay("mission4_water.txt", 700, 4, 5);
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.report["outcome"], "fail");
    EXPECT_EQ(r.report["failReason"], "You fell Into Water!");
    EXPECT_EQ(r.report["cash"], 1000) << "a lost mission pays nothing";
}

// Mission 8 wrecks the bus on its first hit: the countdown holds while the panel is up, a
// repair costs 1000 coins and gives the bus back whole, declining it loses the mission.
TEST(ReplayRun, AWreckIsRepairedForCashOrLosesTheMission) {
    struct Case {
        const char* recording;
        int frames;
        const char* outcome;
        const char* reason;
        int cash;
        double health;
    };
    const Case cases[] = {
        {"mission8_wreck.txt", 200, "none", "", 1000, 0.0},
        {"mission8_repair.txt", 200, "none", "", 0, 0.0}, // in the workshop
        {"mission8_repair.txt", 340, "none", "", 0, 1.0}, // back on the road
        {"mission8_give_up.txt", 340, "fail", "Your Bus is Severely Damaged!", 1000, 0.0},
    };
    double heldAt = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.recording << ", " << c.frames << " frames");
        const ReplayResult r = Replay(c.recording, c.frames, 8, 0);
        ASSERT_EQ(r.exitCode, 0);
        ASSERT_TRUE(r.report.is_object());
        EXPECT_EQ(r.report["outcome"], c.outcome);
        EXPECT_EQ(r.report["failReason"], c.reason);
        EXPECT_EQ(r.report["cash"], c.cash);
        EXPECT_NEAR(r.report["health"].get<double>(), c.health, 1e-6);
        const double left = r.report["countdownLeft"].get<double>();
        if (c.health == 0.0) {
            if (heldAt < 0) {
                heldAt = left;
            }
            EXPECT_EQ(left, heldAt) << "the countdown holds from the wreck on";
        } else {
            EXPECT_LT(left, heldAt) << "it runs again after the repair";
        }
    }
}

// The bus is driven only through the driving controls: not under the briefing, not before
// the engine starts or after it is switched off, not under the refuel or damage panel,
// whatever the recording's throttle says.
TEST(ReplayRun, TheBusMovesOnlyWhileTheDrivingControlsAreOn) {
    struct Case {
        const char* recording;
        int level, bus;
        int early, late; // two lengths of run: the bus stands at the same place after both
        const char* why;
    };
    const Case cases[] = {
        {"mission1_throttle_without_engine.txt", 1, 0, 30, 120, "under the briefing, no engine"},
        {"mission1_engine_switched_off.txt", 1, 0, 500, 600, "rolled to rest, engine off"},
        {"mission1_under_refuel_panel.txt", 1, 0, 20, 150, "under the refuel panel"},
        {"mission8_wreck_throttle.txt", 8, 0, 140, 250, "under the damage panel"},
    };
    std::vector<double> start, offAt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recording);
        const ReplayResult a = Replay(c.recording, c.early, c.level, c.bus);
        const ReplayResult b = Replay(c.recording, c.late, c.level, c.bus);
        ASSERT_TRUE(a.report.is_object() && b.report.is_object());
        const auto pa = a.report["busPosition"].get<std::vector<double>>();
        const auto pb = b.report["busPosition"].get<std::vector<double>>();
        EXPECT_TRUE(SamePlace(pa, pb)) << c.why;
        EXPECT_EQ(b.report["outcome"], "none");
        EXPECT_EQ(b.report["missedPresses"], 0);
        if (start.empty()) {
            // Without the engine the bus stays at its start and the countdown never runs.
            start = pa;
            EXPECT_EQ(b.report["countdownLeft"], 150.0);
        } else if (offAt.empty()) {
            offAt = pb;
            EXPECT_LT(b.report["countdownLeft"].get<double>(), 140.0) << "it runs on";
        }
    }
    // Switched off, the bus had moved off up the depot's lane and rolled to rest in it.
    ASSERT_FALSE(start.empty() || offAt.empty());
    const double moved = std::abs(offAt[2] - start[2]);
    EXPECT_GT(moved, 10.0);
    EXPECT_LT(moved, 50.0);
}

// Missions 1-5 start with a full tank whatever the saved fuel, an empty tank included: the
// refuel panel does not open, and the mission can be won.
TEST(ReplayRun, TheFirstMissionsStartFullFromAnEmptySavedTank) {
    const Saved emptyTank = [](engine::ProgressStore& s) { s.SetFloat("FUEL", 0); };
    for (int mission = 1; mission <= 5; ++mission) {
        SCOPED_TRACE(mission);
        const ReplayResult r = Replay("mission1_throttle_without_engine.txt", 60, mission,
                                      mission == 4 ? 5 : 0, emptyTank);
        ASSERT_TRUE(r.report.is_object());
        EXPECT_EQ(r.report["fuel"], 1.0);
        EXPECT_EQ(r.report["outcome"], "none");
        EXPECT_NE(r.report["countdownText"], "") << "the briefing was continued from";
    }
    const ReplayResult r = Replay("mission1_course.txt", 1800, 1, 0, emptyTank);
    ASSERT_TRUE(r.report.is_object());
    EXPECT_EQ(r.report["outcome"], "complete");
    EXPECT_EQ(r.report["failReason"], "");
    EXPECT_EQ(r.report["cash"], 1000 + 500);
    EXPECT_GT(r.report["fuel"].get<double>(), 0.9) << "a full tank less the course's drive";
}

// A mission lost while the refuel panel is up (the bus coasts off the quay under it) has one
// end screen: the panel's buttons pressed after that buy nothing, bring no driving back and
// do not start the countdown again.
TEST(ReplayRun, APanelUpWhenTheMissionEndsCannotChargeOrStartAnotherEnd) {
    const ReplayResult ended = Replay("mission4_water_under_refuel_panel.txt", 515, 4, 5);
    const ReplayResult r = Replay("mission4_water_under_refuel_panel.txt", 600, 4, 5);
    ASSERT_TRUE(ended.report.is_object() && r.report.is_object());
    EXPECT_EQ(ended.report["outcome"], "fail");
    EXPECT_EQ(r.report["outcome"], "fail");
    EXPECT_EQ(r.report["failReason"], "You fell Into Water!");
    EXPECT_EQ(r.report["cash"], 1000) << "no refuel bought under the end screen";
    EXPECT_EQ(r.report["countdownLeft"], ended.report["countdownLeft"]);
    EXPECT_TRUE(SamePlace(r.report["busPosition"].get<std::vector<double>>(),
                          ended.report["busPosition"].get<std::vector<double>>()));
}

// Presses of buttons that are not on screen (under the briefing, on a panel that is not
// shown, or no such button at all) do nothing and are counted.
TEST(ReplayRun, APressOnAHiddenButtonIsCountedAndChangesNothing) {
    const ReplayResult r = Replay("mission1_hidden_buttons.txt", 100);
    const ReplayResult still = Replay("mission1_throttle_without_engine.txt", 30);
    ASSERT_TRUE(r.report.is_object() && still.report.is_object());
    EXPECT_EQ(r.report["missedPresses"], 4);
    EXPECT_EQ(r.report["cash"], 1000);
    EXPECT_EQ(r.report["countdownLeft"], 150.0) << "the engine did not start";
    EXPECT_TRUE(SamePlace(r.report["busPosition"].get<std::vector<double>>(),
                          still.report["busPosition"].get<std::vector<double>>()));
    EXPECT_EQ(r.report["outcome"], "none");
}

// After Continue and before the engine starts the countdown label shows the mission's time.
TEST(ReplayRun, TheCountdownShowsTheMissionsTimeBeforeTheEngineStarts) {
    const ReplayResult r = Replay("mission1_throttle_without_engine.txt", 60);
    ASSERT_TRUE(r.report.is_object());
    EXPECT_EQ(r.report["countdownText"], "02 : 30");
}
