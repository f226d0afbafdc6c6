#pragma once

#include "content/menu/GarageBuild.h"
#include "content/menu/LevelSelectionBuild.h"

namespace brindor::content::menu {

// The garage and the level selection with a plain stand-in for the main menu's panel (a card
// with a button that opens the garage): a developer scene (--scene garage) and the fixture the
// tests drive. The garage opens at once. With `menuDefaults` the scene also writes what a visit
// to the main menu writes (first-run cash and fuel, every mission open).
struct GarageScene {
    engine::GameObject* canvas = nullptr;
    engine::Tween* menuPanel = nullptr;
    Garage garage;
    LevelSelection levels;
};
GarageScene BuildGarageScene(engine::Scene& scene, const GameData& data, bool menuDefaults = false);

// Opens the garage as the main menu's play button does: its panel shown, its component
// enabled, the set and the bus row switched on, the menu's panel hidden.
void OpenGarage(GarageScene& scene);

} // namespace brindor::content::menu
