/*
 * Gives the health lost per hit from a fixed table of 50 missions.
 */
#include "bus/DamageTable.h"

#include <array>

namespace brindor {

namespace {
constexpr std::array<float, 50> kDamage{{
    0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 1.0f, 1.0f, 0.1f, // 1-10
    0.2f, 0.2f, 1.0f, 0.2f, 1.0f, 0.2f, 0.2f, 0.2f, 0.2f, 0.5f, // 11-20
    0.2f, 0.2f, 0.2f, 1.0f, 1.0f, 0.2f, 0.2f, 1.0f, 1.0f, 0.2f, // 21-30
    1.0f, 0.2f, 0.2f, 0.2f, 0.2f, 0.5f, 1.0f, 0.2f, 0.2f, 1.0f, // 31-40
    1.0f, 0.2f, 0.2f, 1.0f, 1.0f, 0.2f, 1.0f, 0.2f, 1.0f, 0.2f, // 41-50
}};
} // namespace

float DamagePerHit(int mission) {
    if (mission < 1 || mission > 50) {
        return 0;
    }
    // Mission 1 reads index 0 (0.1) and mission 50 index 49 (0.2); the check above keeps the index
    // in range.
    return kDamage[std::size_t(mission - 1)];
}

} // namespace brindor
