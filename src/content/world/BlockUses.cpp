// What stands on a block: rows of buildings, a park, a plaza, the bus depot, the hotel, the
// bus station.
#include "content/world/Blocks.h"
#include "content/world/BusVisuals.h"
#include "content/world/Palette.h"
#include "content/world/RoadDressing.h"
#include "platform/render/Occluder.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace brindor::world {

namespace {

// Storey height in metres, used for the floors of ordinary buildings and for the spacing of the
// hotel tower's balconies.
constexpr float kFloor = 3.2f;

// Ground vectors here hold world x and z, so north is -z. Any text other than north, east or west,
// an empty string included, gives south. The result has length one along a single axis, and
// callers rely on that when they use its absolute value to pick the width or depth out of a size.
glm::vec2 Facing(const std::string& side) {
    if (side == "north") {
        return {0, -1};
    }
    if (side == "east") {
        return {1, 0};
    }
    if (side == "west") {
        return {-1, 0};
    }
    return {0, 1};
}

// Heights fall from the middle of the district to its edge, with the square root making the drop
// steepest near the middle. At f = 0.25 the root is 0.5, so limits of 8 and 40 give 24 m before
// the random factor of 0.55 to 1.2, that is 13.2 to 28.8 m. Without a district the block's own
// centre and a 600 m half-size stand in, so such blocks stay near the upper limit.
float HeightFor(const BlockFrame& b, glm::vec2 at, Random& random) {
    float lo = 8, hi = 40;
    glm::vec2 centre = b.centre(), half{600};
    if (b.district) {
        lo = b.district->minHeight;
        hi = b.district->maxHeight;
        centre = 0.5f * (b.district->min + b.district->max);
        half = 0.5f * (b.district->max - b.district->min);
    }
    // The lower bound of 1 keeps a district with no extent from dividing by zero.
    const glm::vec2 rel = (at - centre) / glm::max(half, glm::vec2(1));
    const float f = std::clamp(glm::length(rel) / 1.2f, 0.0f, 1.0f);
    float h = glm::mix(hi, lo, std::sqrt(f)) * random.Range(0.55f, 1.2f);
    if (f < 0.45f && random.Chance(0.12f)) {
        h *= 1.6f; // a tower now and then downtown
    }
    // The result may leave the district's range a little: limits of 8 and 40 allow 5.6 to 60 m,
    // which also caps the towers raised just above.
    return std::clamp(h, lo * 0.7f, hi * 1.5f);
}

// Lets the renderer leave out what lies behind a building: a box a little inside the solid box
// drawn at `centre` with `size` (world space), carried by the building's collider object.
void Occludes(engine::GameObject& solid, glm::vec3 centre, glm::vec3 size) {
    constexpr float kInset = 0.05f; // metres inside each face
    // The occluder is given in the solid's own space, so the world centre goes through the inverse
    // transform. The size is passed on without being turned and must therefore already be along
    // the solid's axes; the callers here all use solids with heading 0.
    const glm::vec3 local = glm::vec3(glm::inverse(solid.localToWorld()) * glm::vec4(centre, 1));
    // The inset counts twice per axis, once for each face: a 16 by 10 by 40 box becomes 15.9 by
    // 9.9 by 39.9.
    solid.AddComponent<engine::Occluder>(local, size - glm::vec3(2 * kInset));
}

// Round, grassy things a park or plaza is made of.
void Fountain(WorldBuild& w, glm::vec2 at, float radius) {
    MeshKit& kit = w.kits.At(at, Finish::Solid);
    kit.Cylinder({at.x, 0.45f, at.y}, radius, 0.6f, palette::kConcrete, 20);
    kit.Cylinder({at.x, 0.72f, at.y}, radius - 0.4f, 0.05f, Rgb(70, 140, 190), 20);
    kit.Cylinder({at.x, 1.5f, at.y}, 0.35f, 2.2f, palette::kConcrete, 10);
    kit.Cylinder({at.x, 2.6f, at.y}, 1.2f, 0.2f, palette::kConcrete, 14);
    kit.Sphere({at.x, 3.0f, at.y}, glm::vec3(0.6f, 0.9f, 0.6f), Rgb(170, 210, 235), 4, 8);
    // The collider is a square box 1.8 radii wide, a compromise for a round basin. For radius 5
    // its sides lie 4.5 m out, just inside the rim, while its corners reach about 6.4 m.
    w.Solid("Fountain", {at.x, 0.5f, at.y}, {1.8f * radius, 1, 1.8f * radius}, 0,
            WorldTags::kBuilding);
}

void Statue(WorldBuild& w, glm::vec2 at, float heading) {
    MeshKit& kit = w.kits.At(at, Finish::Solid);
    // The parts below are placed in the statue's own space and share this matrix, so they turn
    // together about the vertical axis through `at`. Rotating before translating would swing the
    // statue round the world origin instead.
    const glm::mat4 m = glm::rotate(glm::translate(glm::mat4(1), {at.x, 0, at.y}),
                                    glm::radians(heading), {0, 1, 0});
    const glm::vec4 bronze = Rgb(96, 120, 96);
    kit.Box(glm::translate(m, {0, 1.2f, 0}), {3, 2.4f, 3}, palette::kConcrete);
    kit.Box(glm::translate(m, {0, 2.55f, 0}), {3.4f, 0.3f, 3.4f}, palette::kConcrete * 0.9f);
    kit.Box(glm::translate(m, {0, 3.9f, 0}), {1.5f, 2.4f, 2.6f}, bronze); // horse
    kit.Box(glm::translate(m, {0, 5.6f, 0.2f}), {0.7f, 1.6f, 0.6f}, bronze);
    kit.Sphere(glm::translate(m, {0, 6.7f, 0.2f}), 0.35f, bronze);
    kit.Box(glm::translate(m, {0, 5.0f, -1.5f}), {0.5f, 1.3f, 0.7f}, bronze);
    // Only the pedestal is solid, up to 2.6 m; the figure above it has no collider.
    w.Solid("Statue", {at.x, 1.3f, at.y}, {3.4f, 2.6f, 3.4f}, heading, WorldTags::kBuilding);
}

} // namespace

