#pragma once

#include "content/GameData.h"
#include "content/menu/LevelSelectionBuild.h"
#include "content/world/Garages.h"
#include "menus/BusSelectionGUI.h"
#include "menus/SelectionCameraScript.h"
#include "platform/scene/Scene.h"

namespace brindor::content::menu {

// The garage of the menu scene: the showroom set with its six buses (each slides into view on
// its position tween, its wheels rolling, then plays its intro), the gliding camera, and the
// panel over it (cash, fuel, next and previous, the bus's name and price, buy or select, back,
// and the not-enough-cash notice), hidden, with its BusSelectionGUI disabled until the garage
// opens. The set and the bus row start switched off.
struct Garage {
    engine::GameObject* panel = nullptr;
    engine::Tween* busGaragePanel = nullptr;
    BusSelectionGUI* busSelection = nullptr;
    world::MenuGarage set;
    SelectionCameraScript* camera = nullptr;
};
Garage BuildGarage(engine::Scene& scene, engine::GameObject& canvas, const GameData& data);

// Links the garage, the level selection and the main menu's panel (shown again by the garage's
// back button) to each other.
void LinkMenus(Garage& garage, LevelSelection& levels, engine::Tween* mainMenuPanel);

// The intro animation state of each garage bus.
inline constexpr const char* kIntroStates[6] = {"MiczonBusAnim", "CoachBusAnim", "OpenTopBusAnim",
                                                "UrbanBusAnim",  "CityBusAnim",  "CargoBusAnim"};

} // namespace brindor::content::menu
