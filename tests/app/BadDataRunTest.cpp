// The game binary with a damaged data folder: it stops before anything runs, with the
// sentence that names the file and the field, and a non-zero exit.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(BadData, ABadRewardTableStopsTheGameWithItsSentence) {
    char tmpl[] = "/tmp/brindor-data-XXXXXX";
    const fs::path data = mkdtemp(tmpl);
    const fs::path saves = data / "saves";
    std::ofstream(data / "score.json") << "{\"Score\": [100, 200, 300]}";
    const fs::path log = data / "run.log";
    const std::string cmd = "BRINDOR_DATA_DIR=" + data.string() + " " + BRINDOR_EXE +
                            " --headless --frames 3 --data-dir " + saves.string() + " > " +
                            log.string() + " 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(log);
    const std::string out((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(WEXITSTATUS(rc), 1) << out;
    EXPECT_NE(out.find((data / "score.json").string()), std::string::npos) << out;
    EXPECT_NE(out.find("3 entries"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(saves / "progress.db")) << "nothing ran";
    fs::remove_all(data);
}
