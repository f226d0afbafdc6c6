/*
 * Adds street furniture to the shared mesh kits from simple boxes, cylinders and spheres. Each
 * function picks the kit for its ground position and finish and writes its shapes there, so no
 * piece becomes an object of its own for drawing. Lamps, trees and benches also register a solid
 * box with the world, separately from what is drawn.
 */
#include "content/world/Palette.h"
#include "content/world/RoadDressing.h"

#include <glm/gtc/matrix_transform.hpp>

namespace brindor::world {

namespace {

// The heading is in degrees about the vertical. Shapes are translated after this matrix, so their
// offsets turn with it.
glm::mat4 At(glm::vec3 p, float heading) {
    return glm::rotate(glm::translate(glm::mat4(1), p), glm::radians(heading), glm::vec3(0, 1, 0));
}

} // namespace

void StreetLamp(WorldBuild& w, CellKits& kits, glm::vec2 at, float armHeading, float baseY) {
    MeshKit& kit = kits.At(at, Finish::Clutter);
    const glm::mat4 m = At({at.x, baseY, at.y}, armHeading);
    kit.Box(glm::translate(m, {0, 3.6f, 0}), {0.16f, 7.2f, 0.16f}, palette::kDarkSteel);
    // The arm is 1.8 long and centred 0.9 out, so it runs from the post towards the heading's -Z
    // and ends where the lamp head is centred.
    kit.Box(glm::translate(m, {0, 7.1f, -0.9f}), {0.1f, 0.1f, 1.8f}, palette::kDarkSteel);
    kit.Box(glm::translate(m, {0, 6.98f, -1.8f}), {0.34f, 0.2f, 0.7f}, palette::kLamp);
    // The solid is a 3 m box round the foot of the post. The arm, 7 m up, has none.
    w.Solid("Lamp", {at.x, baseY + 1.5f, at.y}, {0.3f, 3, 0.3f}, 0, WorldTags::kBuilding);
}

void StreetTree(WorldBuild& w, CellKits& kits, glm::vec2 at, float baseY, float scale) {
    MeshKit& kit = kits.At(at, Finish::Detail);
    // Size and crown colour come from the world's shared random stream, so an extra draw here
    // changes everything drawn after it. A scale of 1 gives trees between 0.8 and 1.25 times the
    // base size.
    const float s = scale * w.random.Range(0.8f, 1.25f);
    const glm::vec4 crown = palette::kCrowns[w.random.Whole(0, 4)];
    kit.Band({at.x, baseY + 1.4f * s, at.y}, glm::vec3(0.3f, 2.8f, 0.3f) * s, palette::kTrunk);
    kit.Sphere({at.x, baseY + 4.1f * s, at.y}, glm::vec3(2.1f, 2.0f, 2.1f) * s, crown, 3, 5);
    // The solid keeps its size whatever the tree's scale.
    w.Solid("Tree", {at.x, baseY + 1.5f, at.y}, {0.5f, 3, 0.5f}, 0, WorldTags::kBuilding);
}

// Registers no solid, so the post is only drawn. The crossbar is 4.8 wide along local X, which
// puts a lamp head at each end, 2.4 from the post.
void HighwayLamp(WorldBuild&, CellKits& kits, glm::vec2 at, float heading, float baseY) {
    MeshKit& kit = kits.At(at, Finish::Clutter);
    const glm::mat4 m = At({at.x, baseY, at.y}, heading);
    kit.Box(glm::translate(m, {0, 5, 0}), {0.22f, 10, 0.22f}, palette::kSteel);
    kit.Box(glm::translate(m, {0, 9.9f, 0}), {4.8f, 0.1f, 0.1f}, palette::kSteel);
    for (float side : {-1.0f, 1.0f}) {
        kit.Box(glm::translate(m, {side * 2.4f, 9.75f, 0}), {0.8f, 0.2f, 0.35f}, palette::kLamp);
    }
}

void Bench(WorldBuild& w, CellKits& kits, glm::vec2 at, float heading, float baseY) {
    MeshKit& kit = kits.At(at, Finish::Clutter);
    const glm::mat4 m = At({at.x, baseY, at.y}, heading);
    const glm::vec4 wood = Rgb(150, 100, 60);
    kit.Box(glm::translate(m, {0, 0.45f, 0}), {1.8f, 0.08f, 0.45f}, wood);
    // The backrest is on the +Z side, so someone seated looks along the heading's -Z.
    kit.Box(glm::translate(m, {0, 0.75f, 0.2f}), {1.8f, 0.4f, 0.06f}, wood);
    for (float x : {-0.75f, 0.75f}) {
        kit.Box(glm::translate(m, {x, 0.22f, 0}), {0.08f, 0.45f, 0.4f}, palette::kDarkSteel);
    }
    // The solid takes the heading too, because a bench is long and narrow, unlike the square
    // posts.
    w.Solid("Bench", {at.x, baseY + 0.4f, at.y}, {1.8f, 0.8f, 0.5f}, heading, WorldTags::kBuilding);
}

void Bin(WorldBuild&, CellKits& kits, glm::vec2 at, float baseY) {
    MeshKit& kit = kits.At(at, Finish::Clutter);
    kit.Cylinder({at.x, baseY + 0.45f, at.y}, 0.28f, 0.9f, Rgb(40, 90, 60), 6);
}

void Hydrant(WorldBuild&, CellKits& kits, glm::vec2 at, float baseY) {
    MeshKit& kit = kits.At(at, Finish::Clutter);
    kit.Cylinder({at.x, baseY + 0.38f, at.y}, 0.14f, 0.76f, palette::kRed, 6);
    kit.Box({at.x, baseY + 0.45f, at.y}, {0.46f, 0.1f, 0.1f}, palette::kRed);
}

} // namespace brindor::world
