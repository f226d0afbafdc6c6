/*
 * Keeps one vertex array with its vertex and index buffers per mesh or batch id, uploading on
 * first use. A mesh is uploaded once and freed after its owner has gone; a batch is uploaded again
 * when its version changes and freed after lying unused. Freeing happens in Sweep, which must be
 * given the same frame counter as Batch.
 */
#include "platform/render/GlMeshCache.h"

#include "platform/render/GlLayout.h"

#include <epoxy/gl.h>

namespace engine {

namespace {
constexpr std::uint64_t kUnusedFrames = 120;

void Upload(const MeshData& d, unsigned vbo) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices.size() * sizeof(Vertex)),
                 d.vertices.data(), GL_STATIC_DRAW);
    // The element buffer is part of the bound vertex array.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(d.indices.size() * sizeof(std::uint32_t)),
                 d.indices.data(), GL_STATIC_DRAW);
}
} // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, b] : meshes_) {
        Free(b);
    }
    for (auto& [id, b] : batches_) {
        Free(b);
    }
}

void GlMeshCache::Free(Buffers& b) {
    glDeleteVertexArrays(1, &b.vao);
    glDeleteBuffers(1, &b.vbo);
    glDeleteBuffers(1, &b.ibo);
}

GpuDraw GlMeshCache::Mesh(const MeshPtr& mesh) {
    auto [it, inserted] = meshes_.try_emplace(mesh->id());
    Buffers& b = it->second;
    if (inserted) {
        // Does not keep the mesh alive, which is how Sweep can tell that it has gone.
        b.owner = mesh;
        b.indexCount = static_cast<int>(mesh->data().indices.size());
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ibo);
        glBindVertexArray(b.vao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
        Upload(mesh->data(), b.vbo);
        MeshVertexLayout();
        // Instance pointers must refer to the shared buffer, not to the vertex buffer Upload has
        // just bound.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        EnableInstanceAttributes();
        InstanceLayout(0);
    }
    return {b.vao, b.indexCount};
}

GpuDraw GlMeshCache::Batch(const StaticBatch& batch, std::uint64_t frame) {
    auto [it, inserted] = batches_.try_emplace(batch.id);
    Buffers& b = it->second;
    if (inserted) {
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ibo);
        glBindVertexArray(b.vao);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        // Pointers refer to the buffer rather than its storage, so they survive later uploads. The
        // instance attributes stay disabled for batches.
        MeshVertexLayout();
    }
    if (inserted || b.version != batch.version) {
        glBindVertexArray(b.vao);
        Upload(batch.data, b.vbo);
        b.indexCount = static_cast<int>(batch.data.indices.size());
        b.version = batch.version;
    }
    b.lastUsed = frame;
    return {b.vao, b.indexCount};
}

void GlMeshCache::Sweep(std::uint64_t frame) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            Free(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = batches_.begin(); it != batches_.end();) {
        // A batch last used in frame 120 survives a sweep at 240, where the difference is exactly
        // 120, and goes at 360.
        if (frame - it->second.lastUsed > kUnusedFrames) {
            Free(it->second);
            it = batches_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
