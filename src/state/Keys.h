#pragma once

#include "platform/store/StoredValue.h"

#include <optional>
#include <string>
#include <string_view>

// Every key of the saved progress, with its kind. Values read as 0, 0.0 or "" when absent.
namespace brindor::keys {

// int: cash balance in coins (1000 on first run).
inline constexpr const char* CASH = "CASH";
// float: fuel in the tank, 1.0 = full (100 litres); sums above 1.0 are kept.
inline constexpr const char* FUEL = "FUEL";
// float: condition of the bus, 1.0 = undamaged.
inline constexpr const char* HEALTH = "HEALTH";
// int: mission (1-50) to be played or being played.
inline constexpr const char* Level = "Level";
// int: mission (1-50) highlighted on the level-selection screen.
inline constexpr const char* LEVEL = "LEVEL";
// int: garage index 0-5 of the bus the player drives.
inline constexpr const char* SELECTEDBUS = "SELECTEDBUS";
// int: count of buses bought with cash.
inline constexpr const char* BUSUNLOCKED = "BUSUNLOCKED";
// int: steering mode, 1 buttons, 2 tilt, 3 steering wheel.
inline constexpr const char* Control = "Control";
// float: 0.0 music on, 1.0 music off.
inline constexpr const char* MUSIC = "MUSIC";
// int: mirror of MUSIC, 1 on, 2 off (written, never read).
inline constexpr const char* MusicOn = "MusicOn";
// int: 0 sound on, 1 all audio paused.
inline constexpr const char* SOUND = "SOUND";
// int: 1 while the first-mission hint is to be shown.
inline constexpr const char* FIRSTIMEOBJECTIVE = "FIRSTIMEOBJECTIVE";
// int: written 0 whenever the HUD is taken away (never read).
inline constexpr const char* Reverse = "Reverse";
// int: 1 = advertising switched off for good (day-30 bonus).
inline constexpr const char* InappRemoveAds = "InappRemoveAds";
// int: index 0-29 of the next daily-bonus day.
inline constexpr const char* BonusDay = "BonusDay";
// int: 1 once the day-30 bonus has been claimed.
inline constexpr const char* BonusComplete = "BonusComplete";
// string: local date-time of the last daily-bonus claim.
inline constexpr const char* DailyBonus = "DailyBonus";
// int: 1 after the first run's one-time set-up.
inline constexpr const char* FirstTime = "FirstTime";
// string: local date-time of the last daily-gift collection.
inline constexpr const char* HELLO = "HELLO";
// int: 1 after the daily-gift component's first start.
inline constexpr const char* PEHLIDAFA = "PEHLIDAFA";
// int: 1 on the daily-gift component's first start, 0 when a gift is collected (never read).
inline constexpr const char* CLICKABLE = "CLICKABLE";

// int: bus ownership, one key per garage bus, 1 = owned. The first bus is always owned.
inline constexpr const char* BUS1 = "BUS1";
inline constexpr const char* BUS2 = "BUS2";
inline constexpr const char* BUS3 = "BUS3";
inline constexpr const char* BUS4 = "BUS4";
inline constexpr const char* BUS5 = "BUS5";
inline constexpr const char* BUS6 = "BUS6";
inline constexpr int kBusCount = 6;
inline constexpr const char* kBusOwnership[kBusCount] = {BUS1, BUS2, BUS3, BUS4, BUS5, BUS6};

inline constexpr int kMissionCount = 50;
// int: "LEVEL01" ... "LEVEL50", 1 once mission n has been completed.
std::string MissionCompleteKey(int mission);
// int: "WON01" ... "WON50", 1 once mission n has been won. The level selection marks won
// missions with it (the completion keys are rewritten by every menu start to open them all).
std::string MissionWonKey(int mission);

// The kind each key above is read with (none for any other key): the store reads a saved value
// as this kind when it converts without loss.
std::optional<engine::store::StoredKind> KindOf(std::string_view key);

// Keys whose change must survive a power cut, not only a crash: money, owned buses, finished
// missions and the daily-bonus calendar.
bool IsDurable(std::string_view key);

} // namespace brindor::keys
