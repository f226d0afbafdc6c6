#pragma once

#include "platform/scene/SceneManager.h"

#include <string>
#include <vector>

namespace brindor::content {

// The process-wide ad manager (with the push start-up): the splash holds it; a run that starts
// in another scene gets it there, so adverts work whatever the first scene.
void AddAdManager(engine::Scene& scene);
void EnsureAdManager(engine::Scene& scene);

// Registers the game's five scenes (build indices 0-4) and any extra named scenes.
void RegisterScenes(engine::SceneManager& scenes);

// Extra scenes a developer can open by name with --scene. Each gets a build index above 4.
struct NamedScene {
    std::string name;
    int buildIndex;
};
const std::vector<NamedScene>& NamedScenes();
// The build index of a named scene, or -1.
int FindNamedScene(const std::string& name);

} // namespace brindor::content
