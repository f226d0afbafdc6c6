#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One corner of a triangle. Interleaved as the GPU reads it (36 bytes).
struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
    glm::u8vec4 color{255, 255, 255, 255}; // multiplied with the material colour
};

// An axis-aligned box; empty() until something is added.
struct Bounds {
    glm::vec3 min{1e30f};
    glm::vec3 max{-1e30f};

    bool empty() const { return min.x > max.x; }
    void Add(glm::vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Add(const Bounds& b) {
        if (!b.empty()) {
            Add(b.min);
            Add(b.max);
        }
    }
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    // The box that holds this one after `transform`.
    Bounds Transformed(const glm::mat4& transform) const;
};

// Triangles as lists of vertices and indices. Front faces wind counter-clockwise seen from
// outside, and normals point outwards.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indices.size() / 3; }
    Bounds bounds() const;
    // Adds `other` placed by `transform`, its vertex colours multiplied by `tint`.
    void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1),
                glm::vec4 tint = glm::vec4(1));
    // Sets every vertex colour.
    void Paint(glm::vec4 color);
};

// A mesh the renderer can draw: immutable data with its bounds and an identity the GPU cache
// keys on. Shared between renderers with MeshPtr.
class Mesh {
public:
    explicit Mesh(MeshData data, std::string name = {});

    const MeshData& data() const { return data_; }
    const Bounds& bounds() const { return bounds_; }
    const std::string& name() const { return name_; }
    // Unique in the process, never reused.
    std::uint64_t id() const { return id_; }

private:
    MeshData data_;
    Bounds bounds_;
    std::string name_;
    std::uint64_t id_;
};

using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr MakeMesh(MeshData data, std::string name = {}) {
    return std::make_shared<const Mesh>(std::move(data), std::move(name));
}

} // namespace engine
