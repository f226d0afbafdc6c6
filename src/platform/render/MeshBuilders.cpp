/*
 * Generates simple solids and a flat grid as vertex and index lists, centred on the origin. Flat
 * faces go through two helpers that give each face its own vertices and turn the winding to agree
 * with the requested normal. Curved sides and grids write their indices directly, so there the
 * corner order in the code itself decides which side is the front. The Unit functions wrap these
 * shapes as meshes that are built once and then shared.
 */
#include "platform/render/MeshBuilders.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// Adds a triangle facing `normal`, fixing the winding if the corners were given clockwise.
void AddTriangle(MeshData& m, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal, glm::vec2 ua,
                 glm::vec2 ub, glm::vec2 uc) {
    // The cross product points to the side from which a, b, c run counter-clockwise; a negative
    // dot means that is the wrong side. The texture coordinates swap along with their corners.
    if (glm::dot(glm::cross(b - a, c - a), normal) < 0) {
        std::swap(b, c);
        std::swap(ub, uc);
    }
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({a, normal, ua});
    m.vertices.push_back({b, normal, ub});
    m.vertices.push_back({c, normal, uc});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// Adds a flat quad given as a loop of corners, facing `normal`.
void AddQuad(MeshData& m, const glm::vec3 (&p)[4], glm::vec3 normal,
             const glm::vec2 (&uv)[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    glm::vec3 q[4] = {p[0], p[1], p[2], p[3]};
    glm::vec2 t[4] = {uv[0], uv[1], uv[2], uv[3]};
    // Swapping corners 1 and 3 reverses the loop while corner 0 stays first, so the 0-2 diagonal
    // that splits the quad is unchanged. Callers only need to list the corners in order around the
    // edge.
    if (glm::dot(glm::cross(q[1] - q[0], q[2] - q[0]), normal) < 0) {
        std::swap(q[1], q[3]);
        std::swap(t[1], t[3]);
    }
    // Indices count from the vertices already in the mesh, which lets faces be added one after
    // another.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (int i = 0; i < 4; ++i) {
        m.vertices.push_back({q[i], normal, t[i]});
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

} // namespace

MeshData BoxData(glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    // Each face: its normal and two in-face axes.
    struct Face {
        glm::vec3 n, u, v;
    };
    // In each row u cross v equals n, so the corners built below already run counter-clockwise.
    static constexpr Face faces[] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    MeshData m;
    for (const auto& f : faces) {
        // The products are per component, so each axis picks up its own half size. For size (2, 4,
        // 6) the +X face has c = (1, 0, 0), u = (0, 0, -3) and v = (0, 2, 0), and its first corner
        // is (1, -2, 3).
        const glm::vec3 c = f.n * h;
        const glm::vec3 u = f.u * h;
        const glm::vec3 v = f.v * h;
        AddQuad(m, {c - u - v, c + u - v, c + u + v, c - u + v}, f.n);
    }
    return m;
}

MeshData CylinderData(float radius, float height, int segments) {
    // Fewer than three segments would enclose no volume.
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    MeshData m;
    auto ring = [&](int i) {
        // Angle 0 points along +Z and grows towards +X.
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        return glm::vec3(std::sin(a), 0, std::cos(a));
    };
    // Side: shared vertices around each ring so the shading is smooth.
    for (int i = 0; i <= segments; ++i) {
        // The last pass returns to the place of the first but with u = 1 instead of 0. Sharing
        // that column would squeeze the whole texture backwards into the last segment.
        const glm::vec3 d = ring(i);
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        m.vertices.push_back({d * radius + glm::vec3(0, -h, 0), d, {u, 0}});
        m.vertices.push_back({d * radius + glm::vec3(0, h, 0), d, {u, 1}});
    }
    for (int i = 0; i < segments; ++i) {
        // Column i holds its bottom vertex at 2i and its top one at 2i + 1, so the next column is
        // two further on: i = 1 joins 2 and 3 to 4 and 5.
        const auto b0 = static_cast<std::uint32_t>(2 * i);
        const std::uint32_t t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        m.indices.insert(m.indices.end(), {b0, b1, t1, b0, t1, t0});
    }
    // Caps.
    for (int i = 0; i < segments; ++i) {
        // The caps repeat the rim positions with their own vertices, because they need straight up
        // or down normals where the side has radial ones.
        const glm::vec3 d0 = ring(i), d1 = ring(i + 1);
        const glm::vec2 c(0.5f);
        // Maps the rim onto a circle of radius 0.5 around the texture's centre, so the cap shows a
        // round cut-out of it.
        const glm::vec2 u0 = c + 0.5f * glm::vec2(d0.x, d0.z);
        const glm::vec2 u1 = c + 0.5f * glm::vec2(d1.x, d1.z);
        AddTriangle(m, {0, h, 0}, d0 * radius + glm::vec3(0, h, 0),
                    d1 * radius + glm::vec3(0, h, 0), {0, 1, 0}, c, u0, u1);
        AddTriangle(m, {0, -h, 0}, d1 * radius + glm::vec3(0, -h, 0),
                    d0 * radius + glm::vec3(0, -h, 0), {0, -1, 0}, c, u1, u0);
    }
    return m;
}

MeshData PlaneData(glm::vec2 size, glm::vec2 uvTiles, int subdivisions) {
    const int n = std::max(subdivisions, 1);
    MeshData m;
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            // f runs from 0 to 1 across the plane. The second texture coordinate is flipped, so it
            // is 0 at the +Z edge and uvTiles.y at the -Z edge.
            const glm::vec2 f(static_cast<float>(i) / n, static_cast<float>(j) / n);
            m.vertices.push_back({{(f.x - 0.5f) * size.x, 0, (f.y - 0.5f) * size.y},
                                  {0, 1, 0},
                                  {f.x * uvTiles.x, (1 - f.y) * uvTiles.y}});
        }
    }
    const auto row = static_cast<std::uint32_t>(n + 1);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            // Vertices lie row by row, n + 1 to a row. With n = 2 a row has 3, and the cell at i =
            // 1, j = 1 gets a = 4, b = 5, d = 7 and c = 8.
            const auto a = static_cast<std::uint32_t>(j) * row + static_cast<std::uint32_t>(i);
            const std::uint32_t b = a + 1, d = a + row, c = d + 1;
            // Counter-clockwise seen from above (+Y).
            m.indices.insert(m.indices.end(), {a, d, c, a, c, b});
        }
    }
    return m;
}

