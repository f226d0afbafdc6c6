/*
 * Seeds the saved progress with starting values. Most writes go through the two IfAbsent helpers,
 * so repeating them leaves a player's values alone; the one-time set-ups use a flag key instead,
 * and a few values are written on each call.
 */
#include "state/FirstRunDefaults.h"

#include "platform/store/Progress.h"
#include "platform/time/LocalTime.h"
#include "state/Keys.h"

namespace brindor::defaults {

namespace {
void IntIfAbsent(const char* key, int value) {
    if (!engine::Progress().HasKey(key)) {
        engine::Progress().SetInt(key, value);
    }
}
void FloatIfAbsent(const char* key, float value) {
    if (!engine::Progress().HasKey(key)) {
        engine::Progress().SetFloat(key, value);
    }
}
} // namespace

void AtSplashStart() {
    FloatIfAbsent(keys::FUEL, 1.0f);
}

bool AtMainMenuCreation() {
    IntIfAbsent(keys::CASH, kStartingCash);
    FloatIfAbsent(keys::HEALTH, 1.0f);
    FloatIfAbsent(keys::FUEL, 1.0f);
    // Must be read before the next line creates the key, or the result would always be false.
    const bool bonusNew = !engine::Progress().HasKey(keys::BonusDay);
    IntIfAbsent(keys::BonusDay, 0);
    return bonusNew;
}

void AtMainMenuStart() {
    IntIfAbsent(keys::FIRSTIMEOBJECTIVE, 1);
    FloatIfAbsent(keys::FUEL, 1.0f);
    for (int mission = 1; mission < keys::kMissionCount; ++mission) {
        engine::Progress().SetInt(keys::MissionCompleteKey(mission), 1);
    }
}

void FirstTimeSetUp() {
    auto& store = engine::Progress();
    // An absent key reads as 0, so a new store passes. The flag is set last, after the value it
    // vouches for.
    if (store.GetInt(keys::FirstTime) != 1) {
        store.SetString(keys::DailyBonus, engine::DateToText(engine::LocalNow()));
        store.SetInt(keys::FirstTime, 1);
    }
}

void DailyGiftFirstStart() {
    auto& store = engine::Progress();
    if (store.GetInt(keys::PEHLIDAFA) != 1) {
        store.SetInt(keys::CLICKABLE, 1);
        store.SetInt(keys::PEHLIDAFA, 1);
    }
}

void ControlMode() {
    IntIfAbsent(keys::Control, 1);
}

void AtGarageStart() {
    engine::Progress().SetInt(keys::BUS1, 1);
}

} // namespace brindor::defaults
