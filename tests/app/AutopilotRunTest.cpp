// The autopilot plays a mission through the game binary: it reads the briefing away, starts
// the engine, drives to the stand and stops in it; the report says how it ended and on what
// kind of course; what it recorded plays the same run back.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct PlayedRun {
    int exitCode = -1;
    nlohmann::json report;
};

PlayedRun Play(const std::string& args) {
    char tmpl[] = "/tmp/brindor-autopilot-XXXXXX";
    const fs::path dir = mkdtemp(tmpl);
    const std::string cmd = std::string(BRINDOR_EXE) + " --headless " + args + " --report " +
                            (dir / "report.json").string() + " --data-dir " + dir.string() + " > " +
                            (dir / "log").string() + " 2>&1";
    PlayedRun r;
    r.exitCode = WEXITSTATUS(std::system(cmd.c_str()));
    if (std::ifstream in(dir / "report.json"); in) {
        r.report = nlohmann::json::parse(in, nullptr, false);
    }
    fs::remove_all(dir);
    return r;
}

} // namespace

TEST(AutopilotRun, WinsTheStandInMissionAndItsRecordingPlaysTheSameRunBack) {
    char tmpl[] = "/tmp/brindor-autopilot-rec-XXXXXX";
    const fs::path dir = mkdtemp(tmpl);
    const fs::path recording = dir / "run.txt";
    const PlayedRun driven = Play("--level 7 --bus 0 --autopilot --record " + recording.string());
    ASSERT_EQ(driven.exitCode, 0);
    ASSERT_TRUE(driven.report.is_object());
    EXPECT_EQ(driven.report["outcome"], "complete");
    EXPECT_EQ(driven.report["courseKind"], "stand-in");
    EXPECT_EQ(driven.report["autopilot"]["state"], "ended");
    EXPECT_EQ(driven.report["autopilot"]["gaveUp"], "");
    EXPECT_EQ(driven.report["autopilot"]["countdownTotal"], 410);
    EXPECT_GT(driven.report["countdownLeft"].get<double>(), 100);
    EXPECT_EQ(driven.report["health"], 1.0) << "no hits";
    // The run ends a moment after the end screen, not at a fixed frame count.
    EXPECT_LT(driven.report["frames"].get<int>(), 1000);

    // Only the player's inputs went into it: presses by handler and the driving controls.
    std::ifstream in(recording);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("press ContinueButton"), std::string::npos);
    EXPECT_NE(text.find("press IgnitionOnButton"), std::string::npos);
    EXPECT_LT(text.find("press ContinueButton"), text.find("press IgnitionOnButton"));

    const int frames = driven.report["frames"].get<int>();
    const PlayedRun replayed = Play("--level 7 --bus 0 --replay " + recording.string() +
                                    " --frames " + std::to_string(frames));
    ASSERT_TRUE(replayed.report.is_object());
    EXPECT_EQ(replayed.report["outcome"], "complete");
    EXPECT_EQ(replayed.report["busPosition"], driven.report["busPosition"]);
    EXPECT_EQ(replayed.report["countdownLeft"], driven.report["countdownLeft"]);
    EXPECT_EQ(replayed.report["fuel"], driven.report["fuel"]);
    fs::remove_all(dir);
}

TEST(AutopilotRun, TheCommandLineRefusesAnAutopilotThatReplays) {
    const PlayedRun r = Play("--level 1 --autopilot --replay /dev/null");
    EXPECT_EQ(r.exitCode, 2);
}
