#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace brindor::content::menu {

// What the main menu shows behind its buttons: a bus turning slowly on a lit turntable in an
// open yard at dusk, away from the garage's showroom, seen by the menu's own camera (depth
// 0, so the garage's camera takes over while it is on).
struct MenuStage {
    engine::GameObject* root = nullptr;
    engine::GameObject* camera = nullptr;    // "MenuCamera"
    engine::GameObject* turntable = nullptr; // turns, carrying the bus
};
MenuStage BuildMenuStage(engine::Scene& scene, int busModel);

} // namespace brindor::content::menu
