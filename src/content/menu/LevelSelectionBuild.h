#pragma once

#include "content/GameData.h"
#include "menus/LevelsManager.h"
#include "menus/RecommendationsScript.h"
#include "platform/scene/GameObject.h"

namespace brindor::content::menu {

// The level selection of the menu scene, built under `canvas` and hidden: the 50 mission
// buttons in a grid (each with its number, the picture of its kind, a mark once won and a lock
// overlay), the highlight, the objective card with the typed objective, the play button, the
// first-mission hint and the recommended-bus panel. Its LevelsManager (on the panel, disabled
// until the panel is used) and RecommendationsScript get their references and tables from the
// game data; the links to the garage are made by LinkMenus (GarageBuild.h).
struct LevelSelection {
    engine::GameObject* panel = nullptr;
    engine::Tween* levelsPanel = nullptr;
    LevelsManager* levelsManager = nullptr;
    RecommendationsScript* recommendations = nullptr;
    engine::Label* objectiveText = nullptr;
};
LevelSelection BuildLevelSelection(engine::GameObject& canvas, const GameData& data);

// The picture and words of a kind of mission.
const char* KindGlyph(MissionKind kind);
const char* KindName(MissionKind kind);
glm::vec4 KindColour(MissionKind kind);

} // namespace brindor::content::menu