MeshData WedgeData(glm::vec3 size) {
    const glm::vec3 h = size * 0.5f;
    // Corners: back edge on the ground (+Z), front edge at the ground and at the top (-Z).
    const glm::vec3 bl{-h.x, -h.y, h.z}, br{h.x, -h.y, h.z};
    const glm::vec3 fl{-h.x, -h.y, -h.z}, fr{h.x, -h.y, -h.z};
    const glm::vec3 tl{-h.x, h.y, -h.z}, tr{h.x, h.y, -h.z};
    MeshData m;
    AddQuad(m, {fl, fr, br, bl}, {0, -1, 0});
    AddQuad(m, {fr, fl, tl, tr}, {0, 0, -1});
    // The slope runs along (0, -size.y, size.z), and (0, size.z, size.y) is perpendicular to it. A
    // height of 3 and a depth of 4 give the normal (0, 0.8, 0.6).
    AddQuad(m, {bl, br, tr, tl}, glm::normalize(glm::vec3(0, size.z, size.y)));
    AddTriangle(m, bl, fl, tl, {-1, 0, 0}, {1, 0}, {0, 0}, {0, 1});
    AddTriangle(m, br, tr, fr, {1, 0, 0}, {0, 0}, {1, 1}, {1, 0});
    return m;
}

MeshData SphereData(float radius, int rings, int segments) {
    // Two rings give one row of vertices between the poles, the least that encloses a volume.
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    MeshData m;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        const float polar = v * glm::pi<float>();
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float a = u * glm::two_pi<float>();
            // The polar angle runs from 0 at the top (+Y) to pi at the bottom. On a unit sphere
            // the direction is also the position, so d serves as the normal.
            const glm::vec3 d(std::sin(polar) * std::sin(a), std::cos(polar),
                              std::sin(polar) * std::cos(a));
            // Each row, the poles included, has segments + 1 vertices: the repeated column closes
            // the texture seam, and the pole copies differ only in u.
            m.vertices.push_back({d * radius, d, {u, 1 - v}});
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const auto a = static_cast<std::uint32_t>(r) * row + static_cast<std::uint32_t>(s);
            const std::uint32_t b = a + 1, c = a + row, d = c + 1;
            // a-b along a ring (towards +angle), c-d on the ring below.
            if (r != 0) {
                // In the top row a and b are both the pole, so this triangle would have no area;
                // the bottom row drops the other one for the same reason. With 2 rings and 3
                // segments, 6 triangles remain of 12.
                m.indices.insert(m.indices.end(), {a, c, b});
            }
            if (r != rings - 1) {
                m.indices.insert(m.indices.end(), {b, c, d});
            }
        }
    }
    return m;
}

const MeshPtr& UnitBox() {
    // Built on the first call, and C++ makes that initialisation thread-safe. Later calls return
    // the same mesh with the same id, so a cache keyed on the id holds one copy however many
    // objects use it.
    static const MeshPtr mesh = MakeMesh(BoxData(), "box");
    return mesh;
}

const MeshPtr& UnitCylinder() {
    static const MeshPtr mesh = MakeMesh(CylinderData(), "cylinder");
    return mesh;
}

const MeshPtr& UnitPlane() {
    static const MeshPtr mesh = MakeMesh(PlaneData(), "plane");
    return mesh;
}

const MeshPtr& UnitWedge() {
    static const MeshPtr mesh = MakeMesh(WedgeData(), "wedge");
    return mesh;
}

const MeshPtr& UnitSphere() {
    // The shape comes from SphereData's default arguments, so changing those changes this shared
    // mesh too.
    static const MeshPtr mesh = MakeMesh(SphereData(), "sphere");
    return mesh;
}

} // namespace engine
