/*
 * Parses the command line and runs the game, whose result becomes the exit code; a parse error
 * returns 2 and help returns 0 before a Game is built.
 */
#include "app/CommandLine.h"
#include "app/Game.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = brindor::app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(brindor::app::UsageText().c_str(), stdout);
        return 0;
    }
    brindor::app::Game game(parsed.options);
    return game.Run();
}
