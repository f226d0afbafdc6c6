#pragma once

#include "mission/General.h"
#include "platform/scene/Scene.h"

namespace brindor::content {

// The mission HUD: every widget, panel, driving control and HUD sound the mission manager
// refers to, built into `scene` and filled into `general`, with every button wired to the
// General handler of its name (Button::AddListener("ContinueButton", ...)) so recorded input
// can press handlers by name. General's reward table comes from the game's data.
//
// Everything hangs from one root laid out for the 1280x720 canvas. Widgets are anchored to
// the root's corners and edges, so the root can be given another shape (16:10, 4:3) and
// nothing that is on screen at the same time overlaps.
//
// What the HUD does not build is scene content of the gameplay scene: the bus (its horn,
// lamps and smoke are found by tag), the view cameras, the repair garage with its damaged
// models, the announcement sound manager and the objective voice.
struct GameplayHud {
    engine::GameObject* root = nullptr;
};

GameplayHud BuildGameplayHud(engine::Scene& scene, General& general);

} // namespace brindor::content
