// Where the game looks for its data: the setting, then beside the program (as built or
// installed), then the source tree.
#include "content/world/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(DataFolder, TheSettingThenBesideTheProgramThenTheSourceTree) {
    char made[] = "/tmp/brindor-datafolder-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    const fs::path root(made);
    // A program folder with data/ beside it, an installed one with share/brindor/data beside
    // its bin/, and one with neither.
    fs::create_directories(root / "portable/data");
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(root / "prefix/share/brindor/data");
    fs::create_directories(root / "bare/bin");
    const fs::path source = root / "source/data";

    struct Case {
        const char* name;
        std::string environment;
        fs::path program;
        fs::path expected;
    } const cases[] = {
        {"the setting wins, even where data sits beside the program", "/elsewhere/data",
         root / "portable", "/elsewhere/data"},
        {"data/ beside the program", "", root / "portable", root / "portable/data"},
        {"an installed game's share/brindor/data", "", root / "prefix/bin",
         root / "prefix/share/brindor/data"},
        {"nothing beside the program: the source tree", "", root / "bare/bin", source},
        {"no program folder known: the source tree", "", fs::path(), source},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(brindor::content::ChooseDataDir(c.environment, c.program, source), c.expected)
            << c.name;
    }
    fs::remove_all(root);
}

TEST(DataFolder, TheGameReadsTheSetting) {
    setenv("BRINDOR_DATA_DIR", "/some/data", 1);
    EXPECT_EQ(brindor::content::DataDir(), fs::path("/some/data"));
    unsetenv("BRINDOR_DATA_DIR");
    // Unset, a test program (with no data/ beside it) reads the source tree's, where the
    // shipped world is.
    EXPECT_TRUE(fs::exists(brindor::content::DataDir() / "world.json"))
        << brindor::content::DataDir();
}

} // namespace
