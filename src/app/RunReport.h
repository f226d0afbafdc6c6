#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Runtime;
}

namespace brindor::app {

// A JSON summary of how a run ended: the scene, mission and bus, the outcome (complete, fail or
// none) with the fail reason, the countdown left, cash, fuel and health, the frames run and
// where the player's bus stands. Bug reports and tests use it.
std::string RunReportJson(engine::Runtime& runtime);
bool WriteRunReport(engine::Runtime& runtime, const std::filesystem::path& file,
                    std::string& error);

} // namespace brindor::app
