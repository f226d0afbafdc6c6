// The port's props: container cranes on the quays, stacks of containers, warehouses, moored
// ships, fuel tanks, the cargo loading bay and drop-off bay, and the lighthouse.
#include "content/world/Palette.h"
#include "content/world/PropParts.h"
#include "content/world/RouteProps.h"

#include <glm/gtc/matrix_transform.hpp>

namespace brindor::world {

namespace {

// A ship-to-shore crane: a portal on four legs along the quay, its boom reaching out over the
// water ahead (the crane's forward).
void Crane(WorldBuild& w, const PropPlace& p, Random& random) {
    MeshKit& kit = w.kits.At(p.at, Finish::Solid);
    const glm::mat4 m = Frame(p);
    // The first draw from this prop's stream; legs, beams, boom and frame share the colour.
    const glm::vec4 paint = random.Chance(0.5f) ? Rgb(200, 60, 40) : Rgb(40, 110, 170);
    const float gauge = 18, span = 16, deck = 38;
    for (float x : {-0.5f * span, 0.5f * span}) {
        for (float z : {-0.5f * gauge, 0.5f * gauge}) {
            kit.Box(glm::translate(m, {x, 0.5f * deck, z}), {1.2f, deck, 1.2f}, paint);
            kit.Box(glm::translate(m, {x, 0.6f, z}), {2.2f, 1.2f, 3.2f}, palette::kDarkSteel);
            const glm::vec2 leg = p.Local(x, z);
            // Each leg has its own solid, deep enough for its foot as well, so the way through the
            // portal stays open.
            w.Solid("Crane leg", {leg.x, 0.5f * deck, leg.y}, {1.4f, deck, 3.2f}, p.heading,
                    WorldTags::kBuilding);
        }
        kit.Box(glm::translate(m, {x, 10, 0}), {0.8f, 0.8f, gauge}, paint);
    }
    // The boom out over the water and its back reach, a machine house, the A-frame and stays.
    kit.Box(glm::translate(m, {0, deck + 1, -20}), {span + 1, 2, 80}, paint);
    kit.Box(glm::translate(m, {0, deck + 3.5f, 10}), {10, 4, 10}, palette::kWhite);
    kit.Box(glm::translate(m, {0, deck + 8, 0}), {span, 14, 1.2f}, paint);
    for (float side : {-0.45f * span, 0.45f * span}) {
        // The negative angle lifts the stay's rear end. It runs from near the top of the A-frame,
        // at about z -0.5 and height 54.5, down to the boom at about z -47.5.
        const glm::mat4 stay =
            glm::rotate(glm::translate(m, {side, deck + 8, -24}), glm::radians(-20.0f), {1, 0, 0});
        kit.Box(stay, {0.3f, 0.3f, 50}, palette::kDarkSteel);
    }
    kit.Box(glm::translate(m, {0, deck - 1.5f, -32}), {5, 3, 4}, palette::kDarkSteel); // trolley
    // The cable runs from 37, inside the trolley, down to 11, where the spreader hangs. The
    // spreader is 12.2 long, the container length used in Containers and Ship.
    kit.Box(glm::translate(m, {0, deck - 14, -32}), {0.1f, 26, 0.1f}, palette::kDarkSteel);
    kit.Box(glm::translate(m, {0, deck - 27, -32}), {2.6f, 0.8f, 12.2f}, Rgb(230, 180, 40));
}

void Containers(WorldBuild& w, const PropPlace& p, Random& random) {
    const glm::vec3 s = SizeOr(p, {60, 0, 40});
    const float hx = 0.5f * s.x, hz = 0.5f * s.z;
    MeshKit& kit = w.kits.At(p.at, Finish::Solid);
    const glm::mat4 m = Frame(p);
    const float cl = 12.2f, cw = 2.44f, ch = 2.6f;
    int row = 0;
    // Rows start half a container in from the edge, so the first one lies flush with it. The 0.3
    // is the gap between rows.
    for (float z = -hz + 0.5f * cw; z < hz - 0.5f * cw; z += cw + 0.3f, ++row) {
        if (row % 5 == 4) {
            // Moves the loop's own z, so this row and those after it shift back. The first lane
            // comes after four rows and the later ones after five, since the row that opens a lane
            // counts towards the next block.
            z += 6; // a lane for the straddle carriers
        }
        // The 0.01 keeps a stack that fits exactly: in an area 12.2 wide both the start and the
        // bare limit are 0, and without it nothing would be placed.
        for (float x = -hx + 0.5f * cl; x < hx - 0.5f * cl + 0.01f; x += cl + 0.6f) {
            // A stack: the boxes under the top one as one block of a colour, the top one
            // often another.
            const int levels = random.Whole(1, 4);
            const glm::vec4 c = palette::kContainers[random.Whole(0, 7)];
            // Height of all the boxes under the top one. With three levels it is 5.2, so the lower
            // block is centred at 2.6, the top box at 6.5, and the solid is 7.8 high.
            const float below = ch * static_cast<float>(levels - 1);
            // With a single level `below` is 0, and the block's height would come out as -0.05.
            // The 0.05 itself leaves a thin seam under the top box.
            if (levels > 1) {
                kit.Box(glm::translate(m, {x, 0.5f * below, z}), {cl, below - 0.05f, cw}, c);
            }
            const glm::vec4 top =
                random.Chance(0.6f) ? palette::kContainers[random.Whole(0, 7)] : c * 0.9f;
            kit.Box(glm::translate(m, {x, below + 0.5f * ch, z}), {cl, ch - 0.05f, cw}, top);
            const glm::vec2 at = p.Local(x, z);
            // One solid for the whole stack, whatever its number of boxes.
            w.Solid("Containers", {at.x, 0.5f * ch * levels, at.y},
                    {cl, ch * static_cast<float>(levels), cw}, p.heading, WorldTags::kBuilding);
        }
    }
}

void Warehouse(WorldBuild& w, const PropPlace& p, Random& random) {
    const glm::vec3 s = SizeOr(p, {80, 12, 40});
    MeshKit& kit = w.kits.At(p.at, Finish::Solid);
    const glm::mat4 m = Frame(p);
    const glm::vec4 wall = random.Chance(0.5f) ? Rgb(176, 180, 184) : Rgb(196, 170, 130);
    kit.Box(glm::translate(m, {0, 0.5f * s.y, 0}), s, wall);
    // A low gable: two ramps meeting along the ridge.
    kit.Wedge(glm::translate(m, {0, s.y + 1.25f, -0.25f * s.z}), {s.x + 1, 2.5f, 0.5f * s.z + 0.5f},
              Rgb(110, 116, 124));
    // The second ramp is the first turned half round, so their high sides meet. Each is 0.5 deeper
    // than half the building, which gives an overlap at the ridge and a small overhang at the
    // eaves.
    kit.Wedge(glm::rotate(glm::translate(m, {0, s.y + 1.25f, 0.25f * s.z}), glm::radians(180.0f),
                          {0, 1, 0}),
              {s.x + 1, 2.5f, 0.5f * s.z + 0.5f}, Rgb(110, 116, 124));
    // Doors along the front, 6 wide with gaps of 8. A width of 80 gives five, from -32 to 24.
    for (float x = -0.5f * s.x + 8; x < 0.5f * s.x - 6; x += 14) {
        kit.Box(glm::translate(m, {x, 2.8f, -0.5f * s.z - 0.05f}), {6, 5.6f, 0.1f},
                Rgb(90, 96, 104));
    }
    kit.Box(glm::translate(m, {0, s.y - 1.5f, -0.5f * s.z - 0.1f}), {s.x * 0.4f, 1.6f, 0.1f},
            palette::kSignBlue);
    const glm::vec2 c = p.Local(0, 0);
    w.Solid("Warehouse", {c.x, 0.5f * s.y, c.y}, s, p.heading, WorldTags::kBuilding);
}

void Ship(WorldBuild& w, const PropPlace& p, Random& random) {
    const glm::vec3 s = SizeOr(p, {26, 12, 160});
    MeshKit& kit = w.kits.At(p.at, Finish::Solid);
    const glm::mat4 m = Frame(p);
    const glm::vec4 hull = random.Chance(0.5f) ? Rgb(30, 50, 90) : Rgb(40, 40, 44);
    // The 7 is how far the hull reaches below height 0: a ship 12 high spans -7 to 5. The bow and
    // `deck` use the same 7 and must change with it.
    kit.Box(glm::translate(m, {0, 0.5f * s.y - 7, 0}), {s.x, s.y, s.z}, hull);
    // Slightly larger than the hull all round, so that the band shows outside it and does not
    // share its faces.
    kit.Box(glm::translate(m, {0, -6.5f, 0}), {s.x + 0.1f, 1.5f, s.z + 0.1f}, Rgb(150, 40, 36));
    // The bow: a diamond that points the hull.
    kit.Box(glm::rotate(glm::translate(m, {0, 0.5f * s.y - 7, -0.5f * s.z}), glm::radians(45.0f),
                        {0, 1, 0}),
            {0.7f * s.x, s.y, 0.7f * s.x}, hull);
    // Superstructure at the stern, funnel, containers on deck.
    const float deck = s.y - 7;
    // Fills the last part of the deck, from 20 to 8 ahead of the stern. The container loop stops
    // 26 short of the stern so that its boxes, 6.1 to either side of z, stay clear of it.
    kit.Box(glm::translate(m, {0, deck + 9, 0.5f * s.z - 14}), {s.x - 4, 18, 12}, palette::kWhite);
    kit.Box(glm::translate(m, {0, deck + 16, 0.5f * s.z - 20.1f}), {s.x - 5, 1.5f, 0.1f},
            palette::kGlass);
    kit.Box(glm::translate(m, {0, deck + 17, 0.5f * s.z - 14}), {s.x + 4, 1.2f, 8},
            palette::kWhite);
    kit.Cylinder(glm::translate(m, {0, deck + 22, 0.5f * s.z - 6}), 2.2f, 8, palette::kRed, 10);
    for (float z = -0.5f * s.z + 14; z < 0.5f * s.z - 26; z += 13) {
        for (float x = -0.5f * s.x + 2.5f; x < 0.5f * s.x - 2; x += 2.6f) {
            const int levels = random.Whole(1, 4);
            for (int l = 0; l < levels; ++l) {
                // Here each box is drawn by itself with its own colour, lengthwise along the ship.
                kit.Box(glm::translate(m, {x, deck + 1.3f + 2.6f * static_cast<float>(l), z}),
                        {2.44f, 2.55f, 12.2f}, palette::kContainers[random.Whole(0, 7)]);
            }
        }
    }
}

void Tanks(WorldBuild& w, const PropPlace& p, int count) {
    MeshKit& kit = w.kits.At(p.at, Finish::Solid);
    for (int i = 0; i < count; ++i) {
        // The row begins at the prop's place and runs to its right; it is not centred. Tanks are
        // 20 across, so steps of 26 leave gaps of 6.
        const glm::vec2 at = p.Local(static_cast<float>(i) * 26.0f, 0);
        kit.Cylinder({at.x, 7, at.y}, 10, 14, Rgb(226, 226, 222), 20);
        kit.Cylinder({at.x, 14.3f, at.y}, 10.2f, 0.6f, Rgb(190, 190, 186), 20);
        kit.Cylinder({at.x, 4, at.y}, 10.05f, 1.2f, palette::kRed, 20);
        // A square standing in for a circle: its sides lie 1.5 inside the tank's wall and its
        // corners about 2 outside. Being the same for round tanks at any heading, it is not
        // turned.
        w.Solid("Tank", {at.x, 7, at.y}, {17, 14, 17}, 0, WorldTags::kBuilding);
    }
}

// A painted bay with pallets and crates: where cargo is loaded in the port or set down in
// town. The bay itself is kept clear.
void CargoBay(WorldBuild& w, const PropPlace& p, bool loading) {
    const glm::vec3 s = SizeOr(p, {8, 0, 18});
    const float hx = 0.5f * s.x, hz = 0.5f * s.z;
    MeshKit& paint = w.kits.At(p.at, Finish::Paint);
    const glm::vec4 line = loading ? palette::kYellowPaint : palette::kWhitePaint;
    // Lines run along both sides and the back; the front, at -z, is left open.
    paint.Polygon(Area(p, -hx, -hz, -hx + 0.3f, hz), 0.05f, line);
    paint.Polygon(Area(p, hx - 0.3f, -hz, hx, hz), 0.05f, line);
    paint.Polygon(Area(p, -hx, hz - 0.3f, hx, hz), 0.05f, line);
    // Small triangles along the inside of the left line, one every 3.
    for (float z = -hz + 2; z < hz - 1; z += 3) {
        paint.Polygon({p.Local(-hx + 0.3f, z), p.Local(-hx + 1.3f, z), p.Local(-hx + 0.3f, z + 1)},
                      0.05f, line);
    }
    MeshKit& kit = w.kits.At(p.at, Finish::Solid);
    const glm::mat4 m = Frame(p);
    for (int i = 0; i < 6; ++i) {
        const float z = -hz + 2 + 2.6f * static_cast<float>(i);
        kit.Box(glm::translate(m, {hx + 3, 0.07f, z}), {1.2f, 0.14f, 1.0f}, Rgb(170, 130, 80));
        kit.Box(glm::translate(m, {hx + 3, 0.7f, z}), {1.1f, 1.1f, 0.95f},
                i % 2 ? Rgb(190, 150, 90) : Rgb(120, 140, 90));
    }
    // The middle of the six pallets: they are 2.6 apart, so the centre lies 2.5 * 2.6 = 6.5 past
    // the first. The solid's length of 15 covers the whole row. Changing the number or spacing
    // means changing both.
    const glm::vec2 crates = p.Local(hx + 3, -hz + 2 + 6.5f);
    w.Solid("Cargo", {crates.x, 0.6f, crates.y}, {1.4f, 1.2f, 15}, p.heading, WorldTags::kBuilding);
    // A sign post at the head of the bay.
    kit.Box(glm::translate(m, {-hx - 1, 1.5f, -hz}), {0.12f, 3, 0.12f}, palette::kDarkSteel);
    kit.Box(glm::translate(m, {-hx - 1, 3.2f, -hz}), {1.6f, 1.0f, 0.08f},
            loading ? palette::kOrange : palette::kSignBlue);
}

void Lighthouse(WorldBuild& w, const PropPlace& p) {
    MeshKit& kit = w.kits.At(p.at, Finish::Solid);
    const glm::vec3 c{p.at.x, 0, p.at.y};
    kit.Cylinder(c + glm::vec3(0, 1, 0), 5, 2, palette::kConcrete, 16);
    for (int i = 0; i < 5; ++i) {
        // Sections narrow from 2.6 to 1.6, which is also the lantern's radius. They are 5 high and
        // set 5 apart, so each stands on the one below.
        const float r = 2.6f - 0.25f * static_cast<float>(i);
        kit.Cylinder(c + glm::vec3(0, 2 + 3.5f + 5 * static_cast<float>(i), 0), r, 5,
                     i % 2 ? palette::kRed : palette::kWhite, 14);
    }
    kit.Cylinder(c + glm::vec3(0, 29, 0), 1.6f, 3, Rgb(255, 240, 170), 12);
    kit.Cylinder(c + glm::vec3(0, 31, 0), 2.0f, 1, palette::kDarkSteel, 12);
    w.Solid("Lighthouse", c + glm::vec3(0, 15, 0), {6, 30, 6}, 0, WorldTags::kBuilding);
}

} // namespace

bool BuildPortProp(WorldBuild& w, const PropDesc& d, const PropPlace& p) {
    // Forked under a key of the prop's own, so the draws of one crane or stack do not depend on
    // how many another prop makes.
    Random random = w.random.Fork(static_cast<std::uint64_t>(d.source) + 5003);
    if (d.kind == "crane") {
        Crane(w, p, random);
    } else if (d.kind == "containers") {
        Containers(w, p, random);
    } else if (d.kind == "warehouse") {
        Warehouse(w, p, random);
    } else if (d.kind == "ship") {
        Ship(w, p, random);
    } else if (d.kind == "tanks") {
        // A count that is zero or negative means three tanks.
        Tanks(w, p, d.count > 0 ? d.count : 3);
    } else if (d.kind == "loadingBay") {
        CargoBay(w, p, true);
    } else if (d.kind == "dropBay") {
        CargoBay(w, p, false);
    } else if (d.kind == "lighthouse") {
        Lighthouse(w, p);
    } else {
        // BuildProps tries this builder last and does not use its result, so a kind that none of
        // the three knows builds nothing.
        return false;
    }
    return true;
}

} // namespace brindor::world