void Building(WorldBuild& w, BuildingKits& kits, glm::vec2 c, glm::vec2 size, float height,
              glm::vec2 street, Random& random) {
    MeshKit& kit = *kits.body;
    MeshKit& facade = *kits.facade;
    MeshKit& far = *kits.far;
    // The wanted height is rounded to whole storeys, with at least two. For example 24 m is 7.5
    // storeys, rounds to 8 and gives h = 26.4 m. With this formula a building counts as a tower
    // from 14 storeys, where h is 45.6 m.
    const int floors = std::max(2, static_cast<int>(std::round(height / kFloor)));
    const float h = static_cast<float>(floors) * kFloor + 0.8f;
    const bool tower = h > 45;
    const glm::vec4 wall = tower ? palette::kGlass * glm::vec4(1.1f, 1.1f, 1.15f, 1)
                                 : palette::kWalls[random.Whole(0, 11)];
    const glm::vec4 glass =
        tower ? Rgb(210, 214, 218)
              : glm::mix(palette::kGlass, palette::kLightGlass, random.Range(0.0f, 0.45f));
    const glm::vec3 base{c.x, kKerbTop, c.y};
    // Front to back: what stands proud of the walls first, so the renderer need not shade the
    // walls behind it. Piers between the windows (each through the building, showing on both
    // faces), window bands (on towers, light mullion bands across the glass), shop windows, then
    // the walls.
    const float upper = h - 3.6f, mid = 3.4f + 0.5f * upper;
    // Piers span from 3.4 m, above the shop windows, to 0.2 m below the wall top. They stand 0.08
    // m out of each face and the window bands 0.05 m, so the piers cut across the bands and no two
    // surfaces share a plane.
    const float pier = tower ? 0.25f : 0.55f;
    // Counts bays of at least 6 m, up to four across and three deep. A front of 20 m has three
    // bays, so two piers at 3.33 m either side of the middle. Buildings under four storeys get one
    // bay, which means the pier loops do not run.
    const int across = floors < 4 ? 1 : std::min(4, std::max(1, static_cast<int>(size.x / 6.0f)));
    const int deep = floors < 4 ? 1 : std::min(3, std::max(1, static_cast<int>(size.y / 6.0f)));
    for (int k = 1; k < across; ++k) {
        const float x =
            -0.5f * size.x + size.x * static_cast<float>(k) / static_cast<float>(across);
        facade.Ends(base + glm::vec3(x, mid, 0), {pier, upper, size.y + 0.16f}, wall, true);
    }
    for (int k = 1; k < deep; ++k) {
        const float z = -0.5f * size.y + size.y * static_cast<float>(k) / static_cast<float>(deep);
        facade.Ends(base + glm::vec3(0, mid, z), {size.x + 0.16f, upper, pier}, wall, false);
    }
    const float band = tower ? 0.35f : 1.6f;
    // Above 14 storeys only every other floor gets a band, which keeps tall buildings cheap: 20
    // storeys make 10 bands. The loop starts at 1 because the ground floor has the shop windows
    // instead.
    const int step = floors > 14 ? 2 : 1;
    for (int k = 1; k < floors; k += step) {
        const float y = static_cast<float>(k) * kFloor + 1.6f;
        facade.Band(base + glm::vec3(0, y, 0), {size.x + 0.1f, band, size.y + 0.1f}, glass);
    }
    facade.Band(base + glm::vec3(0, 1.5f, 0), {size.x + 0.12f, 2.2f, size.y + 0.12f},
                palette::kGlass * 0.7f);
    kit.Box(base + glm::vec3(0, 0.5f * h, 0), {size.x, h, size.y}, wall);
    // The awning over the street side.
    const glm::vec2 front = c + street * (0.5f * std::abs(glm::dot(size, glm::abs(street))) + 0.7f);
    // `street` lies along one axis, so swapping its components picks the side that runs along the
    // street. For a size of {20, 16} and street {0, 1} the front is 20 m wide, the awning 16 m,
    // and its centre 8.7 m from the building's: 8 to the wall plus half of its own 1.4 m depth.
    const float frontWidth =
        std::abs(glm::dot(size, glm::vec2(std::abs(street.y), std::abs(street.x))));
    facade.Box({front.x, kKerbTop + 2.9f, front.y}, {frontWidth * 0.8f, 0.15f, 1.4f},
               palette::kAwnings[random.Whole(0, 4)], HeadingOf(street));
    // Roof: a parapet cap and plant rooms.
    const glm::vec4 roof = palette::kRoofs[random.Whole(0, 3)];
    // Only the walls throw shadows: the roof's things are too small to be worth it.
    facade.Box(base + glm::vec3(0, h + 0.3f, 0), {size.x + 0.3f, 0.6f, size.y + 0.3f}, roof);
    // The plant room starts 0.3 m above the wall top, inside the 0.6 m cap, so no gap shows under
    // it.
    facade.Box(base + glm::vec3(size.x * 0.15f, h + 1.4f, -size.y * 0.1f),
               {size.x * 0.3f, 2.2f, size.y * 0.3f}, palette::kConcrete * 0.85f);
    if (!tower && floors > 4 && random.Chance(0.3f)) {
        facade.Cylinder(base + glm::vec3(-size.x * 0.25f, h + 2.6f, size.y * 0.2f), 1.3f, 2.4f,
                        Rgb(130, 100, 70), 10);
    }
    if (tower) {
        facade.Cylinder(base + glm::vec3(0, h + 6, 0), 0.15f, 10, palette::kSteel, 6);
    }
    // Seen from afar: one box in the colour its walls and windows make together.
    far.Box(base + glm::vec3(0, 0.5f * h + 0.15f, 0), {size.x + 0.1f, h + 0.3f, size.y + 0.1f},
            glm::mix(wall, glass, tower ? 0.3f : 0.4f));
    // The walls stand near the camera and the plain stand-in round them away from it.
    engine::GameObject& solid = w.Solid("Building", {c.x, 0.5f * (h + kKerbTop), c.y},
                                        {size.x, h + kKerbTop, size.y}, 0, WorldTags::kBuilding);
    // The collider reaches from the ground to the wall top, while the drawn walls start at kerb
    // height. The occluder gets the drawn box, so it never claims to hide more than the walls do.
    Occludes(solid, base + glm::vec3(0, 0.5f * h, 0), {size.x, h, size.y});
}

