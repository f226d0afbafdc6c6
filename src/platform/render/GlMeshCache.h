#pragma once

#include "platform/render/FramePlan.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

// What a draw call needs of an uploaded mesh.
struct GpuDraw {
    unsigned vao = 0;
    int indexCount = 0;
};

// Meshes and static batches on the GPU, uploaded on first use. A mesh's buffers go once the
// mesh itself is gone; a batch's once it has not been drawn for a while.
class GlMeshCache {
public:
    // Mesh vertex arrays read their instances from `instanceBuffer`.
    explicit GlMeshCache(unsigned instanceBuffer) : instanceBuffer_(instanceBuffer) {}
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    GpuDraw Mesh(const MeshPtr& mesh);
    GpuDraw Batch(const StaticBatch& batch, std::uint64_t frame);
    void Sweep(std::uint64_t frame);

private:
    struct Buffers {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
        std::weak_ptr<const engine::Mesh> owner; // meshes
        std::uint64_t version = 0;               // batches
        std::uint64_t lastUsed = 0;              // batches
    };
    static void Free(Buffers& b);

    unsigned instanceBuffer_;
    std::unordered_map<std::uint64_t, Buffers> meshes_;
    std::unordered_map<std::uint64_t, Buffers> batches_;
};

} // namespace engine
