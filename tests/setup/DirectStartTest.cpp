// The game binary started straight into a mission: `--level N --bus B` writes the choice as
// the menus would and opens the gameplay scene, past the splash and the menus.
#include "platform/store/ProgressStore.h"
#include "state/Keys.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
namespace keys = brindor::keys;

TEST(DirectStart, LevelAndBusOpenTheMissionWithThatBus) {
    char folder[] = "/tmp/brindor-direct-XXXXXX";
    const fs::path dir = mkdtemp(folder);
    const fs::path log = dir / "run.log";
    const std::string cmd = std::string(BRINDOR_EXE) + " --headless --frames 45 --level 6 " +
                            "--bus 3 --data-dir " + dir.string() + " > " + log.string() + " 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(log);
    const std::string out(std::istreambuf_iterator<char>(in), {});
    ASSERT_EQ(WEXITSTATUS(rc), 0) << out;
    {
        engine::ProgressStore store(dir / "progress.db");
        EXPECT_EQ(store.GetInt(keys::Level), 6);
        EXPECT_EQ(store.GetInt(keys::SELECTEDBUS), 3);
        EXPECT_EQ(store.GetFloat(keys::HEALTH), 1.0f);
        // A direct start stands in for the menus, first-run values included.
        EXPECT_EQ(store.GetInt(keys::CASH), 1000);
        EXPECT_EQ(store.GetInt(keys::MissionCompleteKey(49)), 1);
    }
    fs::remove_all(dir);
}
