// A player's first session through the game binary, from a fresh data folder and recorded
// input that presses only what is on screen: the splash, the main menu, the garage, the level
// selection, mission 1 won on its course, and back through the main-menu button to the level
// selection with mission 1 marked done. No adverts come (fill rate 0), as for a player offline.
#include "platform/store/ProgressStore.h"
#include "state/Keys.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace fs = std::filesystem;
namespace keys = brindor::keys;

TEST(FrontEndRun, AFreshInstallPlaysMissionOneFromTheMenuAndComesBackToTheLevelSelection) {
    char tmpl[] = "/tmp/brindor-frontend-XXXXXX";
    const fs::path dir = mkdtemp(tmpl);
    const auto run = [&](int frames) {
        fs::remove_all(dir / "saves");
        const std::string cmd = "BRINDOR_ADS_FILL_RATE=0 " + std::string(BRINDOR_EXE) +
                                " --headless --replay " + std::string(REPLAYS) +
                                "/frontend_mission1.txt --frames " + std::to_string(frames) +
                                " --report " + (dir / "report.json").string() + " --data-dir " +
                                (dir / "saves").string() + " > " + (dir / "log").string() + " 2>&1";
        EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
        std::ifstream in(dir / "report.json");
        return nlohmann::json::parse(in, nullptr, false);
    };
    struct Stage {
        int frames;
        const char* scene;
        const char* panel; // of the main menu
        const char* outcome;
        int cash;
    };
    // The scene (and the menu's panel) at each stage of the session, and what the mission paid.
    const Stage stages[] = {
        {400, "Splash", "", "none", 0}, // the menu writes the starting cash
        {405, "MainMenu", "mainMenu", "none", 1000},
        {420, "MainMenu", "garage", "none", 1000},
        {475, "MainMenu", "levelSelection", "none", 1000},
        {2640, "GamePlay", "", "complete", 1500},
        {3160, "MainMenu", "levelSelection", "none", 1500},
    };
    nlohmann::json report;
    for (const Stage& s : stages) {
        SCOPED_TRACE(testing::Message() << s.frames << " frames");
        report = run(s.frames);
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["sceneName"], s.scene);
        EXPECT_EQ(report["menuPanel"], s.panel);
        EXPECT_EQ(report["outcome"], s.outcome);
        EXPECT_EQ(report["cash"], s.cash);
        EXPECT_EQ(report["missedPresses"], 0) << "every press found its button on screen";
    }
    EXPECT_EQ(report["missionsMarkedDone"], nlohmann::json::array({1}));
    engine::ProgressStore store(dir / "saves" / "progress.db");
    EXPECT_EQ(store.GetInt(keys::MissionWonKey(1)), 1) << "mission 1 shows as done";
    EXPECT_EQ(store.GetInt(keys::SELECTEDBUS), 0) << "the garage's first bus";
    EXPECT_EQ(store.GetInt(keys::CASH), 1500);
    fs::remove_all(dir);
}
