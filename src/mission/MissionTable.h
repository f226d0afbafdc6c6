#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace brindor {

inline constexpr int kMissionCount = 50;
inline constexpr int kSelectedBus = -1; // the mission uses the bus chosen in the garage
inline constexpr int kCargoBus = 5;

// One mission's set-up: which bus, where it starts and facing where, the extra caution
// behaviour some missions add to the bus, the objective, the countdown and the reference
// time the end screens measure against.
struct MissionRow {
    int mission;
    int bus; // kSelectedBus or a fixed model index
    int spawnPoint;
    float heading;                   // degrees about the vertical axis
    std::string_view extraBehaviour; // empty when none
    int objective;                   // 1-20, see ObjectiveText
    float countdown;                 // seconds written into the countdown at set-up
    float reference;                 // seconds kept for the end screens
};

// The row of mission 1-50, or nothing for any other number.
std::optional<MissionRow> FindMission(int mission);
const std::array<MissionRow, kMissionCount>& MissionRows();

// The objective texts, 1-20 (empty for other numbers).
std::string_view ObjectiveText(int objective);
inline constexpr int kObjectiveCount = 20;

// The model a mission spawns for a garage choice: the cargo missions always take the cargo
// bus; the others take the chosen one.
int BusForMission(const MissionRow& row, int selectedBus);

} // namespace brindor
