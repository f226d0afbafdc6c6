/*
 * Turns a world description into scene objects. BuildWorld makes the road graph and the root
 * groups, lets the builders gather geometry in grid cells, and only then emits each cell as static
 * meshes and fills in the minimap's data. WorldBuild's helpers give the builders colliders,
 * triggers and the right kits or parent for a highway section. The remaining functions load the
 * game's description and hand a built world's roads and water to a minimap.
 */
#include "content/world/DetailDistance.h"
#include "content/world/WorldParts.h"
#include "content/world/WorldRoads.h"
#include "platform/minimap/Minimap.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace brindor::world {

// Heading 0 points along -Z and 90 along -X; the vector's y is the world's Z. The length of `d`
// does not matter, and the result lies between -180 and 180.
float HeadingOf(glm::vec2 d) {
    return glm::degrees(std::atan2(-d.x, -d.y));
}

// The inverse of HeadingOf, giving a unit vector: 90 degrees becomes (-1, 0).
glm::vec2 DirectionOf(float headingDegrees) {
    const float h = glm::radians(headingDegrees);
    return {-std::sin(h), -std::cos(h)};
}

namespace {

// The side of a square cell. Larger cells merge more into one mesh but make the switching by
// distance coarser.
constexpr float kCell = 64;

// Flat finishes such as paint and ground cast no shadow, having nothing below them to shade. A
// Finish not listed here would get the plain Look.
Look LookOf(Finish f) {
    Look look;
    switch (f) {
    case Finish::Solid:
    case Finish::Detail:
    case Finish::Far:
        break;
    case Finish::Paint:
    case Finish::Facade:
    case Finish::Clutter:
        look.castShadows = false;
        break;
    case Finish::Asphalt:
    case Finish::Ground:
    case Finish::Pavement:
        look.texture = engine::Texture::Grain;
        look.castShadows = false;
        break;
    case Finish::Rough:
        look.texture = engine::Texture::Grain;
        break;
    }
    return look;
}

const char* NameOf(Finish f) {
    switch (f) {
    case Finish::Solid:
        return "solid";
    case Finish::Paint:
        return "paint";
    case Finish::Asphalt:
        return "asphalt";
    case Finish::Ground:
        return "ground";
    case Finish::Rough:
        return "rough";
    case Finish::Pavement:
        return "pavement";
    case Finish::Detail:
        return "detail";
    case Finish::Far:
        return "far";
    case Finish::Facade:
        return "facade";
    case Finish::Clutter:
        return "clutter";
    }
    return "";
}

} // namespace

// Looking up a cell creates its kit if there is none yet. The floor matters for negative
// positions: x = -10 goes to cell -1, whereas plain truncation would put it in cell 0 and make
// that cell twice as wide.
MeshKit& CellKits::At(glm::vec2 where, Finish finish) {
    const int cx = static_cast<int>(std::floor(where.x / kCell));
    const int cz = static_cast<int>(std::floor(where.y / kCell));
    return kits_[{cx, cz, finish}];
}

// Makes one static object per filled kit, with names such as "world solid -1,0", and enters the
// finishes that depend on distance in `switches`.
void CellKits::Emit(engine::Scene& scene, engine::GameObject* parent, const std::string& prefix,
                    DetailDistance& switches) {
    for (auto& [key, kit] : kits_) {
        // A kit can be empty because At creates it on lookup, even if nothing is then added.
        if (kit.empty()) {
            continue;
        }
        const auto [cx, cz, finish] = key;
        engine::MeshRenderer& r = PlaceStatic(scene, parent,
                                              prefix + " " + NameOf(finish) + " " +
                                                  std::to_string(cx) + "," + std::to_string(cz),
                                              kit, LookOf(finish));
        // A cell's detail and stand-in switch by its middle: the detail holds trees and lamps
        // the stand-in lacks, so their own centres differ and could leave a gap with neither
        // drawn. Facades, only a finish on the detail, switch by their own centre: a long
        // building's windows start at its walls, not at its cell's middle.
        const glm::vec2 middle = (glm::vec2(cx, cz) + 0.5f) * kCell;
        if (finish == Finish::Detail || finish == Finish::Clutter) {
            switches.nearOnly.push_back({&r, middle});
        } else if (finish == Finish::Facade) {
            // The mesh's bounds are in its own space, so they are moved to world space before the
            // centre is taken.
            const glm::vec3 c =
                r.mesh->bounds().Transformed(r.gameObject().localToWorld()).center();
            switches.facades.push_back({&r, {c.x, c.z}});
        } else if (finish == Finish::Far) {
            switches.farOnly.push_back({&r, middle});
        }
    }
    // The kits are used up here, so references obtained from At must not be used afterwards.
    kits_.clear();
}

// A null parent means the world's root, which must be set before the first call.
engine::GameObject& WorldBuild::Group(const std::string& name, engine::GameObject* parent) {
    return scene.CreateObject(name, parent ? parent : root);
}