// Lines the block's four sides with buildings and leaves a yard in the middle. The north and south
// rows take the full width including the corners; the east and west rows fill only what is left
// between them, so lots do not overlap. A block with under 12 m inside in either direction stays
// empty.
void BuildingsBlock(WorldBuild& w, const BlockFrame& b, Random& random) {
    const glm::vec2 lo = b.innerMin(), hi = b.innerMax();
    const glm::vec2 size = hi - lo;
    if (size.x < 12 || size.y < 12) {
        return;
    }
    BuildingKits kits{&w.kits.At(b.centre(), Finish::Detail),
                      &w.kits.At(b.centre(), Finish::Facade), &w.kits.At(b.centre(), Finish::Far)};
    const float depth = std::clamp(random.Range(16, 26), 8.0f, 0.5f * std::min(size.x, size.y) - 3);
    // Turns one lot into a building, or into nothing when less than 6 m is left on a side or the
    // footprint meets one of the block's keep-out areas.
    auto lot = [&](glm::vec2 a, glm::vec2 e, glm::vec2 street) {
        // A lot from a to e (corners); the building sits back from the pavement a little.
        glm::vec2 l = glm::min(a, e), h = glm::max(a, e);
        const float gap = random.Range(0.6f, 2.0f);
        // Half the gap comes off each edge, so two neighbours are separated by half of each one's
        // own gap.
        l += glm::vec2(gap * 0.5f);
        h -= glm::vec2(gap * 0.5f);
        // The setback points away from the street. Moving the centre by half of it and shrinking
        // the size by all of it pulls in the street face only. With street {0, -1}, a 1 m setback
        // and a lot from z = 0 to 20, the centre is 10.5 and the size 19, so the building covers 1
        // to 20.
        const glm::vec2 set = street * -random.Range(0.0f, 1.2f);
        const glm::vec2 c = 0.5f * (l + h) + set * 0.5f;
        const glm::vec2 s = h - l - glm::abs(set);
        if (s.x < 6 || s.y < 6 || !b.Clear(c, s)) {
            return;
        }
        Building(w, kits, c, s, HeightFor(b, c, random), street, random);
    };
    // Splits a stretch into lots of 14 to 30 m, and lets the last one absorb a remainder under 10
    // m so no sliver is left. Over 50 m, a first draw of 22 leaves 28; a second draw of 20 would
    // leave 8, so that lot is widened to 28 and ends exactly at `to`. A stretch of 6 m or less
    // gets no lot.
    auto row = [&](float from, float to, auto place) {
        float x = from;
        while (x < to - 6) {
            float width = random.Range(14, 30);
            if (to - (x + width) < 10) {
                width = to - x;
            }
            place(x, x + width);
            x += width;
        }
    };
    row(lo.x, hi.x, [&](float a, float e) { lot({a, lo.y}, {e, lo.y + depth}, {0, -1}); });
    row(lo.x, hi.x, [&](float a, float e) { lot({a, hi.y - depth}, {e, hi.y}, {0, 1}); });
    row(lo.y + depth, hi.y - depth, [&](float a, float e) {
        lot({lo.x, a}, {lo.x + depth, e}, {-1, 0});
    });
    row(lo.y + depth, hi.y - depth, [&](float a, float e) {
        lot({hi.x - depth, a}, {hi.x, e}, {1, 0});
    });
    // The yard in the middle: a lawn with a tree or two.
    const glm::vec2 yardLo = lo + glm::vec2(depth + 2), yardHi = hi - glm::vec2(depth + 2);
    // The trees are drawn at least 3 m inside the lawn's edges, so the lawn must be wider than 6 m
    // for those ranges to hold; 8 m leaves some spread.
    if (yardHi.x - yardLo.x > 8 && yardHi.y - yardLo.y > 8) {
        w.kits.At(b.centre(), Finish::Ground)
            .Quad(yardLo, {yardHi.x, yardLo.y}, yardHi, {yardLo.x, yardHi.y}, kKerbTop + 0.01f,
                  palette::kParkGrass, 5);
        for (int i = 0; i < 3; ++i) {
            const glm::vec2 p{random.Range(yardLo.x + 3, yardHi.x - 3),
                              random.Range(yardLo.y + 3, yardHi.y - 3)};
            StreetTree(w, w.kits, p, kKerbTop);
        }
    }
}

