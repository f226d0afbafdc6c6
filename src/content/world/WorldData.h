#pragma once

// The world as data/world.json describes it: a road graph (nodes, edges with lane counts and
// speed hints, street grids that expand into nodes and edges), districts, open water, city
// block uses, placed props, rows of parked cars, the bus spawn points, traffic routes and the
// trigger volumes that switch the two highway sections. Nothing here is geometry yet; the
// builders in this folder turn it into a scene.

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace brindor::world {

// A junction or bend of the road graph, on the ground plane (x east, z south).
struct NodeDesc {
    std::string id;
    glm::vec2 at{0};
    // "plain", "crossing" (zebra stripes), "signals" (lights and stripes), "interchange"
    // (slip roads cut the corners), "bend".
    std::string junction = "plain";
    std::string on; // an edge this node sits on: the edge is split here
};

// A road between two nodes. Lanes are per direction unless the road is a single shared lane.
struct EdgeDesc {
    std::string id; // "from-to" unless given
    std::string from, to;
    int lanes = 1;
    float speed = 50; // km/h, a hint for traffic
    // "street", "avenue", "highway", "service", "yard"
    std::string kind = "street";
    bool oneway = false;
    bool shared = false;  // one lane used both ways (yards, depot lanes)
    bool parking = false; // a parking strip along both kerbs
    float median = 0;     // metres between the two directions
    float sidewalk = 0;   // metres of pavement beyond each kerb (blocks bring their own)
    std::string section;  // "H1", "H2" or empty: which switchable highway section it is in
    std::optional<glm::vec2> centre; // the road is an arc about this point
    std::vector<glm::vec2> via;      // or a polyline through these points
    std::string grid; // the grid that made it (its pavements belong to the grid's blocks)
    int source = -1;  // index in the file's "edges" (-1: made by a grid or a split)
};

// A street grid: nodes <prefix><column>_<row> on a regular lattice, joined to their
// neighbours. Chosen rows and columns are arterials with more lanes.
struct GridDesc {
    std::string prefix;
    glm::vec2 origin{0};  // node (0, 0), the north-west corner
    glm::vec2 spacing{0}; // between columns (x) and rows (z)
    int columns = 0, rows = 0;
    int lanes = 1;
    float speed = 50;
    bool parking = true;
    std::vector<int> arterialRows, arterialColumns;
    int arterialLanes = 2;
    float arterialSpeed = 60;
    float sidewalk = 3.5f;
    std::string district;
};

struct WaterDesc {
    std::string name;
    glm::vec2 min{0}, max{0};
};

struct DistrictDesc {
    std::string name;
    std::string kind; // "city", "depot", "hotel", "airport", "port", "highway", "country"
    glm::vec2 min{0}, max{0};
    std::string hub;               // a node of the district every spawn point must reach by road
    std::string surface = "grass"; // "grass", "concrete", "asphalt": the ground it is laid on
    float minHeight = 8, maxHeight = 40; // building heights (city districts)
};

// What one block of a grid holds instead of ordinary buildings, or a block of its own given
// by its kerb lines (`grid` empty).
struct BlockUse {
    std::string grid;
    int column = 0, row = 0;  // the block east and south of node (column, row)
    glm::vec2 min{0}, max{0}; // a block of its own: kerb to kerb
    float sidewalk = 3.5f;    // a block of its own: its pavement's width
    std::string district;     // a block of its own: whose building heights it takes
    // "buildings", "park", "plaza", "depot", "hotel", "busstation", "yard" (a paved lot with a
    // driveway from the street it faces)
    std::string use;
    std::string name;
    std::string facing = "south"; // the street its front looks onto
};

// A placed thing. Either at a point, or beside an edge (`edge`, `t` along it, `side`).
struct PropDesc {
    std::string kind;
    std::string name;
    glm::vec2 at{0};
    glm::vec3 size{0}; // 0 = the kind's own size
    float heading = 0;
    std::string edge;
    float t = 0.5f;
    std::string side = "right"; // of the edge, looking from its first node
    int count = 0;
    glm::vec3 colour{-1};
    int source = -1;
};

// Cars parked in the parking strip of an edge, from `from` to `to` (fractions along it).
struct ParkedRow {
    std::string edge;
    std::string side = "both"; // "right", "left", "both"
    float from = 0.15f, to = 0.85f;
    float spacing = 8;
    int source = -1;
};

struct SpawnDesc {
    int index = -1;
    std::string edge;
    float t = 0.5f;
    std::string toward; // the node the bus drives towards
    int lane = 0;       // 0 = the kerbside lane
    std::string district;
    int source = -1;
};

// A loop or open route of traffic through a list of nodes, or round a grid block (right
// turns only, so it never crosses another block's route).
struct TrafficDesc {
    std::string name;
    std::vector<std::string> route;
    std::string blockGrid;
    glm::ivec2 block{-1};
    bool loop = true;
    int lane = 0; // 0 = kerbside; where a road has fewer lanes, its innermost
    int cars = 2;
    float speed = 10; // m/s
    int source = -1;
};

// A trigger across an edge that switches the highway sections ("HighwayOne"/"HighwayTwo").
struct SectionSwitch {
    std::string tag;
    std::string edge;
    float t = 0.5f;
    int source = -1;
};

struct WorldData {
    std::filesystem::path file;
    std::string name;
    float size = 3000; // the square world's side, centred on the origin
    std::uint32_t seed = 1;
    float laneWidth = 3.5f;
    std::string sky = "Day";
    std::vector<WaterDesc> water;
    std::vector<DistrictDesc> districts;
    std::vector<GridDesc> grids;
    std::vector<NodeDesc> nodes; // explicit nodes and, after loading, the grids' too
    std::vector<EdgeDesc> edges; // explicit edges and, after loading, the grids' too
    std::vector<BlockUse> blocks;
    std::vector<PropDesc> props;
    std::vector<ParkedRow> parkedCars;
    std::vector<SpawnDesc> spawnPoints; // sorted by index, 0..n-1
    std::vector<TrafficDesc> traffic;
    std::vector<SectionSwitch> sectionSwitches;

    const NodeDesc* FindNode(const std::string& id) const;
    // By id, or by "a-b" / "b-a" of its two nodes.
    const EdgeDesc* FindEdge(const std::string& id) const;
    const GridDesc* FindGrid(const std::string& prefix) const;
    const DistrictDesc* FindDistrict(const std::string& name) const;
};

// What loading the world gave: the description, or one sentence naming the file, the object
// and the field that are wrong.
struct LoadedWorld {
    WorldData data;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads and checks a world description. Grids are expanded and nodes placed "on" an edge
// split it, so `data.nodes` and `data.edges` hold the whole graph.
// The largest world file read; a larger one (or a folder, a pipe) is refused with a sentence.
inline constexpr std::uintmax_t kMaxWorldFileBytes = 8 * 1024 * 1024;
LoadedWorld LoadWorldData(const std::filesystem::path& file);
// The same from JSON text (`file` names it in messages).
LoadedWorld ParseWorldData(const std::string& text, const std::filesystem::path& file);

// The world file of the game's data folder (content::DataDir()).
std::filesystem::path DefaultWorldFile();

// The kinds of props the builders know.
const std::vector<std::string>& PropKinds();

} // namespace brindor::world
