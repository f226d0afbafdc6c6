#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace brindor {

// The mission-specific behaviours the level set-up adds to the spawned bus, by the name the
// mission table gives: "LevelThreeBusScript", "LevelSevenBusScript", "LevelTenBusScript" and
// "LevelFourteenBusScript". Adds the named behaviour to `bus` and returns true, or returns
// false for a name it does not know (nothing is added).
bool AddExtraBusBehaviour(engine::GameObject& bus, std::string_view name);

} // namespace brindor
