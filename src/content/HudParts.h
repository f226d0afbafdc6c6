#pragma once

#include "mission/General.h"
#include "platform/scene/GameObject.h"

// The parts of the mission HUD, each built under the HUD root (GameplayHud.cpp puts them
// together in drawing order, back to front).
namespace brindor::content::hud {

// The top readouts, HUD buttons, minimap and route prompts: mainPanel and mainContainer.
void BuildMainPanel(engine::GameObject& root, General& g);
// The steering buttons, pedals and wheel (cfCanvas, touchGuiCamera).
void BuildDrivingControls(engine::GameObject& root, General& g);
// The briefing, pause, complete and fail screens.
void BuildObjectivePanel(engine::GameObject& root, General& g);
void BuildPausePanel(engine::GameObject& root, General& g);
void BuildCompletePanel(engine::GameObject& root, General& g);
void BuildOverPanel(engine::GameObject& root, General& g);
// The refuel and repair panel with its sections.
void BuildRefuelRepairPanel(engine::GameObject& root, General& g);
// The HUD's own sounds: end jingles, alarms, level music.
void BuildHudAudio(engine::GameObject& root, General& g);

} // namespace brindor::content::hud
