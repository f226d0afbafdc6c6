#pragma once

// City blocks: the ground between four streets of a grid, its pavement and what stands on it.
// Internal to the world builders.

#include "content/world/Footprint.h"
#include "content/world/WorldParts.h"

namespace brindor::world {

struct BlockFrame {
    std::string name;
    glm::vec2 min{0}, max{0}; // kerb to kerb
    float sidewalk = 3.5f;
    const DistrictDesc* district = nullptr;
    const BlockUse* use = nullptr;
    // Roads that run through the block (depot lanes, bus station lanes): nothing may stand on
    // them, and the pavement opens where they leave.
    std::vector<Footprint> keepOut;
    // Spots the pavement's furniture leaves free (bus stops and the like).
    std::vector<glm::vec3> reserved; // x, z, radius

    glm::vec2 innerMin() const { return min + glm::vec2(sidewalk); }
    glm::vec2 innerMax() const { return max - glm::vec2(sidewalk); }
    glm::vec2 centre() const { return 0.5f * (min + max); }
    // True when a turned rectangle stays clear of the block's roads.
    bool Clear(const Footprint& f) const;
    bool Clear(glm::vec2 centre, glm::vec2 size, float headingDegrees = 0) const;
};

// Footprint of a box of `size` (x, z) at `centre` turned `headingDegrees`.
Footprint BoxFootprint(glm::vec2 centre, glm::vec2 size, float headingDegrees);

// Where a building's mesh goes: its walls and roof (casting shadows), the windows, piers and
// awnings on them (no shadows), and a plain box standing in for it from afar.
struct BuildingKits {
    MeshKit* body = nullptr;
    MeshKit* facade = nullptr;
    MeshKit* far = nullptr;
};

// One building on a lot: a solid box tagged "CITY" and its meshes. `street` points from the
// lot towards its street, where the shop fronts are.
void Building(WorldBuild& w, BuildingKits& kits, glm::vec2 centre, glm::vec2 size, float height,
              glm::vec2 street, Random& random);

// What blocks hold.
void BuildingsBlock(WorldBuild& w, const BlockFrame& b, Random& random);
void ParkBlock(WorldBuild& w, const BlockFrame& b, Random& random);
void PlazaBlock(WorldBuild& w, const BlockFrame& b, Random& random);
void DepotBlock(WorldBuild& w, const BlockFrame& b, Random& random);
void HotelBlock(WorldBuild& w, const BlockFrame& b, Random& random);
void BusStationBlock(WorldBuild& w, const BlockFrame& b, Random& random);
void YardBlock(WorldBuild& w, const BlockFrame& b, Random& random);
// The driveway into a yard block from the street it faces.
Footprint YardDriveway(const BlockFrame& b);

} // namespace brindor::world
