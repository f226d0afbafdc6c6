#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace brindor {
class BusFourScript;
class LevelFourLoadingScript;
class LevelFourUnloadingScript;
} // namespace brindor

namespace brindor::content {

// Where a cargo run's two bays lie: the loading bay at the port and the drop-off bay in the
// city, each a place on the road and the heading a bus faces parked in it.
struct CargoPlacement {
    glm::vec3 loading{0};
    float loadingHeading = 0;
    glm::vec3 dropOff{0};
    float dropOffHeading = 0;
    glm::vec2 bay{5.2f, 17.0f}; // across and along: the cargo bus is 13 m long
};

// The HUD a cargo run shows: the parking and loading bars and its own fade veil.
struct CargoHud {
    engine::GameObject* parkingSprite = nullptr;
    engine::Sprite* parkingBar = nullptr;
    engine::GameObject* loadingSprite = nullptr;
    engine::Sprite* loadingBar = nullptr;
    engine::GameObject* fadeSprite = nullptr;
};

struct BuiltCargo {
    engine::GameObject* loadingBay = nullptr;
    engine::GameObject* dropOffBay = nullptr; // built switched off
    engine::GameObject* forklift = nullptr;
    // Each bay's route target and minimap marker, on an object of its own under the bay.
    engine::GameObject* loadingGuide = nullptr;
    engine::GameObject* dropOffGuide = nullptr;
    LevelFourLoadingScript* loading = nullptr;
    LevelFourUnloadingScript* unloading = nullptr;
    CargoHud hud;
};

// Builds the cargo run under `parent`: the loading bay with its markings, glow, minimap
// marker and route target, the forklift working beside it, and the drop-off bay (switched
// off until the cargo is loaded). The loading bar and the veil go under `hudRoot` when there
// is one, and so does a parking bar unless `given` has the HUD's own.
BuiltCargo BuildCargoRun(engine::GameObject& parent, const CargoPlacement& at,
                         engine::GameObject* hudRoot, const CargoHud& given = {});

} // namespace brindor::content
