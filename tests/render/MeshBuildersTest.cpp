/*
 * Checks the geometry of the built shapes: winding, normals, size, centring and texture
 * coordinates. One table of shapes goes through the same triangle checks, with the face normal
 * worked out from the corners and compared with the stored ones. Further tests cover appending one
 * mesh to another under a transform, the bounds of a turned box, and the sharing of unit meshes,
 * which lets copies be drawn together.
 */
#include "platform/render/MeshBuilders.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace engine;

struct ShapeCase {
    std::string name;
    MeshData data;
    glm::vec3 size;    // expected bounds size
    bool closedConvex; // every face looks away from the centre
};

// The expected sizes follow from the arguments: a cylinder of radius 0.5 and height 2 measures 1
// by 2 by 1, and a sphere of radius 1 measures 2 each way. The plane is flat, so its height is 0.
std::vector<ShapeCase> Shapes() {
    return {
        {"box", BoxData({2, 3, 4}), {2, 3, 4}, true},
        {"cylinder", CylinderData(0.5f, 2, 16), {1, 2, 1}, true},
        {"plane", PlaneData({4, 6}, {2, 3}, 3), {4, 0, 6}, false},
        {"wedge", WedgeData({2, 1, 3}), {2, 1, 3}, true},
        {"sphere", SphereData(1, 8, 12), {2, 2, 2}, true},
    };
}

// Takes the position of a triangle's first index, not the triangle's number. The result points to
// the side from which the corners run counter-clockwise; its length is twice the area, so a
// degenerate triangle gives zero.
glm::vec3 FaceNormal(const MeshData& m, std::size_t t) {
    const glm::vec3 a = m.vertices[m.indices[t]].position;
    const glm::vec3 b = m.vertices[m.indices[t + 1]].position;
    const glm::vec3 c = m.vertices[m.indices[t + 2]].position;
    return glm::cross(b - a, c - a);
}

// Back faces are culled, so a triangle wound the wrong way is a hole in the shape.
TEST(MeshBuilders, TrianglesFaceOutwardsAndAgreeWithTheirNormals) {
    for (const auto& s : Shapes()) {
        SCOPED_TRACE(s.name);
        const MeshData& m = s.data;
        ASSERT_FALSE(m.indices.empty());
        ASSERT_EQ(m.indices.size() % 3, 0u);
        // The mean of the corners lies inside a convex shape.
        glm::vec3 centre(0);
        for (const auto& v : m.vertices) {
            centre += v.position / static_cast<float>(m.vertices.size());
        }
        for (std::size_t t = 0; t < m.indices.size(); t += 3) {
            for (int k = 0; k < 3; ++k) {
                ASSERT_LT(m.indices[t + k], m.vertices.size());
            }
            const glm::vec3 n = FaceNormal(m, t);
            // Has to stop the test before the normalize below, which would divide by zero for such
            // a triangle.
            ASSERT_GT(glm::length(n), 1e-7f) << "degenerate triangle " << t / 3;
            for (int k = 0; k < 3; ++k) {
                const Vertex& v = m.vertices[m.indices[t + k]];
                EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
                // Asks for the same side and not the same direction, since the normals of a
                // rounded shape lean away from its flat triangles.
                EXPECT_GT(glm::dot(glm::normalize(n), v.normal), 0.0f) << "triangle " << t / 3;
            }
            // The centre of a flat plane lies in the plane itself, so the outward test would give
            // zero there. Facing up is checked instead.
            if (s.closedConvex) {
                const glm::vec3 mid =
                    (m.vertices[m.indices[t]].position + m.vertices[m.indices[t + 1]].position +
                     m.vertices[m.indices[t + 2]].position) /
                    3.0f;
                EXPECT_GT(glm::dot(n, mid - centre), 0.0f) << "triangle " << t / 3 << " faces in";
            } else {
                EXPECT_GT(n.y, 0.0f) << "plane triangle " << t / 3 << " faces down";
            }
        }
        const Bounds b = m.bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.max[axis] - b.min[axis], s.size[axis], 1e-4f) << "axis " << axis;
            EXPECT_NEAR(b.center()[axis], 0.0f, 1e-4f) << "axis " << axis;
        }
    }
}

