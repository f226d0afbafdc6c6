#pragma once

#include "platform/render/Mesh.h"

namespace engine {

// Meshes made in code. Every builder centres its shape on the origin; sizes are full sizes in
// metres. Texture coordinates run 0..1 across each face unless a builder says otherwise.

// A box of `size`.
MeshData BoxData(glm::vec3 size = glm::vec3(1));
// An upright cylinder (axis +Y) with caps.
MeshData CylinderData(float radius = 0.5f, float height = 1, int segments = 24);
// A flat rectangle in the XZ plane facing +Y, split into `subdivisions`² cells; its texture
// coordinates run 0..uvTiles so a repeating texture tiles across it.
MeshData PlaneData(glm::vec2 size = glm::vec2(1), glm::vec2 uvTiles = glm::vec2(1),
                   int subdivisions = 1);
// A ramp filling the box of `size`: flat at the back (+Z) and rising to full height at the
// front (-Z), with a vertical front face.
MeshData WedgeData(glm::vec3 size = glm::vec3(1));
// A sphere of `radius`.
MeshData SphereData(float radius = 0.5f, int rings = 12, int segments = 24);

// Shared unit shapes (a 1 m box, a cylinder of diameter and height 1, a 1 m plane, a 1 m
// wedge, a sphere of diameter 1). Objects that draw the same shape should share one mesh and
// size it with their scale: the renderer draws all copies of a mesh in one call.
const MeshPtr& UnitBox();
const MeshPtr& UnitCylinder();
const MeshPtr& UnitPlane();
const MeshPtr& UnitWedge();
const MeshPtr& UnitSphere();

} // namespace engine