// Grass, paths and the paved circle are flat layers over each other. Their heights differ by 5 to
// 10 mm so that they do not flicker, and the order matters: the circle has to stay above the paths
// and the paths above the grass.
void ParkBlock(WorldBuild& w, const BlockFrame& b, Random& random) {
    const glm::vec2 lo = b.innerMin(), hi = b.innerMax(), c = b.centre();
    MeshKit& ground = w.kits.At(c, Finish::Ground);
    ground.Quad(lo, {hi.x, lo.y}, hi, {lo.x, hi.y}, kKerbTop + 0.01f, palette::kParkGrass, 5);
    // Two paths across and a ring round the fountain.
    ground.Quad({c.x - 2, lo.y}, {c.x + 2, lo.y}, {c.x + 2, hi.y}, {c.x - 2, hi.y},
                kKerbTop + 0.02f, palette::kPavement * 1.05f, 4);
    ground.Quad({lo.x, c.y - 2}, {hi.x, c.y - 2}, {hi.x, c.y + 2}, {lo.x, c.y + 2},
                kKerbTop + 0.02f, palette::kPavement * 1.05f, 4);
    std::vector<glm::vec2> ring;
    for (int k = 0; k < 24; ++k) {
        const float t = glm::two_pi<float>() * static_cast<float>(k) / 24.0f;
        ring.push_back(c + 11.0f * glm::vec2(std::cos(t), std::sin(t)));
    }
    ground.Polygon(ring, kKerbTop + 0.025f, palette::kPavement * 1.05f, 4);
    Fountain(w, c, 5);
    for (int i = 0; i < 46; ++i) {
        const glm::vec2 p{random.Range(lo.x + 3, hi.x - 3), random.Range(lo.y + 3, hi.y - 3)};
        const glm::vec2 rel = glm::abs(p - c);
        // Keeps trees 3 m off the paving: the paths are 2 m wide to either side of the centre
        // lines and the circle has a radius of 11 m. An offset of (8, 10) is rejected, being 12.8
        // m from the centre, while (8, 12) passes at 14.4 m. Rejected tries are not repeated, so a
        // park has fewer than 46 trees whenever any try fails.
        if (rel.x < 5 || rel.y < 5 || glm::length(p - c) < 14) {
            continue; // on a path or the square
        }
        StreetTree(w, w.kits, p, kKerbTop, random.Range(0.9f, 1.4f));
    }
    // Four benches stand on the paved circle, about 9.7 m from the centre, beside the paths rather
    // than on them.
    for (float s : {-1.0f, 1.0f}) {
        Bench(w, w.kits, c + glm::vec2(s * 9, 3.6f), 0, kKerbTop);
        Bench(w, w.kits, c + glm::vec2(3.6f, s * 9), 90, kKerbTop);
    }
}

void PlazaBlock(WorldBuild& w, const BlockFrame& b, Random& random) {
    const glm::vec2 lo = b.innerMin(), hi = b.innerMax(), c = b.centre();
    MeshKit& paint = w.kits.At(c, Finish::Paint);
    // Paving in two tones.
    for (float x = lo.x; x < hi.x - 0.1f; x += 8) {
        for (float z = lo.y; z < hi.y - 0.1f; z += 8) {
            // Adding the column and row numbers and taking the parity gives a chequerboard. The
            // last tile in each direction is cut at the block's inner edge, and the 0.1 m in the
            // loop conditions avoids a sliver from rounding.
            const bool dark =
                (static_cast<int>((x - lo.x) / 8) + static_cast<int>((z - lo.y) / 8)) % 2;
            const glm::vec2 a{x, z}, e{std::min(x + 8, hi.x), std::min(z + 8, hi.y)};
            paint.Quad(a, {e.x, a.y}, e, {a.x, e.y}, kKerbTop + 0.01f,
                       dark ? Rgb(196, 170, 140) : Rgb(220, 206, 184));
        }
    }
    Statue(w, c, 0);
    for (int i = 0; i < 4; ++i) {
        // The lowest bit of i chooses the x side and the next bit the z side, so i = 2 is the
        // corner at low x and high z.
        const glm::vec2 corner{i % 2 ? hi.x - 12 : lo.x + 12, i / 2 ? hi.y - 12 : lo.y + 12};
        Fountain(w, corner, 3);
        StreetTree(w, w.kits, glm::mix(corner, c, 0.4f), kKerbTop, 1.2f);
    }
    for (int i = 0; i < 12; ++i) {
        const float t = glm::two_pi<float>() * static_cast<float>(i) / 12.0f;
        const glm::vec2 p = c + 18.0f * glm::vec2(std::cos(t), std::sin(t));
        // Steps of 30 degrees: i = 0, 3, 6 and 9 are benches 18 m out, the other eight are trees
        // 26 m out. The bench heading runs along the circle only at quarter turns, because
        // headings turn the opposite way to t on the ground. Benches at other angles would need a
        // different formula.
        if (i % 3 == 0) {
            Bench(w, w.kits, p, glm::degrees(t) + 90, kKerbTop);
        } else {
            StreetTree(w, w.kits, c + 26.0f * glm::vec2(std::cos(t), std::sin(t)), kKerbTop);
        }
    }
    // A kiosk with a striped roof.
    MeshKit& kit = w.kits.At(c, Finish::Solid);
    const glm::vec2 k = c + glm::vec2(0, -30);
    kit.Box({k.x, kKerbTop + 1.3f, k.y}, {4, 2.6f, 3}, Rgb(240, 230, 210));
    kit.Wedge({k.x, kKerbTop + 3.0f, k.y}, {4.6f, 0.8f, 3.6f},
              palette::kAwnings[random.Whole(0, 4)]);
    w.Solid("Kiosk", {k.x, kKerbTop + 1.3f, k.y}, {4, 2.6f, 3}, 0, WorldTags::kBuilding);
}

