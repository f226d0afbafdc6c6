#pragma once

#include "app/CommandLine.h"

#include <memory>

namespace brindor::app {

// The whole game process: saved progress, the runtime with its services, the scenes, and the
// frame loop (headless or in a window). Run() returns the process exit code.
class Game {
public:
    explicit Game(Options options);
    ~Game();
    int Run();

private:
    struct Parts;
    Options options_;
    std::unique_ptr<Parts> parts_;
};

} // namespace brindor::app
