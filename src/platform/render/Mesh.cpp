/*
 * Handles mesh geometry on the CPU: measuring it, merging one piece into another and recolouring
 * it. MeshData is the editable stage; constructing a Mesh takes it over, measures its bounds once
 * and gives it an id. Colours are worked on as floats and stored as bytes.
 */
#include "platform/render/Mesh.h"

#include <atomic>

namespace engine {

namespace {
// Atomic, so meshes built on different threads still get distinct ids; counting starts at 1, so 0
// is not handed out.
std::atomic<std::uint64_t> g_nextMeshId{1};

glm::u8vec4 ToBytes(glm::vec4 c) {
    // A tint above 1 could push a channel past 255 and wrap in the byte conversion, hence the
    // clamp first: 0.2 becomes 51, and 2.0 becomes 255.
    const glm::vec4 clamped = glm::clamp(c, glm::vec4(0), glm::vec4(1));
    return glm::u8vec4(glm::round(clamped * 255.0f));
}
} // namespace

Bounds Bounds::Transformed(const glm::mat4& transform) const {
    if (empty()) {
        return *this;
    }
    // Centre and extents: the extents grow by the absolute rotation-scale part.
    const glm::vec3 c = glm::vec3(transform * glm::vec4(center(), 1));
    const glm::vec3 e = extents();
    const glm::mat3 m(transform);
    // A unit cube turned 45 degrees about Y has half-width 0.5 * 0.707 + 0.5 * 0.707, about 0.707,
    // in X and Z.
    const glm::vec3 r = glm::abs(m[0]) * e.x + glm::abs(m[1]) * e.y + glm::abs(m[2]) * e.z;
    Bounds out;
    out.min = c - r;
    out.max = c + r;
    return out;
}

Bounds MeshData::bounds() const {
    Bounds b;
    for (const auto& v : vertices) {
        b.Add(v.position);
    }
    return b;
}

void MeshData::Append(const MeshData& other, const glm::mat4& transform, glm::vec4 tint) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling,
    // where the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns the winding inside out; swap two corners to keep it.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    vertices.reserve(vertices.size() + other.vertices.size());
    for (const auto& v : other.vertices) {
        Vertex w = v;
        w.position = glm::vec3(transform * glm::vec4(v.position, 1));
        const glm::vec3 n = normalMatrix * v.normal;
        const float len = glm::length(n);
        // A normal that comes out with zero length keeps its old value instead of being divided by
        // zero.
        w.normal = len > 0 ? n / len : v.normal;
        w.color = ToBytes(glm::vec4(v.color) / 255.0f * tint);
        vertices.push_back(w);
    }
    indices.reserve(indices.size() + other.indices.size());
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
    }
}

void MeshData::Paint(glm::vec4 color) {
    const glm::u8vec4 c = ToBytes(color);
    for (auto& v : vertices) {
        v.color = c;
    }
}

// bounds_ is measured from data_, not from the moved-from parameter, which relies on data_ being
// declared before bounds_ in the class.
Mesh::Mesh(MeshData data, std::string name)
    : data_(std::move(data)), bounds_(data_.bounds()), name_(std::move(name)),
      id_(g_nextMeshId.fetch_add(1)) {}

} // namespace engine