// The asphalt covers the block out to its kerb lines, not just the inner area, so the openings the
// pavement leaves for roads are surfaced too. Hall, parked buses, fuel island and fence panels are
// each tested against the keep-out areas and left out where a road needs the room.
void DepotBlock(WorldBuild& w, const BlockFrame& b, Random&) {
    const glm::vec2 lo = b.innerMin(), hi = b.innerMax(), c = b.centre();
    // The yard: asphalt with painted bays.
    w.kits.At(c, Finish::Asphalt)
        .Quad(b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}, kLotY, palette::kAsphalt * 1.1f,
              6);
    MeshKit& kit = w.kits.At(c, Finish::Solid);
    MeshKit& paint = w.kits.At(c, Finish::Paint);

    // The depot hall on the west side: a long shed with a saw-tooth roof and roller doors
    // facing the yard.
    const float hallW = std::min(34.0f, 0.4f * (hi.x - lo.x)), hallD = hi.y - lo.y - 16;
    const glm::vec2 hall{lo.x + 0.5f * hallW + 2, c.y};
    if (b.Clear(hall, {hallW, hallD})) {
        const float h = 10;
        kit.Box({hall.x, 0.5f * h, hall.y}, {hallW, h, hallD}, Rgb(200, 200, 196));
        kit.Box({hall.x, 1.2f, hall.y}, {hallW + 0.1f, 2.4f, hallD + 0.1f}, Rgb(40, 90, 150));
        // Roof teeth are 8 m deep and 8 m apart, the first centred 4 m in, so neighbours meet edge
        // to edge. Each one has a door on the east wall, which stands out further than the blue
        // stripe and covers it.
        for (float z = hall.y - 0.5f * hallD + 4; z < hall.y + 0.5f * hallD - 4; z += 8) {
            kit.Wedge({hall.x, h + 1.5f, z}, {hallW, 3, 8}, Rgb(150, 154, 160), 0);
            kit.Box({hall.x + 0.5f * hallW + 0.05f, 3.2f, z}, {0.1f, 5.8f, 5.6f},
                    Rgb(110, 114, 120)); // a door
        }
        kit.Box({hall.x + 0.5f * hallW + 0.3f, h - 1.2f, hall.y}, {0.2f, 1.8f, 16},
                Rgb(230, 180, 30)); // the depot's sign
        w.Solid("Depot hall", {hall.x, 0.5f * h, hall.y}, {hallW, h, hallD}, 0,
                WorldTags::kBuilding);
    }
    // Parked buses in angled bays on the east side of the yard lane, facing it.
    const float rowX = hi.x - 8;
    int model = 0;
    for (float z = lo.y + 8; z < hi.y - 8; z += 5.5f) {
        const glm::vec2 at{rowX, z};
        // The footprint is given with its length along its own z axis and turned a quarter, so it
        // keeps 13.5 m free along x and 3.5 m along z. A blocked bay gets neither a bus nor a
        // painted line.
        if (!b.Clear(at, {3.5f, 13.5f}, -90)) {
            continue;
        }
        paint.Quad({rowX - 7.5f, z - 2.7f}, {rowX + 7.5f, z - 2.7f}, {rowX + 7.5f, z - 2.55f},
                   {rowX - 7.5f, z - 2.55f}, 0.05f, palette::kWhitePaint);
        const glm::mat4 place = glm::rotate(glm::translate(glm::mat4(1), {at.x, 0, at.y}),
                                            glm::radians(90.0f), {0, 1, 0});
        // The bus is merged into the block's mesh as still geometry, with only a box collider
        // beside it. `model` advances for placed buses only, so the models follow in turn even
        // when bays were skipped.
        kit.data.Append(BusBodyData(model % kBusModelCount), place);
        w.Solid("Parked bus", {at.x, 1.8f, at.y}, {12.5f, 3.6f, 2.6f}, 0, WorldTags::kBuilding);
        model += 1;
    }
    // A fuel island by the south gate.
    const glm::vec2 fuel{c.x + 14, hi.y - 10};
    if (b.Clear(fuel, {12, 8})) {
        kit.Box({fuel.x, 5.2f, fuel.y}, {12, 0.6f, 8}, palette::kWhite);
        kit.Box({fuel.x, 5.6f, fuel.y}, {12.1f, 0.25f, 8.1f}, palette::kRed);
        for (float x : {-4.0f, 4.0f}) {
            kit.Box({fuel.x + x, 2.6f, fuel.y}, {0.4f, 5.2f, 0.4f}, palette::kSteel);
            kit.Box({fuel.x + x, 0.9f, fuel.y + 1.4f}, {0.8f, 1.8f, 0.5f}, palette::kRed);
            // One collider covers both the canopy column and the pump in front of it, hence its 2
            // m depth and its centre between the two.
            w.Solid("Pump", {fuel.x + x, 0.9f, fuel.y + 0.7f}, {0.8f, 1.8f, 2}, 0,
                    WorldTags::kBuilding);
        }
    }
    // A fence round the yard, open where the yard lane leaves.
    for (int s = 0; s < 4; ++s) {
        // The sides run corner to corner in a closed loop: north, east, south, west.
        const glm::vec2 a = s == 0   ? lo
                            : s == 1 ? glm::vec2(hi.x, lo.y)
                            : s == 2 ? hi
                                     : glm::vec2(lo.x, hi.y);
        const glm::vec2 e = s == 0   ? glm::vec2(hi.x, lo.y)
                            : s == 1 ? hi
                            : s == 2 ? glm::vec2(lo.x, hi.y)
                                     : lo;
        const float len = glm::length(e - a);
        const glm::vec2 d = (e - a) / len;
        // Panels are 4 m long and tested one by one, which is what opens the fence at roads. Each
        // brings the post at its starting end, so a skipped panel loses its post as well. The
        // extra 90 degrees in the heading lays the panel's x axis along the side.
        for (float t = 0; t < len - 0.5f; t += 4) {
            const glm::vec2 p = a + d * (t + 2);
            if (!b.Clear(BoxFootprint(p, {4, 0.4f}, HeadingOf(d) + 90))) {
                continue;
            }
            kit.Box({p.x, 1.0f, p.y}, {4, 2, 0.06f}, Rgb(90, 110, 90), HeadingOf(d) + 90);
            kit.Box(glm::vec3(p.x, 1.0f, p.y) - glm::vec3(d.x, 0, d.y) * 2.0f, {0.1f, 2.1f, 0.1f},
                    palette::kDarkSteel);
            w.Solid("Depot fence", {p.x, 1, p.y}, {4, 2, 0.2f}, HeadingOf(d) + 90);
        }
    }
}

