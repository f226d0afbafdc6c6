#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brindor::app {

// What the player or a test asked for on the command line.
struct Options {
    bool headless = false;
    int frames = -1; // stop after this many frames; -1 = until the player quits
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> dataDir;
    std::string scene; // a named scene to open instead of the splash
    int level = 0;     // open this mission directly (with `bus`)
    int bus = -1;
    bool verbose = false;
    bool help = false;
    bool windowed = false;
    bool fullscreen = false;
    std::optional<std::filesystem::path> record; // write every input of the run here
    std::optional<std::filesystem::path> replay; // play this recording instead of live input
    std::optional<std::filesystem::path> report; // write a JSON summary here at exit
    bool autopilot = false;                      // the built-in driver plays the mission
};

struct ParseResult {
    Options options;
    std::string error; // one sentence for the player; empty when the line was good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

} // namespace brindor::app
