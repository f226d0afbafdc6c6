#pragma once

// Street furniture and the rules of where roadside things may stand. Internal to the world
// builders.

#include "content/world/WorldParts.h"

namespace brindor::world {

// How far beyond a junction's paving slip roads need the roadside kept clear.
inline constexpr float kSlipSpace = 55;

// How far from a node the roadside (pavements, rails, lamps) starts.
float DressingTrim(const WorldBuild& w, const RoadEdge& e, bool atFrom);

// Each puts its mesh into `kits` at its place; the ones a bus could hit get a collider
// tagged "CITY". `baseY` is the height of the ground it stands on.
void StreetLamp(WorldBuild& w, CellKits& kits, glm::vec2 at, float armHeading, float baseY);
void StreetTree(WorldBuild& w, CellKits& kits, glm::vec2 at, float baseY, float scale = 1);
void HighwayLamp(WorldBuild& w, CellKits& kits, glm::vec2 at, float heading, float baseY);
void Bench(WorldBuild& w, CellKits& kits, glm::vec2 at, float heading, float baseY);
void Bin(WorldBuild& w, CellKits& kits, glm::vec2 at, float baseY);
void Hydrant(WorldBuild& w, CellKits& kits, glm::vec2 at, float baseY);

} // namespace brindor::world