void HotelBlock(WorldBuild& w, const BlockFrame& b, Random& random) {
    const glm::vec2 lo = b.innerMin(), hi = b.innerMax(), c = b.centre();
    // The rest of the hotel is laid out with `front` towards the street and `across` along it, so
    // one set of proportions serves all four facings. `across` has no negative components, which
    // lets it build sizes as well as offsets.
    const glm::vec2 front = Facing(b.use ? b.use->facing : "south");
    const glm::vec2 across{std::abs(front.y), std::abs(front.x)};
    const glm::vec2 size = hi - lo;
    MeshKit& kit = w.kits.At(c, Finish::Solid);
    // Gardens round it.
    w.kits.At(c, Finish::Ground)
        .Quad(lo, {hi.x, lo.y}, hi, {lo.x, hi.y}, kKerbTop + 0.01f, palette::kParkGrass, 5);
    // The podium (lobby, restaurant), set back behind a forecourt.
    const float depth = glm::dot(size, glm::abs(front));
    const float width = glm::dot(size, across);
    // The podium is 0.6 of the depth and shifted back by 0.12. In an 80 m deep block its back wall
    // is 33.6 m behind the centre and its front wall 14.4 m ahead, leaving 25.6 m for the
    // forecourt.
    const glm::vec2 podium = c - front * (0.12f * depth);
    const glm::vec2 podiumSize = across * (width * 0.8f) + glm::abs(front) * (depth * 0.6f);
    kit.Box({podium.x, kKerbTop + 4.5f, podium.y}, {podiumSize.x, 9, podiumSize.y},
            Rgb(226, 214, 190));
    kit.Box({podium.x, kKerbTop + 2.2f, podium.y}, {podiumSize.x + 0.1f, 3.4f, podiumSize.y + 0.1f},
            palette::kGlass * 0.8f);
    kit.Box({podium.x, kKerbTop + 9.3f, podium.y}, {podiumSize.x + 0.4f, 0.6f, podiumSize.y + 0.4f},
            Rgb(120, 80, 60));
    Occludes(w.Solid("Hotel podium", {podium.x, 4.6f, podium.y}, {podiumSize.x, 9.2f, podiumSize.y},
                     0, WorldTags::kBuilding),
             {podium.x, kKerbTop + 4.5f, podium.y}, {podiumSize.x, 9, podiumSize.y});
    // The tower: a slab with balconies in bands, the hotel's name board on top.
    const glm::vec2 towerSize = across * (width * 0.55f) + glm::abs(front) * 18.0f;
    // The tower starts at kerb height and passes through the podium. The balcony loop therefore
    // begins at 12 m, clear of the podium's roof edge at 9.6 m.
    const glm::vec2 tower = podium - front * 4.0f;
    const float th = 62;
    kit.Box({tower.x, kKerbTop + 0.5f * th, tower.y}, {towerSize.x, th, towerSize.y},
            Rgb(240, 236, 226));
    for (float y = 12; y < th - 2; y += kFloor) {
        kit.Box({tower.x, kKerbTop + y, tower.y}, {towerSize.x + 0.8f, 0.25f, towerSize.y + 0.8f},
                Rgb(200, 190, 170));
        kit.Box({tower.x, kKerbTop + y + 1.4f, tower.y},
                {towerSize.x + 0.06f, 1.6f, towerSize.y + 0.06f}, Rgb(60, 100, 130));
    }
    const glm::vec2 sign = tower + front * (0.5f * glm::dot(towerSize, glm::abs(front)) + 0.3f);
    kit.Box({sign.x, kKerbTop + th + 2.5f, sign.y}, {towerSize.x * 0.7f, 4, 0.4f}, Rgb(170, 30, 60),
            HeadingOf(front));
    // The red board is 0.4 m thick, so its face is 0.2 m from its centre. Moved 0.22 m forward,
    // this thin strip shows 0.045 m in front of it.
    kit.Box(glm::vec3(sign.x, kKerbTop + th + 2.5f, sign.y) +
                glm::vec3(front.x, 0, front.y) * 0.22f,
            {towerSize.x * 0.6f, 1.2f, 0.05f}, Rgb(255, 220, 120), HeadingOf(front));
    Occludes(w.Solid("Hotel tower", {tower.x, 0.5f * th, tower.y}, {towerSize.x, th, towerSize.y},
                     0, WorldTags::kBuilding),
             {tower.x, kKerbTop + 0.5f * th, tower.y}, {towerSize.x, th, towerSize.y});
    // The entrance canopy over the forecourt, with flags.
    const glm::vec2 door = podium + front * (0.5f * glm::dot(podiumSize, glm::abs(front)) + 3.5f);
    kit.Box({door.x, kKerbTop + 4.2f, door.y}, {14, 0.5f, 7}, Rgb(120, 80, 60), HeadingOf(front));
    for (float s : {-1.0f, 1.0f}) {
        const glm::vec2 post = door + across * (s * 6.5f) + front * 3.0f;
        kit.Cylinder({post.x, kKerbTop + 2.1f, post.y}, 0.2f, 4.2f, Rgb(200, 170, 90), 8);
        w.Solid("Canopy post", {post.x, 2.1f, post.y}, {0.4f, 4.2f, 0.4f}, 0, WorldTags::kBuilding);
    }
    for (int i = 0; i < 5; ++i) {
        const glm::vec2 pole = door + across * (static_cast<float>(i - 2) * 4.5f) + front * 8.0f;
        // Leaves the middle place free, so the way to the entrance stays open between the poles at
        // 4.5 and 9 m on either side.
        if (i == 2) {
            continue;
        }
        kit.Cylinder({pole.x, kKerbTop + 4.5f, pole.y}, 0.07f, 9, palette::kSteel, 6);
        kit.Box(
            glm::vec3(pole.x, kKerbTop + 8.2f, pole.y) + glm::vec3(across.x, 0, across.y) * 0.8f,
            {1.6f, 1.0f, 0.03f}, palette::kAwnings[(i + random.Whole(0, 4)) % 5], HeadingOf(front));
    }
    // A pool on the podium's roof.
    kit.Box({podium.x + across.x * 10, kKerbTop + 9.65f, podium.y + across.y * 10}, {8, 0.1f, 8},
            Rgb(80, 180, 220));
}

