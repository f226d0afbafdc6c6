#pragma once

// What the world's part builders share while a world is being built. Internal to the
// world builders.

#include "content/world/MeshKit.h"
#include "content/world/Random.h"
#include "content/world/World.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace brindor::world {

class DetailDistance;

// Heights above the ground of the surfaces laid over it, in metres: shared by the builders that
// lay them and by the ground, which leaves out the grass they hide.
inline constexpr float kKerbTop = 0.15f;    // blocks' pavements
inline constexpr float kRoadY = 0.04f;      // carriageways
inline constexpr float kJunctionY = 0.045f; // junctions
inline constexpr float kLotY = 0.03f;       // the depot's, bus station's and yard's lots
inline constexpr float kDistrictY = 0.015f; // districts laid on concrete or asphalt

// The ways static world geometry is drawn; each has its own merged meshes.
enum class Finish {
    Solid,    // buildings, props: plain colours, casting shadows
    Paint,    // flat paint on roads and squares: plain colours, no shadows
    Asphalt,  // roads: grainy, no shadows
    Ground,   // grass, concrete yards: grainy, no shadows
    Rough,    // grainy solids that cast shadows: quay walls, barriers
    Pavement, // pavements and their kerbs: grainy, no shadows (a kerb's shadow is about a
              // shadow texel wide and would only flicker, and the slabs' tops would fill the
              // shadow map)
    Detail,   // small solids (trees, lamps, benches) and detailed buildings: drawn only near
              // the camera
    Far,      // the plain stand-ins of detailed buildings: drawn only away from the camera
    Facade,   // window bands, piers and awnings of detailed buildings: near only, no shadows
    Clutter,  // lamps, benches, posts and the like: near only, no shadows
};

// Static geometry gathered per 64 m cell of the ground (the renderer batches by the same
// cells), so the world is a few hundred meshes rather than tens of thousands.
class CellKits {
public:
    MeshKit& At(glm::vec2 where, Finish finish);
    // Puts every kit into the scene under `parent` and forgets them, handing the renderers
    // that are switched by distance (Detail, Far and Facade kits) to `switches`.
    void Emit(engine::Scene& scene, engine::GameObject* parent, const std::string& prefix,
              DetailDistance& switches);

private:
    std::map<std::tuple<int, int, Finish>, MeshKit> kits_;
};

struct WorldBuild {
    WorldBuild(engine::Scene& s, const WorldData& d, const RoadNetwork& r, const WorldOptions& o,
               BuiltWorld& built)
        : scene(s), data(d), roads(r), options(o), out(built), random(d.seed) {}

    engine::Scene& scene;
    const WorldData& data;
    const RoadNetwork& roads;
    const WorldOptions& options;
    BuiltWorld& out;
    Random random;
    engine::GameObject* root = nullptr;
    engine::GameObject* solids = nullptr; // colliders of the permanent world
    CellKits kits;                        // permanent static geometry
    CellKits sectionKits[2];              // geometry of H1 and H2

    // A new empty object under `parent` (the root when null).
    engine::GameObject& Group(const std::string& name, engine::GameObject* parent = nullptr);
    // A static solid box: its collider (tagged), nothing drawn. `centre` is the box's middle.
    engine::GameObject& Solid(const std::string& name, glm::vec3 centre, glm::vec3 size,
                              float headingDegrees = 0, const char* tag = nullptr,
                              engine::GameObject* parent = nullptr);
    // A static trigger box, tagged.
    engine::GameObject& Trigger(const std::string& name, glm::vec3 centre, glm::vec3 size,
                                float headingDegrees, const char* tag,
                                engine::GameObject* parent = nullptr);
    // Kits of the section an edge belongs to (or the permanent ones).
    CellKits& KitsFor(const std::string& section);
    engine::GameObject* SectionRoot(const std::string& section);
};

// The part builders, in the order the world is built.
void BuildGround(WorldBuild& w);
void BuildRoads(WorldBuild& w);
void BuildHighways(WorldBuild& w);
void BuildBlocks(WorldBuild& w);
void BuildProps(WorldBuild& w);
void BuildCars(WorldBuild& w);
void BuildSpawnPoints(WorldBuild& w);

// Heading (degrees about +Y) that faces a ground direction (x, z).
float HeadingOf(glm::vec2 direction);
// The ground direction a heading faces.
glm::vec2 DirectionOf(float headingDegrees);

} // namespace brindor::world
