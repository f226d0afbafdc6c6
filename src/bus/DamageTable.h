#pragma once

namespace brindor {

// Health the bus loses on each damaging hit in a mission (1.0 wrecks it at once); nothing
// outside missions 1-50.
float DamagePerHit(int mission);

} // namespace brindor