void BusStationBlock(WorldBuild& w, const BlockFrame& b, Random&) {
    const glm::vec2 lo = b.innerMin(), hi = b.innerMax(), c = b.centre();
    w.kits.At(c, Finish::Asphalt)
        .Quad(b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}, kLotY,
              palette::kAsphalt * 1.15f, 6);
    MeshKit& kit = w.kits.At(c, Finish::Solid);
    MeshKit& paint = w.kits.At(c, Finish::Paint);
    // Boarding islands either side of the station's lane, with long canopies.
    for (float side : {-1.0f, 1.0f}) {
        // Moves the island outwards in half-metre steps until it clears the lane, then builds it
        // once and leaves through the `break` at the end. With a straight lane kept free to 9 m
        // from the centre, the 4 m wide island settles about 11 m out. If nothing fits before 40
        // m, this side stays empty, without a station building.
        for (float x = 9; x < 40; x += 0.5f) {
            const glm::vec2 island{c.x + side * x, c.y};
            if (!b.Clear(island, {4, hi.y - lo.y - 24})) {
                continue;
            }
            const float len = hi.y - lo.y - 24;
            kit.Box({island.x, 0.1f, island.y}, {4, 0.2f, len}, palette::kPavement);
            w.Solid("Bus island", {island.x, 0.1f, island.y}, {4, 0.2f, len});
            kit.Box({island.x, 4.2f, island.y}, {5, 0.3f, len}, Rgb(40, 120, 180));
            for (float z = island.y - 0.5f * len + 3; z < island.y + 0.5f * len - 2; z += 9) {
                kit.Box({island.x, 2.2f, z}, {0.25f, 4, 0.25f}, palette::kSteel);
                w.Solid("Canopy post", {island.x, 2.2f, z}, {0.25f, 4, 0.25f}, 0,
                        WorldTags::kBuilding);
            }
            for (float z = island.y - 0.5f * len + 8; z < island.y + 0.5f * len - 8; z += 16) {
                const glm::vec2 kerb{island.x - side * 2.6f, z};
                // Bay markings on the lane side of the island.
                paint.Quad(kerb + glm::vec2(-side * 0.1f, -6), kerb + glm::vec2(side * 0.1f, -6),
                           kerb + glm::vec2(side * 0.1f, 6), kerb + glm::vec2(-side * 0.1f, 6),
                           0.05f, palette::kYellowPaint);
            }
            // The station building beyond the island.
            const float bx = island.x + side * 14;
            // The building is 8 m wide to each side of `bx` and needs 2 m more before the inner
            // edge. With the island at 11 m, `bx` is 25 m out, so the inner area must be over 70 m
            // wide. Each side is tested separately, so a wide block can get two buildings.
            if (std::abs(bx - c.x) + 10 < 0.5f * (hi.x - lo.x) && b.Clear({bx, c.y}, {16, 40})) {
                kit.Box({bx, 5, c.y}, {16, 10, 40}, Rgb(230, 226, 214));
                kit.Box({bx, 2.4f, c.y}, {16.1f, 3.6f, 40.1f}, palette::kGlass);
                kit.Box({bx, 10.3f, c.y}, {17, 0.6f, 41}, Rgb(40, 120, 180));
                kit.Cylinder({bx, 14, c.y - 14}, 1.4f, 8, Rgb(230, 226, 214), 10);
                kit.Cylinder({bx, 17, c.y - 14}, 1.5f, 1.6f, palette::kWhite, 14);
                Occludes(
                    w.Solid("Bus station", {bx, 5, c.y}, {16, 10, 40}, 0, WorldTags::kBuilding),
                    {bx, 5, c.y}, {16, 10, 40});
            }
            break;
        }
    }
}

