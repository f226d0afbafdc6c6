#pragma once

// The menus' data files: the garage buses (buses.json) and the level selection's table of
// missions (level_selection.json).

#include "content/DataFiles.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace brindor::content {

struct BusRecord {
    std::string name; // what the player reads
    std::string key;  // the saved ownership key
    int price = 0;    // coins
};

// What the picture on a mission's button shows.
enum class MissionKind { Ring, Parking, Drive, Stop, Cargo, Caution };

struct LevelSelectionRow {
    int expectedBus = -1; // the garage bus the mission starts with at once, -1 for any
    int offeredBus = 0;   // the bus the recommended-bus panel offers, 0 where it never opens
    MissionKind kind = MissionKind::Drive;
};

// Six records in garage order; the keys must be BUS1 ... BUS6 in turn (the game saves them as
// the owned buses), the prices whole coins, 0 for the first bus.
Loaded<std::vector<BusRecord>> LoadBusRecords(const std::filesystem::path& file);
// Fifty rows, mission 1 to 50 in order.
Loaded<std::array<LevelSelectionRow, 50>> LoadLevelSelection(const std::filesystem::path& file);

} // namespace brindor::content
