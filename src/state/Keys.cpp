/*
 * Builds the numbered mission keys and classifies a key by its text: KindOf gives the type a saved
 * value is read as, IsDurable whether its change must outlive a power cut. Both compare whole,
 * case-sensitive names against fixed lists and fall back on IsNumbered for the mission keys, so a
 * newly added key needs an entry here or it has no kind and is not durable.
 */
#include "state/Keys.h"

#include <cstdio>

namespace brindor::keys {

// Pads to two digits, so mission 7 gives LEVEL07, the form IsNumbered accepts; 100 would give
// LEVEL100, which it rejects.
std::string MissionCompleteKey(int mission) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "LEVEL%02d", mission);
    return buf;
}

std::string MissionWonKey(int mission) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "WON%02d", mission);
    return buf;
}

namespace {

// "<prefix>01" ... "<prefix>99".
bool IsNumbered(std::string_view key, std::string_view prefix) {
    // The length test comes first: it keeps the bare LEVEL out and the two digit look-ups within
    // range.
    return key.size() == prefix.size() + 2 && key.substr(0, prefix.size()) == prefix &&
           key[prefix.size()] >= '0' && key[prefix.size()] <= '9' &&
           key[prefix.size() + 1] >= '0' && key[prefix.size() + 1] <= '9';
}

} // namespace

std::optional<engine::store::StoredKind> KindOf(std::string_view key) {
    using engine::store::StoredKind;
    for (std::string_view k : {FUEL, HEALTH, MUSIC}) {
        if (key == k) {
            return StoredKind::Float;
        }
    }
    for (std::string_view k : {DailyBonus, HELLO}) {
        if (key == k) {
            return StoredKind::String;
        }
    }
    for (std::string_view k :
         {CASH, Level, LEVEL, SELECTEDBUS, BUSUNLOCKED, Control, MusicOn, SOUND, FIRSTIMEOBJECTIVE,
          Reverse, InappRemoveAds, BonusDay, BonusComplete, FirstTime, PEHLIDAFA, CLICKABLE}) {
        if (key == k) {
            return StoredKind::Int;
        }
    }
    for (const char* bus : kBusOwnership) {
        if (key == bus) {
            return StoredKind::Int;
        }
    }
    if (IsNumbered(key, "LEVEL") || IsNumbered(key, "WON")) {
        return StoredKind::Int;
    }
    return std::nullopt;
}

bool IsDurable(std::string_view key) {
    for (std::string_view k :
         {CASH, BUSUNLOCKED, BonusDay, BonusComplete, DailyBonus, InappRemoveAds}) {
        if (key == k) {
            return true;
        }
    }
    for (const char* bus : kBusOwnership) {
        if (key == bus) {
            return true;
        }
    }
    // LEVEL01 ... LEVEL50 (not LEVEL, the highlighted mission, nor Level, the one to play).
    return IsNumbered(key, "WON") || IsNumbered(key, "LEVEL");
}

} // namespace brindor::keys
