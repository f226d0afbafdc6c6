#pragma once

#include "platform/render/FramePlan.h"

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {

class MeshRenderer;
class Scene;

// Keeps merged batches of a scene's static renderers: one per grid cell of the world and per
// texture, rebuilt only when a member changes (switched on or off, a new mesh or material,
// MarkChanged) or goes away. Each batch is split into pieces of kPieceSize metres (kCellSize
// for the large batch) that are culled on their own.
class StaticBatches {
public:
    static constexpr float kCellSize = 64;  // metres
    static constexpr float kPieceSize = 16; // metres
    // Meshes wider than a cell (the ground, a lake) share a batch of their own.
    static constexpr int kLargeCell = -0x7fffffff;

    // Brings the batches up to date with the static, opaque renderers of `scene`.
    void Update(const Scene& scene);
    void Clear();

    const std::vector<const StaticBatch*>& batches() const { return list_; }
    int rebuildsLastUpdate() const { return rebuilds_; }

private:
    using Key = std::tuple<int, int, Texture, bool>; // cell x, cell z, texture, casts shadows
    struct Member {
        std::uint64_t serial = 0; // tells a new renderer at a reused address apart
        MeshPtr mesh;
        Material material;
        std::uint64_t version = 0;
        bool visible = false;
        Key key;
        std::uint64_t seen = 0;
    };
    struct Cell {
        std::unique_ptr<StaticBatch> batch;
        std::vector<const MeshRenderer*> members;
        bool dirty = true;
    };

    void Rebuild(const Key& key, Cell& cell);

    std::unordered_map<const MeshRenderer*, Member> members_;
    std::map<Key, Cell> cells_;
    std::vector<const StaticBatch*> list_;
    std::uint64_t updates_ = 0;
    int rebuilds_ = 0;
};

} // namespace engine
