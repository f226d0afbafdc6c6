#pragma once

// Building meshes in code: coloured boxes, cylinders, spheres, wedges, flat polygons and road
// ribbons gathered into one mesh (their colours baked into the vertices), and the few ways a
// finished mesh is put into a scene.

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
class MeshRenderer;
} // namespace engine

namespace brindor::world {

// A colour from 0-255 components, for palettes written as designers give them.
constexpr glm::vec4 Rgb(int r, int g, int b, float a = 1.0f) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, a};
}

class MeshKit {
public:
    engine::MeshData data;

    bool empty() const { return data.indices.empty(); }
    std::size_t triangles() const { return data.triangleCount(); }

    // A box standing centred at `centre`, turned `headingDegrees` about +Y.
    void Box(glm::vec3 centre, glm::vec3 size, glm::vec4 colour, float headingDegrees = 0);
    void Box(const glm::mat4& place, glm::vec3 size, glm::vec4 colour);
    // The four upright sides of a box (no top or bottom): a band round a building.
    void Band(glm::vec3 centre, glm::vec3 size, glm::vec4 colour);
    // Only the two faces of a box that look along x (or z when `alongZ`): the visible ends
    // of a slab that runs through a building.
    void Ends(glm::vec3 centre, glm::vec3 size, glm::vec4 colour, bool alongZ);
    // An upright cylinder centred at `centre`.
    void Cylinder(glm::vec3 centre, float radius, float height, glm::vec4 colour,
                  int segments = 10);
    void Cylinder(const glm::mat4& place, float radius, float height, glm::vec4 colour,
                  int segments = 10);
    void Sphere(glm::vec3 centre, glm::vec3 radii, glm::vec4 colour, int rings = 5,
                int segments = 8);
    void Sphere(const glm::mat4& place, float radius, glm::vec4 colour, int rings = 5,
                int segments = 8);
    // A ramp filling the box (see WedgeData), turned about +Y.
    void Wedge(glm::vec3 centre, glm::vec3 size, glm::vec4 colour, float headingDegrees = 0);
    void Wedge(const glm::mat4& place, glm::vec3 size, glm::vec4 colour);
    // A flat, convex polygon on the ground plane at height y, facing up. Texture coordinates
    // are the world x and z divided by `uvMetres`.
    void Polygon(const std::vector<glm::vec2>& outline, float y, glm::vec4 colour,
                 float uvMetres = 8);
    // A flat quad from four corners (any order round it), facing up.
    void Quad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, float y, glm::vec4 colour,
              float uvMetres = 8);
    // A flat ribbon along a polyline, `left` and `right` metres either side of it (right of
    // its direction positive). u runs across, v along in units of `vMetres`.
    void Ribbon(const std::vector<glm::vec2>& line, float left, float right, float y,
                glm::vec4 colour, float vMetres = 8);
    // A vertical wall along a polyline from y0 to y1, facing to the right of its direction.
    void Wall(const std::vector<glm::vec2>& line, float offset, float y0, float y1,
              glm::vec4 colour);
    // Dashes along a polyline, `lateral` metres to its right, from `from` to `to` metres.
    void Dashes(const std::vector<glm::vec2>& line, float lateral, float width, float dash,
                float gap, float y, glm::vec4 colour);
    void Append(const MeshKit& other, const glm::mat4& place = glm::mat4(1));
};

// How a finished mesh is drawn.
struct Look {
    engine::Texture texture = engine::Texture::None;
    glm::vec2 textureScale{1};
    bool castShadows = true;
    glm::vec4 tint{1};
};

// A new object `name` under `parent` (placed at the parent's origin) drawing the kit as a
// static mesh. Returns its renderer.
engine::MeshRenderer& PlaceStatic(engine::Scene& scene, engine::GameObject* parent,
                                  std::string name, MeshKit& kit, const Look& look = {});
// The same mesh drawn by `object` itself (moving parts, bus bodies): not static.
engine::MeshRenderer& AttachMesh(engine::GameObject& object, const engine::MeshPtr& mesh,
                                 const Look& look = {});

// A new object `name` under `parent` at `at` in the parent's frame, tagged `tag` when given.
engine::GameObject& Part(engine::GameObject& parent, const char* name, glm::vec3 at,
                         const char* tag = nullptr);
// A new object under `parent` at `at` drawing the shared unit box, sized by its scale `size`,
// in a plain colour (not static). Returns its renderer.
engine::MeshRenderer& BoxPart(engine::GameObject& parent, const char* name, glm::vec3 at,
                              glm::vec3 size, glm::vec4 colour, bool castShadows = true);

// Polyline helpers.
float PolylineLength(const std::vector<glm::vec2>& line);
// Calls `at(point, direction)` every `step` metres along a polyline, from `start`.
void WalkPolyline(const std::vector<glm::vec2>& line, float start, float step,
                  const std::function<void(glm::vec2, glm::vec2)>& at);
// Splits a polyline into pieces of at most `piece` metres (sharing their end points).
std::vector<std::vector<glm::vec2>> SplitPolyline(const std::vector<glm::vec2>& line, float piece);

} // namespace brindor::world