// The footprint of the yard's entrance, 12 m wide and centred on the pavement strip at the front.
// It is 2 m deeper than the strip, so it cuts right through: with a 4 m pavement and a kerb 50 m
// from the centre, it covers 45 to 51 m. It has to be among the block's keep-out areas before the
// pavement is built, or the kerb would close the yard.
Footprint YardDriveway(const BlockFrame& b) {
    const glm::vec2 front = Facing(b.use ? b.use->facing : "south");
    const glm::vec2 half = 0.5f * (b.max - b.min);
    const glm::vec2 mouth =
        b.centre() + front * (glm::dot(half, glm::abs(front)) - 0.5f * b.sidewalk);
    const glm::vec2 size = glm::abs(front) * (b.sidewalk + 2) +
                           glm::vec2(std::abs(front.y), std::abs(front.x)) * 12.0f;
    return BoxFootprint(mouth, size, 0);
}

void YardBlock(WorldBuild& w, const BlockFrame& b, Random& random) {
    const glm::vec2 lo = b.innerMin(), hi = b.innerMax(), c = b.centre();
    const glm::vec2 front = Facing(b.use ? b.use->facing : "south");
    w.kits.At(c, Finish::Asphalt)
        .Quad(b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}, kLotY, palette::kYardConcrete,
              6);
    // A shed along the back, racks of crates down one side, lamps.
    MeshKit& kit = w.kits.At(c, Finish::Solid);
    const glm::vec2 across{std::abs(front.y), std::abs(front.x)};
    const float depth = glm::dot(hi - lo, glm::abs(front));
    const float width = glm::dot(hi - lo, across);
    // The shed is 20 m deep and its centre lies 12 m from the back edge, which leaves 2 m behind
    // it. Its width leaves 5 m free at each end.
    const glm::vec2 shed = c - front * (0.5f * depth - 12);
    const glm::vec2 shedSize = across * (width - 10) + glm::abs(front) * 20.0f;
    if (b.Clear(shed, shedSize)) {
        kit.Box({shed.x, 5, shed.y}, {shedSize.x, 10, shedSize.y}, Rgb(190, 170, 130));
        kit.Box({shed.x, 10.4f, shed.y}, {shedSize.x + 0.6f, 0.8f, shedSize.y + 0.6f},
                Rgb(110, 116, 124));
        // Five doors at even steps. The limit is 0.41 rather than 0.4 because adding 0.2
        // repeatedly may land slightly above 0.4 and lose the last one.
        for (float s = -0.4f; s <= 0.41f; s += 0.2f) {
            const glm::vec2 door = shed + across * (s * width) + front * (10.05f);
            kit.Box({door.x, 2.6f, door.y},
                    glm::vec3(across.x * 5 + 0.1f, 5.2f, across.y * 5 + 0.1f), Rgb(80, 86, 94));
        }
        Occludes(w.Solid("Yard shed", {shed.x, 5, shed.y}, {shedSize.x, 10, shedSize.y}, 0,
                         WorldTags::kBuilding),
                 {shed.x, 5, shed.y}, {shedSize.x, 10, shedSize.y});
    }
    for (int i = 0; i < 5; ++i) {
        // `across` is never negative, so the crates stand on the east side of a yard facing north
        // or south and on the south side of one facing east or west.
        const glm::vec2 rack = c + across * (0.5f * width - 4) +
                               front * (-0.2f * depth + 7.0f * static_cast<float>(i));
        if (!b.Clear(rack, {3, 3})) {
            continue;
        }
        kit.Box({rack.x, 0.9f, rack.y}, {2.4f, 1.8f, 2.4f},
                i % 2 ? Rgb(190, 150, 90) : Rgb(120, 140, 90));
        w.Solid("Crates", {rack.x, 0.9f, rack.y}, {2.4f, 1.8f, 2.4f}, 0, WorldTags::kBuilding);
    }
    for (float s : {-0.35f, 0.35f}) {
        StreetLamp(w, w.kits, c + across * (s * width) + front * (0.3f * depth), HeadingOf(-front),
                   0.03f);
    }
    (void)random;
}

} // namespace brindor::world
