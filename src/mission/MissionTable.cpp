/*
 * Keeps the fixed set-up of the missions and the wording of their objectives in two compile-time
 * tables, and answers lookups in them. A mission number leads to a row through FindMission; the
 * row's objective number then leads to its text, and its bus entry, together with the garage
 * choice, to a model. Both tables are found by position, one below the 1-based number, and numbers
 * outside them give an empty result. Nothing here changes at run time, so the lookups can be made
 * in any order.
 */
#include "mission/MissionTable.h"

namespace brindor {

namespace {

// Short form that keeps the rows narrow. It is a marker, not a model index, so BusForMission has
// to resolve it before use.
constexpr int S = kSelectedBus;

// Row n must stand at index n - 1, because FindMission does not compare the mission field. Too few
// rows would still compile and leave zeroed ones at the end. Countdown and reference differ only
// in missions 39, 48 and 49: finishing 39 with 300 seconds left gives 250 - 300, which
// BeginEndScreen raises to 0. The fixed bus 5 of missions 4, 20 and 36 matches the list in
// General::DamagedModel, so change both together.
constexpr std::array<MissionRow, kMissionCount> kRows{{
    {1, S, 0, 0, "", 1, 150, 150},
    {2, S, 1, -90, "", 2, 230, 230},
    {3, S, 2, 0, "LevelThreeBusScript", 3, 290, 290},
    {4, 5, 3, 180, "", 4, 290, 290},
    {5, S, 4, 90, "", 5, 300, 300},
    {6, S, 5, 90, "", 6, 350, 350},
    {7, S, 6, 0, "LevelSevenBusScript", 7, 410, 410},
    {8, S, 7, 90, "", 8, 170, 170},
    {9, S, 8, 180, "", 9, 150, 150},
    {10, S, 9, 0, "LevelTenBusScript", 10, 550, 550},
    {11, S, 10, 0, "", 11, 240, 240},
    {12, S, 11, 0, "", 12, 300, 300},
    {13, S, 12, 180, "", 13, 150, 150},
    {14, S, 13, 180, "LevelFourteenBusScript", 7, 500, 500},
    {15, S, 14, -90, "", 14, 360, 360},
    {16, S, 15, -90, "", 15, 500, 500},
    {17, S, 16, 180, "", 16, 80, 80},
    {18, S, 17, 0, "", 2, 180, 180},
    {19, S, 18, 180, "", 3, 300, 300},
    {20, 5, 3, 0, "", 4, 300, 300},
    {21, S, 20, 180, "", 5, 200, 200},
    {22, S, 21, 172.51f, "", 6, 240, 240},
    {23, S, 22, 172.51f, "", 7, 220, 220},
    {24, S, 23, 90, "", 8, 80, 80},
    {25, S, 24, 180, "", 9, 100, 100},
    {26, S, 25, 172.62f, "", 10, 620, 620},
    {27, S, 26, 180, "", 11, 150, 150},
    {28, S, 27, 90, "", 12, 280, 280},
    {29, S, 28, 180, "", 17, 180, 180},
    {30, S, 29, 0, "", 7, 500, 500},
    {31, S, 30, 90, "", 14, 400, 400},
    {32, S, 31, 174.68f, "", 15, 600, 600},
    {33, S, 32, 180, "", 1, 240, 240},
    {34, S, 33, 174.68f, "", 2, 240, 240},
    {35, S, 34, 173.2416f, "", 3, 300, 300},
    {36, 5, 3, 180, "", 4, 300, 300},
    {37, S, 36, 0, "", 18, 360, 360},
    {38, S, 37, 0, "", 6, 320, 320},
    {39, S, 22, 172.51f, "", 19, 350, 250},
    {40, S, 39, 90, "", 8, 100, 100},
    {41, S, 24, 180, "", 9, 100, 100},
    {42, S, 25, 172.62f, "", 10, 620, 620},
    {43, S, 26, 180, "", 11, 150, 150},
    {44, S, 27, 90, "", 12, 280, 280},
    {45, S, 28, 180, "", 13, 175, 175},
    {46, S, 29, 0, "", 7, 360, 360},
    {47, S, 46, 0, "", 14, 400, 400},
    {48, S, 31, 174.68f, "", 15, 300, 600},
    {49, S, 48, 90, "", 20, 300, 500},
    {50, S, 31, 174.68f, "", 2, 500, 500},
}};

// Missions share these texts: number 7 serves missions 7, 14, 23, 30 and 46, so an edit shows in
// all of them. Neighbouring literals without a comma form one entry; a lost comma would join two
// objectives and shift those after them.
constexpr std::array<std::string_view, kObjectiveCount> kObjectives{{
    "Drive Your Bus to Bus Stand from Bus Depot.",
    "Without Refilling Your Fuel You have to Cover Maximum Distance From Start Point To "
    "Destination Point.",
    "Pick Some Passengers From Airport and Drop Them To Hotel.",
    "Deliver Cargo Taken From Port To a Drop Point in City.",
    "You Have Calculated Time To Cover Up All The Checkpoints, Dont Miss Any.",
    "Tourists in Town, Pick Them from Their Location and Show Them this Amazing City.",
    "Its Time To Pick Passenegers From Bus Stop And Drop Them To Their Destinations.",
    "Its Tough to Park the Bus in Reverse, Show your Skills.",
    "Park You Bus in Bus Terminal In Forward Without Hitting Any object.",
    "Manage Time and Fuel Because You have 3 Destinations to Cover Up.",
    "Reach on Given Destination Without Colliding any other objects.",
    "Pick Passengers from hotel you dropped earlier and Drop them to airport terminal.",
    "Manage you time in rush hour  and Wait for other bus to Drive Away.",
    "You Have Calculated Time To Cover Up All The Checkpoints, without any Collision.",
    "Its Time to Enjoy your Independence.",
    "Drive Your Bus to Bus Stand and Park There.",
    "Manage your time in rush hour  and Reach at Bus stop in order to complete your Level with "
    "out any kind of Collision.",
    "You Have Calculated Time To Cover Up All The Checkpoints Without any kind of collision, Dont "
    "Miss Any.",
    "Its Time To Pick Passenegers From Bus Stops And Drop Them To Their Destinations.",
    "You have to take all checkpoints in order to complete this level.",
}};

} // namespace

// Hands out the table itself by reference, not a copy; it lives as long as the program.
const std::array<MissionRow, kMissionCount>& MissionRows() {
    return kRows;
}

std::optional<MissionRow> FindMission(int mission) {
    // Tested before the cast below, where mission 0 would become a huge unsigned index.
    if (mission < 1 || mission > kMissionCount) {
        return std::nullopt;
    }
    // The caller gets its own copy of the row; mission 50 reads index 49.
    return kRows[std::size_t(mission - 1)];
}

// The view points into a string literal, so it stays valid for the whole run. Numbers such as 0 or
// 21 give an empty view.
std::string_view ObjectiveText(int objective) {
    if (objective < 1 || objective > kObjectiveCount) {
        return {};
    }
    return kObjectives[std::size_t(objective - 1)];
}

// Mission 4 gives 5 whatever the garage choice; mission 1 with choice 2 gives 2. The choice is
// passed on without a range check.
int BusForMission(const MissionRow& row, int selectedBus) {
    return row.bus == kSelectedBus ? selectedBus : row.bus;
}

} // namespace brindor
