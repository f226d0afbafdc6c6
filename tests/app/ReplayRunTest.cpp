// Whole missions played from recorded input through the game binary, read back from its
// report: the same file gives the same run, a win pays, a fall into the water fails, a wreck
// is repaired for cash or loses the mission.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct ReplayResult {
    int exitCode = -1;
    nlohmann::json report;
};

ReplayResult Replay(const std::string& recording, int frames, int level = 1, int bus = 0) {
    char tmpl[] = "/tmp/brindor-replay-XXXXXX";
    const fs::path dir = mkdtemp(tmpl);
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

} // namespace

TEST(ReplayRun, StoppingAtTheStandWinsAndPaysTheReward) {
    const ReplayResult r = Replay("mission1_stand.txt", 400);
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_TRUE(r.report.is_object());
    EXPECT_EQ(r.report["outcome"], "complete");
    EXPECT_EQ(r.report["cash"], 1000 + 500) << "starting cash plus mission 1's reward";
    EXPECT_LT(r.report["countdownLeft"].get<double>(), 150.0) << "the countdown ran";
    EXPECT_EQ(r.report["frames"], 400);
}

TEST(ReplayRun, TheSameRecordingGivesTheSameRun) {
    const ReplayResult a = Replay("mission1_stand.txt", 300);
    const ReplayResult b = Replay("mission1_stand.txt", 300);
    ASSERT_TRUE(a.report.is_object() && b.report.is_object());
    EXPECT_EQ(a.report["busPosition"], b.report["busPosition"]);
    EXPECT_EQ(a.report["countdownLeft"], b.report["countdownLeft"]);
    EXPECT_EQ(a.report["fuel"], b.report["fuel"]);
    const ReplayResult start = Replay("mission1_stand.txt", 20); // before the engine starts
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
