// A player's whole road through the game binary from a fresh data folder, from recorded input:
// the splash, the menu's play button, the garage, the level selection, mission 1 won on its
// course (twice more through its restart button, once more through the menu and the level
// selection), the coach bought with exactly the 3000 coins those wins bring, and mission 2,
// which asks for the coach, driven with it along its course and won.
#include "platform/store/ProgressStore.h"
#include "state/Keys.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace menus_test {
namespace {

namespace fs = std::filesystem;
namespace keys = brindor::keys;

TEST(FrontEndReplay, AFreshInstallWinsMissionOneBuysTheCoachAndWinsMissionTwoWithIt) {
    char tmpl[] = "/tmp/brindor-front-end-XXXXXX";
    const fs::path dir = mkdtemp(tmpl);
    const fs::path report = dir / "report.json";
    // No adverts: an interstitial would stand over the buttons the recording presses.
    const std::string cmd = "BRINDOR_ADS_FILL_RATE=0 " + std::string(BRINDOR_EXE) +
                            " --headless --replay " + std::string(MENU_REPLAYS) +
                            "/fresh_install_to_the_coach.txt --frames 14400 --report " +
                            report.string() + " --data-dir " + (dir / "data").string() + " > " +
                            (dir / "log").string() + " 2>&1";
    ASSERT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
    std::ifstream in(report);
    const nlohmann::json r = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["sceneName"], "GamePlay");
    EXPECT_EQ(r["level"], 2);
    EXPECT_EQ(r["bus"], 1);
    EXPECT_EQ(r["courseKind"], "course") << "mission 2's own course, not a stand-in";
    EXPECT_EQ(r["outcome"], "complete");
    // 1000 + 4 x 500, less the coach's 3000, plus mission 2's 550.
    EXPECT_EQ(r["cash"], 550);

    engine::ProgressStore saved(dir / "data" / "progress.db");
    EXPECT_EQ(saved.GetInt(keys::BUS2), 1);
    EXPECT_EQ(saved.GetInt(keys::BUSUNLOCKED), 1);
    EXPECT_EQ(saved.GetInt(keys::SELECTEDBUS), 1);
    EXPECT_EQ(saved.GetInt(keys::MissionWonKey(1)), 1);
    EXPECT_EQ(saved.GetInt(keys::MissionWonKey(2)), 1);
    EXPECT_EQ(saved.GetInt(keys::MissionWonKey(3)), 0);
    saved.Close();
    fs::remove_all(dir);
}

} // namespace
} // namespace menus_test
