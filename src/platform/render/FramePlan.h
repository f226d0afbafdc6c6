#pragma once

// What one frame draws, gathered from the scene without touching the GPU. The GL backend
// turns a plan into draw calls; tests and benchmarks can look at it directly.

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Quality.h"
#include "platform/render/Sky.h"

#include <cstdint>
#include <vector>

namespace engine {

// One drawn copy of a mesh as the GPU reads it: an affine placement (three rows), the normal
// matrix (three columns), the colour and the texture transform (scale xy, offset zw).
struct InstanceData {
    glm::vec4 row[3];
    glm::vec3 normal[3];
    glm::vec4 color;
    glm::vec4 uvTransform;
};
static_assert(sizeof(InstanceData) == 116, "instance layout is read by the vertex shader");

// Consecutive instances of one mesh with one texture: one instanced draw call.
struct InstanceRun {
    MeshPtr mesh;
    Texture texture = Texture::None;
    std::size_t first = 0; // into FramePlan::instances
    std::size_t count = 0;
};

// The triangles of a static batch whose centres lie in one square of the ground: a run of the
// batch's index list, with the bounds of those triangles.
struct BatchPiece {
    Bounds bounds;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Static meshes merged in world space, with their colours baked into the vertices. The index
// list runs piece by piece, so what is culled piece by piece is still drawn in few calls.
struct StaticBatch {
    std::uint64_t id = 0;      // unique, never reused
    std::uint64_t version = 0; // changes whenever `data` is rebuilt
    Texture texture = Texture::None;
    bool castShadows = true;
    bool large = false; // holds meshes larger than a cell, drawn after the rest
    MeshData data;
    Bounds bounds;
    std::vector<BatchPiece> pieces; // cover `data.indices` in order
    int members = 0;
};

// A run of one static batch's index list to draw: neighbouring pieces that passed culling.
struct BatchDraw {
    const StaticBatch* batch = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool shadowed = false; // reaches into the shadow map's box, so it looks shadows up
    Bounds bounds;         // of the pieces drawn
};

struct FramePlan {
    glm::ivec2 outputSize{0};
    bool hasCamera = false;
    glm::mat4 view{1}, projection{1}, viewProjection{1};
    glm::vec3 cameraPosition{0};
    float viewDistance = 0;
    bool drawSky = true;
    glm::vec4 clearColor{0, 0, 0, 1};
    const SkyMaterial* sky = nullptr;
    const QualityPreset* quality = nullptr;
    int mipmapLimit = 0;

    bool shadows = false;
    glm::mat4 shadowViewProjection{1};
    float shadowDistance = 0;

    std::vector<InstanceData> instances;
    std::vector<InstanceRun> opaque, transparent, casters;
    std::vector<BatchDraw> staticOpaque, staticCasters;
    // The sky dome's patches to draw (see SkyDome.h): those in view and not wholly behind
    // occluders. Empty when the camera draws no sky.
    std::vector<std::uint32_t> skyPatches;

    int objectsInView = 0;
    int staticBatchesInView = 0;
    // Left out although in view, for lying wholly behind occluders.
    int piecesOccluded = 0;  // pieces of static batches
    int objectsOccluded = 0; // moving meshes
};

} // namespace engine
