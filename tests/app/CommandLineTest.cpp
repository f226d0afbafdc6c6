// Command-line parsing: good lines, and bad ones that must say what is wrong.
#include "app/CommandLine.h"

#include "app/DataDir.h"

#include <gtest/gtest.h>

using brindor::app::ParseCommandLine;

// Gives all the options on one line, then leaves out the bus to check its default.
TEST(CommandLine, ReadsTheOptions) {
    auto r = ParseCommandLine({"--headless", "--frames", "120", "--screenshot", "out.png",
                               "--data-dir", "/tmp/x", "--level", "7", "--bus", "3"});
    // Stops here if parsing failed, because the optional paths below are dereferenced.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.screenshot->string(), "out.png");
    EXPECT_EQ(r.options.dataDir->string(), "/tmp/x");
    EXPECT_EQ(r.options.level, 7);
    EXPECT_EQ(r.options.bus, 3);
    EXPECT_EQ(ParseCommandLine({"--level", "2"}).options.bus, 0) << "the first bus by default";
}

TEST(CommandLine, RefusesBadLinesWithASentence) {
    // Each line has one thing wrong. "5x" shows that trailing characters are refused, 0 and 51 lie
    // outside the levels, and a bus is refused without a level. Bus 6 comes with a valid level so
    // that only the bus can be at fault.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-3"},
        {"--frames", "5x"},
        {"--level", "0"},
        {"--level", "51"},
        {"--bus", "6", "--level", "1"},
        {"--bus", "2"},
        {"--screenshot"},
        {"--data-dir"},
        {"--scene"},
        {"--nonsense"},
    };
    for (const auto& line : bad) {
        auto r = ParseCommandLine(line);
        EXPECT_FALSE(r.error.empty()) << line[0];
        EXPECT_EQ(r.error.back(), '.') << r.error;
    }
}

// Each step removes or spoils the preferred source so that the next one decides. XDG_DATA_HOME is
// used only when it is an absolute path; otherwise the folder is built under HOME.
TEST(DataDir, FollowsTheFlagThenXdgThenHome) {
    EXPECT_EQ(brindor::app::ResolveDataDir(std::filesystem::path("/given"))->string(), "/given");
    setenv("XDG_DATA_HOME", "/xdg", 1);
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(brindor::app::ResolveDataDir(std::nullopt)->string(), "/xdg/brindor");
    setenv("XDG_DATA_HOME", "relative", 1); // ignored, as the convention says
    EXPECT_EQ(brindor::app::ResolveDataDir(std::nullopt)->string(), "/home/p/.local/share/brindor");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(brindor::app::ResolveDataDir(std::nullopt)->string(), "/home/p/.local/share/brindor");
}
