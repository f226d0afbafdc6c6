#pragma once

// The game's world: a city grid, a ring of highways, an airport and a port, built into a scene
// from data/world.json.

#include "content/world/RoadNetwork.h"
#include "content/world/WorldData.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class LanePath;
class Minimap;
class Scene;
} // namespace engine

namespace brindor::world {

// Tags the game's route objects look for on the world.
namespace WorldTags {
constexpr const char* kBuilding = "CITY";               // buildings and street furniture
constexpr const char* kParkedCar = "Car";               // cars standing by the road
constexpr const char* kTraffic = "TRAFFIC";             // cars driving the lanes
constexpr const char* kWater = "Water";                 // trigger volumes over open water
constexpr const char* kPortSection = "H1";              // the highway section on the port side
constexpr const char* kAirportSection = "H2";           // the highway section on the airport side
constexpr const char* kToPortSection = "HighwayOne";    // triggers switching H1 on, H2 off
constexpr const char* kToAirportSection = "HighwayTwo"; // triggers switching H2 on, H1 off
constexpr const char* kGround = "Ground";               // the drivable ground
} // namespace WorldTags

inline constexpr int kSpawnPointCount = 49;

// A band a bus drives along: the lanes of a road (between `lateralMin` and `lateralMax`
// metres to the right of its centreline) or a slip road. Junctions are covered by the roads
// that meet there, whose lines run to the junction's middle.
struct DrivableStrip {
    std::vector<glm::vec2> line;
    float lateralMin = 0, lateralMax = 0;
    std::string name;
};

// A stretch of the line between land and open water, land on its left looking along it.
struct QuayEdge {
    glm::vec2 a{0}, b{0};
    std::string water; // which water it faces
};

struct WorldOptions {
    bool traffic = true;
    bool parkedCars = true;
    // False when nothing will be drawn (a headless run): the grass, which only the picture
    // needs and whose cutting round the paving is the slowest part of the build, is left out.
    bool drawn = true;
};

// What a built world gives the scenes that use it.
struct BuiltWorld {
    engine::GameObject* root = nullptr;
    // BusSpawnPoint[0] ... BusSpawnPoint[48]: markers on a lane, facing along it.
    std::vector<engine::GameObject*> spawnMarkers;
    std::vector<glm::vec3> spawnPoints;       // their positions
    engine::GameObject* highwayOne = nullptr; // tagged "H1"
    engine::GameObject* highwayTwo = nullptr; // tagged "H2"
    std::vector<engine::LanePath*> trafficLanes;
    std::vector<engine::GameObject*> trafficCars;
    std::vector<engine::GameObject*> parkedCars;
    std::shared_ptr<const RoadNetwork> roads;
    std::vector<DrivableStrip> drivable;
    std::vector<QuayEdge> quayEdges;
    // For the minimap: road centrelines with their widths, and water outlines.
    struct MapRoad {
        std::vector<glm::vec3> points;
        float width = 8;
    };
    std::vector<MapRoad> mapRoads;
    std::vector<std::vector<glm::vec3>> mapWater;
};

// Builds the world of `data` into the scene (under one root object named "World").
BuiltWorld BuildWorld(engine::Scene& scene, const WorldData& data,
                      const WorldOptions& options = {});

// The world description of the game, read once and kept: data/world.json. A bad file is a
// fatal error of the game: the message goes to the standard error and the process exits
// with status 1.
const WorldData& GameWorldData();

// Gives a minimap the world's roads and water.
void AddWorldToMinimap(engine::Minimap& map, const BuiltWorld& world);

} // namespace brindor::world
