#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Runtime;
}

namespace brindor::autopilot {
class Autopilot;
}

namespace brindor::app {

// A JSON summary of how a run ended: the scene, mission and bus, the outcome (complete, fail or
// none) with the fail reason, the countdown left (and as the HUD shows it), cash, fuel and
// health, the frames run and where the player's bus stands, how many replayed presses found no
// button on screen, whether the mission played its own course or a stand-in, and (when the
// autopilot drove) how the driver ended and the countdown it started with. Bug reports and
// tests use it.
std::string RunReportJson(engine::Runtime& runtime,
                          const autopilot::Autopilot* autopilot = nullptr);
bool WriteRunReport(engine::Runtime& runtime, const std::filesystem::path& file, std::string& error,
                    const autopilot::Autopilot* autopilot = nullptr);

} // namespace brindor::app
