/*
 * Adds a mission's extra behaviour to the bus by looking its name up in a table of add functions.
 * The first exact match is added, and a further behaviour needs its own table entry.
 */
#include "bus/ExtraBusBehaviours.h"

#include "bus/LevelFourteenBusScript.h"
#include "bus/LevelSevenBusScript.h"
#include "bus/LevelTenBusScript.h"
#include "bus/LevelThreeBusScript.h"
#include "platform/scene/GameObject.h"

namespace brindor {

namespace {

// Gives each behaviour type a function of the same signature, so that one table can point to them
// all.
template <class T> void Add(engine::GameObject& bus) {
    bus.AddComponent<T>();
}

struct Entry {
    std::string_view name;
    void (*add)(engine::GameObject&);
};

constexpr Entry kBehaviours[] = {
    {"LevelThreeBusScript", &Add<LevelThreeBusScript>},
    {"LevelSevenBusScript", &Add<LevelSevenBusScript>},
    {"LevelTenBusScript", &Add<LevelTenBusScript>},
    {"LevelFourteenBusScript", &Add<LevelFourteenBusScript>},
};

} // namespace

bool AddExtraBusBehaviour(engine::GameObject& bus, std::string_view name) {
    for (const Entry& e : kBehaviours) {
        if (e.name == name) {
            e.add(bus);
            return true;
        }
    }
    return false;
}

} // namespace brindor
