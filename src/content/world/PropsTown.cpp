// Town props: bus stops, billboards, fountains, statues, single trees, lamps and benches, a
// filling station, woods, fields, wind turbines and extra sign gantries.
#include "content/world/Palette.h"
#include "content/world/PropParts.h"
#include "content/world/RoadDressing.h"
#include "content/world/RouteProps.h"

#include <glm/gtc/matrix_transform.hpp>

namespace brindor::world {

namespace {

// Builds street furniture, landmarks, a filling station, woods, fields and wind turbines from the
// props in the data. BuildTownProp is tried before the airport and port builders and returns false
// for a kind it does not handle, which passes the prop on. It works out the ground height and the
// prop's random stream first, then either calls a builder here, uses the shared street pieces, or
// makes small props in place. Solids are sized separately from the meshes, often covering only the
// parts near the ground.
void BusStop(WorldBuild& w, const PropPlace& p, float baseY) {
    MeshKit& kit = w.kits.At(p.at, Finish::Clutter);
    ShelterMesh(kit, Frame(p, baseY));
    // The shelter's back wall and roof posts are solid.
    const glm::vec2 back = p.Local(0, 0.9f);
    w.Solid("Bus shelter", {back.x, baseY + 1.3f, back.y}, {3.6f, 2.6f, 0.3f}, p.heading,
            WorldTags::kBuilding);
    // This offset and the back wall's have to agree with what ShelterMesh draws. Both solids add
    // baseY so that they stand on the same level as the mesh.
    const glm::vec2 pole = p.Local(2.6f, -0.6f);
    w.Solid("Bus stop sign", {pole.x, baseY + 1.5f, pole.y}, {0.2f, 3, 0.2f}, p.heading,
            WorldTags::kBuilding);
}

void Billboard(WorldBuild& w, const PropPlace& p, Random& random) {
    MeshKit& kit = w.kits.At(p.at, Finish::Solid);
    const glm::mat4 m = Frame(p, 0);
    for (float x : {-2.5f, 2.5f}) {
        kit.Box(glm::translate(m, {x, 2.5f, 0}), {0.3f, 5, 0.3f}, palette::kDarkSteel);
    }
    kit.Box(glm::translate(m, {0, 6.5f, 0}), {9, 4, 0.3f}, palette::kWhite);
    const glm::vec4 ink = palette::kAwnings[random.Whole(0, 4)];
    // Each layer lies a little further towards -z than the one behind: board front at -0.15, ink
    // at -0.19, lettering at -0.22. Faces at equal depth would flicker.
    kit.Box(glm::translate(m, {0, 6.5f, -0.17f}), {8.4f, 3.4f, 0.04f}, ink);
    kit.Box(glm::translate(m, {-1.8f, 7.0f, -0.2f}), {3.6f, 0.8f, 0.04f}, palette::kWhite);
    kit.Box(glm::translate(m, {1.6f, 5.8f, -0.2f}), {3.0f, 0.5f, 0.04f}, palette::kYellowPaint);
    for (float x : {-2.5f, 2.5f}) {
        const glm::vec2 leg = p.Local(x, 0);
        // Only the legs are solid; the board begins at 4.5, so the space beneath it stays open.
        w.Solid("Billboard leg", {leg.x, 2.5f, leg.y}, {0.3f, 5, 0.3f}, p.heading,
                WorldTags::kBuilding);
    }
}

void FuelStation(WorldBuild& w, const PropPlace& p) {
    MeshKit& kit = w.kits.At(p.at, Finish::Solid);
    const glm::mat4 m = Frame(p, 0);
    w.kits.At(p.at, Finish::Asphalt)
        .Polygon({p.Local(-16, -12), p.Local(16, -12), p.Local(16, 14), p.Local(-16, 14)}, 0.035f,
                 palette::kAsphalt * 1.1f, 6);
    kit.Box(glm::translate(m, {0, 5.4f, 0}), {20, 0.8f, 10}, palette::kWhite);
    kit.Box(glm::translate(m, {0, 5.9f, 0}), {20.2f, 0.3f, 10.2f}, Rgb(30, 140, 70));
    for (float x : {-6.0f, 0.0f, 6.0f}) {
        kit.Box(glm::translate(m, {x, 2.5f, 0}), {0.5f, 5, 0.5f}, palette::kSteel);
        kit.Box(glm::translate(m, {x, 0.9f, 1.6f}), {1.0f, 1.8f, 0.6f}, Rgb(30, 140, 70));
        // Centred between the canopy's column and the pump, so one solid, from -0.4 to 2.0 in z,
        // covers both.
        const glm::vec2 pump = p.Local(x, 0.8f);
        w.Solid("Fuel pump", {pump.x, 1, pump.y}, {1.1f, 2, 2.4f}, p.heading, WorldTags::kBuilding);
    }
    kit.Box(glm::translate(m, {0, 2, 11}), {14, 4, 6}, Rgb(236, 232, 220));
    // Just ahead of the shop's front wall, which is at z 8 (11 less half of 6).
    kit.Box(glm::translate(m, {0, 1.6f, 7.95f}), {10, 2.4f, 0.1f}, palette::kGlass);
    const glm::vec2 shop = p.Local(0, 11);
    w.Solid("Fuel shop", {shop.x, 2, shop.y}, {14, 4, 6}, p.heading, WorldTags::kBuilding);
    kit.Box(glm::translate(m, {12, 4, -8}), {0.4f, 8, 0.4f}, palette::kSteel);
    kit.Box(glm::translate(m, {12, 8.5f, -8}), {2.6f, 2.6f, 0.4f}, Rgb(30, 140, 70));
}

void Forest(WorldBuild& w, const PropPlace& p, int count, Random& random) {
    // Each axis falls back to 80 on its own when the data gives no size for it.
    const glm::vec2 half =
        0.5f * glm::vec2(p.size.x > 0 ? p.size.x : 80, p.size.z > 0 ? p.size.z : 80);
    for (int i = 0; i < count; ++i) {
        const glm::vec2 at = p.Local(random.Range(-half.x, half.x), random.Range(-half.y, half.y));
        // Drawn before the road test, so a tree left out near a road does not change the place or
        // size of those after it. `count` is therefore an upper limit.
        const float scale = random.Range(1.1f, 1.8f);
        if (w.roads.DistanceToRoad(at) > 6) { // woods keep back from the roads
            StreetTree(w, w.kits, at, 0, scale);
        }
    }
}

void Field(WorldBuild& w, const PropPlace& p, Random& random) {
    const glm::vec2 half =
        0.5f * glm::vec2(p.size.x > 0 ? p.size.x : 120, p.size.z > 0 ? p.size.z : 80);
    const glm::vec4 crop = random.Chance(0.5f) ? Rgb(196, 176, 84) : Rgb(120, 160, 70);
    MeshKit& paint = w.kits.At(p.at, Finish::Ground);
    paint.Polygon({p.Local(-half.x, -half.y), p.Local(half.x, -half.y), p.Local(half.x, half.y),
                   p.Local(-half.x, half.y)},
                  0.012f, crop, 4);
    // Furrows 1.2 wide every 4, laid at 0.02 over the crop's 0.012 so that they show on top.
    for (float x = -half.x + 2; x < half.x - 1; x += 4) {
        paint.Polygon({p.Local(x, -half.y), p.Local(x + 1.2f, -half.y), p.Local(x + 1.2f, half.y),
                       p.Local(x, half.y)},
                      0.02f, crop * glm::vec4(0.82f, 0.82f, 0.82f, 1), 4);
    }
}

void WindTurbine(WorldBuild& w, const PropPlace& p) {
    MeshKit& kit = w.kits.At(p.at, Finish::Solid);
    const glm::mat4 m = Frame(p, 0);
    kit.Cylinder(glm::translate(m, {0, 30, 0}), 1.3f, 60, palette::kWhite, 10);
    kit.Box(glm::translate(m, {0, 60.5f, 0.8f}), {2.2f, 2.2f, 5}, palette::kWhite);
    for (int k = 0; k < 3; ++k) {
        // Turns about the hub first and moves outwards afterwards, so each blade reaches from the
        // hub to 22 along its own direction, at 10, 130 and 250 degrees. The hub lies just ahead
        // of the housing's front.
        const glm::mat4 blade = glm::rotate(glm::translate(m, {0, 60.5f, -1.9f}),
                                            glm::radians(120.0f * k + 10), {0, 0, 1});
        kit.Box(glm::translate(blade, {0, 11, 0}), {1.4f, 22, 0.3f}, palette::kWhite);
    }
    // Covers only the lowest 20 of the mast; the blades, which stay above 46, have no solid.
    w.Solid("Wind turbine", {p.at.x, 10, p.at.y}, {2.6f, 20, 2.6f}, 0, WorldTags::kBuilding);
}

} // namespace

bool BuildTownProp(WorldBuild& w, const PropDesc& d, const PropPlace& p) {
    Random random = w.random.Fork(static_cast<std::uint64_t>(d.source) + 7001);
    const bool onPavement = !d.edge.empty();
    // A prop placed beside an edge stands on the pavement, 0.15 up. Bus stops, trees, lamps and
    // benches take this height; the other kinds are built from 0.
    const float baseY = onPavement ? 0.15f : 0.0f;
    if (d.kind == "busStop") {
        BusStop(w, p, baseY);
    } else if (d.kind == "busShelterRow") {
        const int n = std::max(1, d.count);
        for (int i = 0; i < n; ++i) {
            PropPlace one = p;
            // Centres the row on the prop's place with shelters 5 apart: three stand at -5, 0 and
            // 5, four at -7.5, -2.5, 2.5 and 7.5. A count below one still gives one shelter.
            one.at = p.Local((static_cast<float>(i) - 0.5f * static_cast<float>(n - 1)) * 5.0f, 0);
            BusStop(w, one, baseY);
        }
    } else if (d.kind == "billboard") {
        Billboard(w, p, random);
    } else if (d.kind == "fountain") {
        MeshKit& kit = w.kits.At(p.at, Finish::Solid);
        kit.Cylinder({p.at.x, 0.4f, p.at.y}, 4, 0.8f, palette::kConcrete, 18);
        // The water's surface is just above the basin's top at 0.8, otherwise the basin would hide
        // it.
        kit.Cylinder({p.at.x, 0.82f, p.at.y}, 3.6f, 0.05f, Rgb(70, 140, 190), 18);
        kit.Cylinder({p.at.x, 1.6f, p.at.y}, 0.3f, 2.4f, palette::kConcrete, 8);
        w.Solid("Fountain", {p.at.x, 0.4f, p.at.y}, {7, 0.8f, 7}, 0, WorldTags::kBuilding);
    } else if (d.kind == "statue") {
        MeshKit& kit = w.kits.At(p.at, Finish::Solid);
        kit.Box({p.at.x, 1.5f, p.at.y}, {2.5f, 3, 2.5f}, palette::kConcrete, p.heading);
        kit.Box({p.at.x, 4.2f, p.at.y}, {0.9f, 2.4f, 0.7f}, Rgb(96, 120, 96), p.heading);
        kit.Sphere({p.at.x, 5.8f, p.at.y}, glm::vec3(0.45f), Rgb(96, 120, 96));
        // Only the plinth is solid, up to 3; the figure stands on top of it.
        w.Solid("Statue", {p.at.x, 1.5f, p.at.y}, {2.5f, 3, 2.5f}, p.heading, WorldTags::kBuilding);
    } else if (d.kind == "tree") {
        StreetTree(w, w.kits, p.at, baseY, 1.2f);
    } else if (d.kind == "lamp") {
        StreetLamp(w, w.kits, p.at, p.heading, baseY);
    } else if (d.kind == "bench") {
        Bench(w, w.kits, p.at, p.heading, baseY);
    } else if (d.kind == "fuelStation") {
        FuelStation(w, p);
    } else if (d.kind == "forest") {
        Forest(w, p, d.count > 0 ? d.count : 40, random);
    } else if (d.kind == "field") {
        Field(w, p, random);
    } else if (d.kind == "windTurbine") {
        WindTurbine(w, p);
    } else {
        return false;
    }
    return true;
}

} // namespace brindor::world