TEST(MeshBuilders, WedgeRisesTowardsTheFront) {
    const MeshData m = WedgeData({2, 1, 4});
    // The highest corners lie at the front (-Z), the back edge lies on the ground.
    for (const auto& v : m.vertices) {
        // The wedge is centred, so it spans -0.5 to 0.5 in height and -2 to 2 in depth. The limits
        // sit just inside those ends to allow for rounding.
        if (v.position.y > 0.49f) {
            EXPECT_NEAR(v.position.z, -2.0f, 1e-5f);
        }
        if (v.position.z > 1.99f) {
            EXPECT_NEAR(v.position.y, -0.5f, 1e-5f);
        }
    }
}

TEST(MeshBuilders, PlaneTextureCoordinatesTile) {
    const MeshData m = PlaneData({10, 10}, {5, 2}, 2);
    // Keeps the largest coordinate on each axis, which is the number of times the texture repeats
    // across the plane.
    glm::vec2 hi(0);
    for (const auto& v : m.vertices) {
        hi = glm::max(hi, v.uv);
    }
    EXPECT_FLOAT_EQ(hi.x, 5);
    EXPECT_FLOAT_EQ(hi.y, 2);
}

// Appending places, re-colours and (for mirroring transforms) re-winds the added triangles.
TEST(MeshData, AppendKeepsTrianglesFacingTheirNormals) {
    struct Case {
        std::string name;
        glm::mat4 transform;
    };
    // A scale of -1 on one axis turns the corner order round, so without re-winding the mirrored
    // box would face inwards. Uneven stretching tests that the normals still fit their faces.
    const Case cases[] = {
        {"moved and turned",
         glm::rotate(glm::translate(glm::mat4(1), {5, 0, -3}), 0.7f, {0, 1, 0})},
        {"stretched", glm::scale(glm::mat4(1), {3, 0.5f, 1})},
        {"mirrored", glm::scale(glm::mat4(1), {-1, 1, 1})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshData m;
        m.Append(BoxData({1, 2, 3}));
        m.Append(BoxData(), c.transform, {1, 0.5f, 0, 1});
        ASSERT_EQ(m.vertices.size(), 48u);
        // A box has 24 vertices and 36 indices, so the second box starts at index 36 and vertex
        // 24.
        for (std::size_t t = 36; t < m.indices.size(); t += 3) {
            const glm::vec3 n = FaceNormal(m, t);
            EXPECT_GT(glm::dot(n, m.vertices[m.indices[t]].normal), 0.0f) << "triangle " << t / 3;
        }
        const Vertex& added = m.vertices[24];
        // Half of 255 is 127.5, rounded up to 128. The first box must keep its white.
        EXPECT_EQ(added.color, glm::u8vec4(255, 128, 0, 255));
        EXPECT_EQ(m.vertices[0].color, glm::u8vec4(255));
        const glm::vec3 expected =
            glm::vec3(c.transform * glm::vec4(BoxData().vertices[0].position, 1));
        EXPECT_NEAR(glm::distance(added.position, expected), 0.0f, 1e-5f);
    }
}

TEST(Bounds, TransformedHoldsTheTurnedBox) {
    Bounds b;
    b.Add({-1, -1, -1});
    b.Add({1, 1, 1});
    const glm::mat4 t =
        glm::rotate(glm::translate(glm::mat4(1), {10, 0, 0}), glm::radians(45.0f), {0, 1, 0});
    const Bounds r = b.Transformed(t);
    EXPECT_NEAR(r.center().x, 10, 1e-5f);
    // Turned by 45 degrees about Y, a half width of 1 reaches cos 45 + sin 45, about 1.414, along
    // X and Z, while the height stays as it was.
    EXPECT_NEAR(r.extents().x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(r.extents().y, 1, 1e-5f);
    EXPECT_NEAR(r.extents().z, std::sqrt(2.0f), 1e-5f);
    // Empty bounds must stay empty and not become a box somewhere around the moved origin.
    EXPECT_TRUE(Bounds{}.Transformed(t).empty());
}

TEST(UnitMeshes, AreSharedSoCopiesDrawTogether) {
    EXPECT_EQ(UnitBox().get(), UnitBox().get());
    EXPECT_NE(UnitBox()->id(), UnitCylinder()->id());
    // Equal data does not make equal meshes: each MakeMesh call gives a new id, so copies meant to
    // share a run must share the mesh.
    EXPECT_NE(MakeMesh(BoxData())->id(), MakeMesh(BoxData())->id());
}

} // namespace