// Makes a box collider with nothing drawn. A null parent puts it under `solids`, and a null `tag`
// leaves the object untagged.
engine::GameObject& WorldBuild::Solid(const std::string& name, glm::vec3 centre, glm::vec3 size,
                                      float headingDegrees, const char* tag,
                                      engine::GameObject* parent) {
    engine::GameObject& o = scene.CreateObject(name, parent ? parent : solids);
    o.setPosition(centre);
    o.setRotation(engine::Heading(headingDegrees));
    if (tag) {
        o.setTag(tag);
    }
    o.AddComponent<engine::BoxCollider>().size = size;
    return o;
}

// Built as a solid first and then switched to a trigger, so the same defaults for parent and tag
// apply.
engine::GameObject& WorldBuild::Trigger(const std::string& name, glm::vec3 centre, glm::vec3 size,
                                        float headingDegrees, const char* tag,
                                        engine::GameObject* parent) {
    engine::GameObject& o = Solid(name, centre, size, headingDegrees, tag, parent);
    o.GetComponent<engine::BoxCollider>()->isTrigger = true;
    return o;
}

// The index here must agree with BuildWorld, which emits kit 0 under highwayOne and kit 1 under
// highwayTwo. Any other name, the empty one included, gets the general kits.
CellKits& WorldBuild::KitsFor(const std::string& section) {
    if (section == WorldTags::kPortSection) {
        return sectionKits[0];
    }
    if (section == WorldTags::kAirportSection) {
        return sectionKits[1];
    }
    return kits;
}

// A null result means the part belongs to no section; passed on as a parent, it makes Group and
// Solid fall back to their defaults.
engine::GameObject* WorldBuild::SectionRoot(const std::string& section) {
    if (section == WorldTags::kPortSection) {
        return out.highwayOne;
    }
    if (section == WorldTags::kAirportSection) {
        return out.highwayTwo;
    }
    return nullptr;
}

// The order matters: the root, solids and section groups come first because the helpers use them,
// then the builders, then the meshes.
BuiltWorld BuildWorld(engine::Scene& scene, const WorldData& data, const WorldOptions& options) {
    BuiltWorld out;
    auto roads = std::make_shared<const RoadNetwork>(data);
    out.roads = roads;
    WorldBuild w(scene, data, *roads, options, out);
    w.root = &scene.CreateObject("World");
    out.root = w.root;
    // The component shares ownership of the road graph with the result, so the graph stays alive
    // as long as either holds it.
    w.root->AddComponent<WorldRoads>().roads = roads;
    w.solids = &w.Group("Solids");

    // The two switchable highway sections.
    out.highwayOne = &w.Group("HighwayOnePortSide");
    out.highwayOne->setTag(WorldTags::kPortSection);
    out.highwayTwo = &w.Group("HighwayTwoAirportSide");
    out.highwayTwo->setTag(WorldTags::kAirportSection);

    BuildGround(w);
    BuildRoads(w);
    BuildHighways(w);
    BuildBlocks(w);
    BuildProps(w);
    BuildCars(w);
    BuildSpawnPoints(w);

    auto& distance = w.root->AddComponent<DetailDistance>();
    // Emitting waits until the builders are done, since several may add to the same cell and
    // anything added later would miss its mesh.
    w.kits.Emit(scene, &w.Group("Static"), "world", distance);
    // Each section's meshes hang under its own group, so switching the group switches its drawing
    // too.
    w.sectionKits[0].Emit(scene, out.highwayOne, "H1", distance);
    w.sectionKits[1].Emit(scene, out.highwayTwo, "H2", distance);

    // The minimap's picture of the roads.
    for (const RoadEdge& e : roads->edges()) {
        BuiltWorld::MapRoad road;
        for (glm::vec2 p : e.line) {
            road.points.emplace_back(p.x, 0, p.y);
        }
        // The half width runs from the centreline to the kerb, so the map shows the full road with
        // its parking strips and shoulders.
        road.width = 2 * e.halfWidth;
        out.mapRoads.push_back(std::move(road));
    }
    // The corners go round the rectangle in order, which makes them usable as an outline.
    for (const WaterDesc& water : data.water) {
        out.mapWater.push_back({{water.min.x, 0, water.min.y},
                                {water.max.x, 0, water.min.y},
                                {water.max.x, 0, water.max.y},
                                {water.min.x, 0, water.max.y}});
    }
    return out;
}

void AddWorldToMinimap(engine::Minimap& map, const BuiltWorld& world) {
    for (const auto& road : world.mapRoads) {
        map.AddRoad(road.points, road.width);
    }
    for (const auto& water : world.mapWater) {
        map.AddWater(water);
    }
}

// The static is filled on the first call, and later calls return the same object, so the reference
// stays good while the program runs.
const WorldData& GameWorldData() {
    static const WorldData data = [] {
        LoadedWorld loaded = LoadWorldData(DefaultWorldFile());
        if (!loaded.ok()) {
            std::fprintf(stderr, "%s\n", loaded.error.c_str());
            std::exit(1);
        }
        // A member of a local is not moved on return by itself, so without std::move the whole
        // description would be copied.
        return std::move(loaded.data);
    }();
    return data;
}

} // namespace brindor::world
