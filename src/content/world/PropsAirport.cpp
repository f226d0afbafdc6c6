// The airport's props: the terminal, the control tower, hangars, parked aircraft, the runway
// and taxiways, the apron, car parks and the perimeter fence.
#include "content/world/Palette.h"
#include "content/world/PropParts.h"
#include "content/world/RoadDressing.h"

#include <glm/gtc/matrix_transform.hpp>

namespace brindor::world {

namespace {

// Builds the airport's buildings, parked aircraft, pavements, car parks and fence as meshes in the
// world's kits, with solids for things that stand up from the ground. BuildAirportProp picks the
// builder by kind; for an unknown kind it returns false, and BuildProps goes on to the port's
// builder. Meshes are placed through Frame and solids through Local, so both need the same
// offsets. Flat surfaces are layered by height: apron 0.02, taxiway 0.025, runway and car park
// 0.03, and paint from 0.035 to 0.046, above them all where they overlap.
void Terminal(WorldBuild& w, const PropPlace& p) {
    const glm::vec3 s = SizeOr(p, {300, 18, 50});
    MeshKit& kit = w.kits.At(p.at, Finish::Solid);
    const glm::mat4 m = Frame(p);
    kit.Box(glm::translate(m, {0, 0.5f * s.y, 0}), s, Rgb(220, 222, 226));
    // A glass front, in panes between mullions.
    kit.Box(glm::translate(m, {0, 0.45f * s.y, -0.5f * s.z - 0.05f}), {s.x - 4, 0.8f * s.y, 0.1f},
            palette::kLightGlass);
    // At the default width of 300 the glass spans -148 to 148 and the mullions run from -146 to
    // 142. Their front stands 0.15 ahead of the glass, so they show against it.
    for (float x = -0.5f * s.x + 4; x < 0.5f * s.x - 3; x += 6) {
        kit.Box(glm::translate(m, {x, 0.45f * s.y, -0.5f * s.z - 0.15f}), {0.3f, 0.8f * s.y, 0.2f},
                palette::kSteel);
    }
    // The roof: a wide canopy over the kerb on slim columns, and a wave of light panels.
    kit.Box(glm::translate(m, {0, s.y + 0.4f, -6}), {s.x + 8, 0.8f, s.z + 14}, Rgb(240, 240, 244));
    // Columns stand 11 ahead of the front wall, under a canopy that reaches 13 ahead of it (z from
    // -38 to 26 at the default depth of 50). They are as tall as the walls, so they meet the
    // canopy's underside at s.y. Each step also lays a roof panel halfway to the next column,
    // resting on the canopy's top at s.y + 0.8.
    for (float x = -0.5f * s.x; x < 0.5f * s.x; x += 24) {
        kit.Cylinder(glm::translate(m, {x, 0.5f * s.y, -0.5f * s.z - 11}), 0.4f, s.y,
                     palette::kSteel, 8);
        const glm::vec2 col = p.Local(x, -0.5f * s.z - 11);
        w.Solid("Canopy column", {col.x, 0.5f * s.y, col.y}, {0.8f, s.y, 0.8f}, p.heading,
                WorldTags::kBuilding);
        kit.Box(glm::translate(m, {x + 12, s.y + 1.2f, 0}), {10, 0.8f, s.z * 0.8f},
                palette::kLightGlass);
    }
    // Signs over the doors.
    for (float x = -0.3f * s.x; x <= 0.31f * s.x; x += 0.3f * s.x) {
        // Signs and doors come at -0.3, 0 and 0.3 of the width. The loop's limit is 0.31 so that
        // rounding in the repeated sum cannot drop the last one.
        kit.Box(glm::translate(m, {x, s.y * 0.85f, -0.5f * s.z - 0.3f}), {14, 1.6f, 0.3f},
                palette::kSignBlue);
        kit.Box(glm::translate(m, {x, s.y * 0.85f, -0.5f * s.z - 0.48f}), {10, 0.5f, 0.05f},
                palette::kWhite);
        kit.Box(glm::translate(m, {x, 1.6f, -0.5f * s.z - 0.1f}), {6, 3.2f, 0.1f},
                palette::kGlass * 0.6f);
    }
    // Air bridges from the back towards the stands.
    for (float x = -0.5f * s.x + 40; x < 0.5f * s.x - 30; x += 70) {
        // For a width of 300 the bridges come at -110, -40, 30 and 100. Apron spaces its lead-in
        // lines by the same start and step, so an apron of equal width on the same axis lines up
        // with them; change both together.
        kit.Box(glm::translate(m, {x, 6, 0.5f * s.z + 12}), {3.2f, 3, 24}, Rgb(200, 202, 206));
        kit.Box(glm::translate(m, {x, 2.2f, 0.5f * s.z + 20}), {0.8f, 4.4f, 0.8f}, palette::kSteel);
    }
    const glm::vec2 c = p.Local(0, 0);
    w.Solid("Terminal", {c.x, 0.5f * s.y, c.y}, s, p.heading, WorldTags::kBuilding);
}

// Works in world coordinates from the tower's foot. Each centre is chosen so that a part begins
// where the one below ends: shaft up to 41, floor 41 to 42, glass 42 to 46, roof 46 to 46.8. The
// heading matters only to the square base, since the rest is round.
void ControlTower(WorldBuild& w, const PropPlace& p) {
    MeshKit& kit = w.kits.At(p.at, Finish::Solid);
    const glm::vec3 c{p.at.x, 0, p.at.y};
    kit.Box(c + glm::vec3(0, 3, 0), {14, 6, 14}, Rgb(220, 222, 226), p.heading);
    kit.Cylinder(c + glm::vec3(0, 22, 0), 2.8f, 38, Rgb(226, 226, 230), 14);
    kit.Cylinder(c + glm::vec3(0, 41.5f, 0), 4.2f, 1.0f, Rgb(200, 200, 204), 16);
    kit.Cylinder(c + glm::vec3(0, 44, 0), 5.0f, 4, palette::kGlass * 0.9f, 16);
    kit.Cylinder(c + glm::vec3(0, 46.4f, 0), 5.4f, 0.8f, Rgb(200, 200, 204), 16);
    kit.Cylinder(c + glm::vec3(0, 49, 0), 0.2f, 5, palette::kRed, 6);
    w.Solid("Control tower", c + glm::vec3(0, 3, 0), {14, 6, 14}, p.heading, WorldTags::kBuilding);
    // As wide as the shaft's diameter (2 * 2.8) and 48 high, so it rises through the cab but
    // leaves out the cab's overhang.
    w.Solid("Control tower shaft", c + glm::vec3(0, 24, 0), {5.6f, 48, 5.6f}, 0,
            WorldTags::kBuilding);
}

void Hangar(WorldBuild& w, const PropPlace& p) {
    const glm::vec3 s = SizeOr(p, {60, 14, 50});
    MeshKit& kit = w.kits.At(p.at, Finish::Solid);
    const glm::mat4 m = Frame(p);
    kit.Box(glm::translate(m, {0, 0.5f * s.y, 0}), s, Rgb(170, 176, 180));
    // A barrel roof: a cylinder along the depth, half of it above the walls.
    const glm::mat4 roof =
        glm::rotate(glm::translate(m, {0, s.y, 0}), glm::radians(90.0f), {1, 0, 0});
    // The quarter turn lays the cylinder's axis along the depth, and its own z then points up or
    // down, so scaling z by 0.35 flattens the roof's height. At the default width the radius of 30
    // becomes a rise of 10.5 above the walls. The solid below covers the walls only.
    kit.Cylinder(glm::scale(roof, {1, 1, 0.35f}), 0.5f * s.x, s.z, Rgb(140, 146, 152), 20);
    kit.Box(glm::translate(m, {0, 0.42f * s.y, -0.5f * s.z - 0.05f}), {s.x - 6, 0.84f * s.y, 0.1f},
            Rgb(90, 96, 104));
    kit.Box(glm::translate(m, {0, 0.92f * s.y, -0.5f * s.z - 0.1f}), {s.x * 0.5f, 1.4f, 0.1f},
            palette::kSignBlue);
    const glm::vec2 c = p.Local(0, 0);
    w.Solid("Hangar", {c.x, 0.5f * s.y, c.y}, s, p.heading, WorldTags::kBuilding);
}

void Plane(WorldBuild& w, const PropPlace& p, Random& random) {
    MeshKit& kit = w.kits.At(p.at, Finish::Solid);
    const glm::mat4 m = Frame(p);
    const glm::vec4 body = palette::kWhite;
    // The index must stay inside palette::kAwnings. The same colour serves the side stripes and
    // the fin.
    const glm::vec4 livery = palette::kAwnings[random.Whole(0, 4)];
    const float len = 38, r = 2.0f, y = 3.4f;
    // Cylinders stand upright by default; the quarter turn about x lays the fuselage along z, nose
    // towards -z. The engines are turned the same way.
    const glm::mat4 along =
        glm::rotate(glm::translate(m, {0, y, 0}), glm::radians(90.0f), {1, 0, 0});
    kit.Cylinder(along, r, len, body, 14);
    for (float side : {-1.0f, 1.0f}) {
        kit.Box(glm::translate(m, {side * (r - 0.05f), y + 0.3f, 0}), {0.12f, 0.55f, len * 0.85f},
                livery);
    }
    kit.Sphere(glm::scale(glm::translate(m, {0, y, -0.5f * len}), {1, 1, 1.8f}), r, body, 6, 12);
    // Raised by 0.4 and narrowed to a radius of 1.6, the tail cone keeps its top level with the
    // fuselage (3.8 + 1.6 = 3.4 + 2.0), so only the underside sweeps up.
    kit.Sphere(glm::scale(glm::translate(m, {0, y + 0.4f, 0.5f * len}), {0.8f, 0.8f, 2.6f}), r,
               body, 6, 12);
    kit.Box(glm::translate(m, {0, y + 0.5f, -0.5f * len - 1.6f}), {2.4f, 0.7f, 0.9f},
            palette::kGlass * 0.6f); // cockpit windows
    for (float side : {-1.0f, 1.0f}) {
        // The angle takes the sign of the side so that both wing tips sweep back, towards +z. With
        // one sign for both, one wing would point forward. The inner ends lie inside the fuselage
        // and leave no gap.
        const glm::mat4 wing = glm::rotate(glm::translate(m, {side * 9, y - 0.8f, 2}),
                                           glm::radians(side * -22.0f), {0, 1, 0});
        kit.Box(wing, {16, 0.4f, 4.5f}, body);
        const glm::mat4 engine = glm::rotate(glm::translate(m, {side * 6.5f, y - 2.0f, -1.5f}),
                                             glm::radians(90.0f), {1, 0, 0});
        kit.Cylinder(engine, 1.1f, 4, Rgb(190, 192, 196), 12);
        kit.Box(glm::translate(m, {side * 4, y + 1.0f, 0.5f * len + 2}), {7, 0.3f, 2.4f}, body);
        kit.Box(glm::translate(m, {side * 1.4f, 0.9f, 2}), {0.4f, 1.8f, 0.4f}, palette::kDarkSteel);
    }
    kit.Box(glm::translate(m, {0, y + 4, 0.5f * len + 2.5f}), {0.5f, 7, 4.5f}, livery);
    kit.Box(glm::translate(m, {0, 1.0f, -0.5f * len + 4}), {0.4f, 2.0f, 0.4f}, palette::kDarkSteel);
    const glm::vec2 c = p.Local(0, 0);
    // One box round the fuselage, from 0.4 to 6.4 above the ground. Wings, engines and tailplane
    // have no solid.
    w.Solid("Aircraft", {c.x, y, c.y}, {2 * r, 2 * r + 2, len + 6}, p.heading,
            WorldTags::kBuilding);
}

void Runway(WorldBuild& w, const PropPlace& p) {
    const glm::vec3 s = SizeOr(p, {45, 0, 2000});
    const float hx = 0.5f * s.x, hz = 0.5f * s.z;
    // The strip is cut up so that each piece goes into the kits at its own middle, not all into
    // those at the runway's centre. The pieces are straight, so the mean of their ends is that
    // middle.
    for (const auto& piece : SplitPolyline({p.Local(0, -hz), p.Local(0, hz)}, 64)) {
        const glm::vec2 mid = 0.5f * (piece.front() + piece.back());
        w.kits.At(mid, Finish::Asphalt).Ribbon(piece, hx, hx, 0.03f, Rgb(58, 60, 64), 8);
        MeshKit& paint = w.kits.At(mid, Finish::Paint);
        paint.Dashes(piece, 0, 0.9f, 30, 20, 0.045f, palette::kWhitePaint);
        // The two widths are measured to opposite sides of the line, so a negative one moves the
        // whole ribbon off centre. At a width of 45 this gives -21.1 and 21.9: a stripe 0.8 wide,
        // 0.6 in from the edge. The next call mirrors it.
        paint.Ribbon(piece, -hx + 1.4f, hx - 0.6f, 0.045f, palette::kWhitePaint, 8);
        paint.Ribbon(piece, hx - 0.6f, -hx + 1.4f, 0.045f, palette::kWhitePaint, 8);
    }
    // Threshold bars at both ends.
    for (float end : {-1.0f, 1.0f}) {
        MeshKit& paint = w.kits.At(p.Local(0, end * hz), Finish::Paint);
        for (float x = -hx + 3; x < hx - 2; x += 3) {
            // At a width of 45 the bars start at -19.5 and step by 3; this drops those at -1.5 and
            // 1.5 and keeps the centre line clear, leaving six on each side.
            if (std::abs(x) < 2) {
                continue;
            }
            // Each bar is 30 long and begins 8 in from the runway's end. The sign of `end` mirrors
            // z for the far end.
            paint.Polygon(Area(p, x, end * (hz - 8), x + 1.6f, end * (hz - 38)), 0.046f,
                          palette::kWhitePaint);
        }
    }
}

void Taxiway(WorldBuild& w, const PropPlace& p) {
    const glm::vec3 s = SizeOr(p, {23, 0, 400});
    const float hx = 0.5f * s.x, hz = 0.5f * s.z;
    for (const auto& piece : SplitPolyline({p.Local(0, -hz), p.Local(0, hz)}, 64)) {
        const glm::vec2 mid = 0.5f * (piece.front() + piece.back());
        w.kits.At(mid, Finish::Asphalt).Ribbon(piece, hx, hx, 0.025f, Rgb(70, 72, 76), 8);
        w.kits.At(mid, Finish::Paint).Ribbon(piece, 0.2f, 0.2f, 0.04f, palette::kYellowPaint, 8);
    }
}

void Apron(WorldBuild& w, const PropPlace& p) {
    const glm::vec3 s = SizeOr(p, {300, 0, 120});
    const float hx = 0.5f * s.x, hz = 0.5f * s.z;
    // Tiles of 60, the last in each direction cut short by std::min: a depth of 150 gives 60, 60
    // and 30. The 0.1 taken off the limit stops rounding from adding a sliver at the edge.
    for (float x = -hx; x < hx - 0.1f; x += 60) {
        for (float z = -hz; z < hz - 0.1f; z += 60) {
            const float x1 = std::min(x + 60, hx), z1 = std::min(z + 60, hz);
            w.kits.At(p.Local(0.5f * (x + x1), 0.5f * (z + z1)), Finish::Ground)
                .Polygon(Area(p, x, z, x1, z1), 0.02f, palette::kApron, 8);
        }
    }
    // Stand lead-in lines.
    for (float x = -hx + 40; x < hx - 30; x += 70) {
        MeshKit& paint = w.kits.At(p.Local(x, 0), Finish::Paint);
        paint.Polygon(Area(p, x - 0.2f, -hz + 2, x + 0.2f, hz - 6), 0.035f, palette::kYellowPaint);
        paint.Polygon(Area(p, x - 4, -hz + 4, x + 4, -hz + 4.4f), 0.035f, palette::kYellowPaint);
    }
}

void CarPark(WorldBuild& w, const PropPlace& p, Random& random) {
    const glm::vec3 s = SizeOr(p, {120, 0, 70});
    const float hx = 0.5f * s.x, hz = 0.5f * s.z;
    w.kits.At(p.at, Finish::Asphalt)
        .Polygon(Area(p, -hx, -hz, hx, hz), 0.03f, palette::kAsphalt, 6);
    MeshKit& paint = w.kits.At(p.at, Finish::Paint);
    MeshKit& kit = w.kits.At(p.at, Finish::Clutter);
    // Rows of bays back to back, an aisle between each pair.
    for (float z = -hz + 8; z + 5 < hz; z += 16) {
        for (float x = -hx + 4; x + 2.6f < hx - 2; x += 2.6f) {
            paint.Polygon(Area(p, x, z - 5, x + 0.12f, z + 5), 0.04f, palette::kWhitePaint);
            for (float half : {-2.5f, 2.5f}) {
                // About half the bays stay empty. The colour is drawn only for a filled bay, so
                // altering the loops or the chance changes the cars that follow.
                if (!random.Chance(0.5f)) {
                    continue;
                }
                const glm::vec2 at = p.Local(x + 1.3f, z + half);
                // Cars on the -z side are turned round so that both halves of a row point their
                // fronts at the line between them.
                const float heading = p.heading + (half < 0 ? 180.0f : 0.0f);
                const glm::mat4 place = glm::rotate(glm::translate(glm::mat4(1), {at.x, 0, at.y}),
                                                    glm::radians(heading), {0, 1, 0});
                StaticCarMesh(kit, place, palette::kCars[random.Whole(0, 11)]);
                // The size matches the body and roof height of StaticCarMesh; change them
                // together.
                w.Solid("Parked car", {at.x, 0.75f, at.y}, {1.8f, 1.5f, 4.2f}, heading,
                        WorldTags::kParkedCar);
            }
        }
        paint.Polygon(Area(p, -hx + 4, z - 0.06f, hx - 2, z + 0.06f), 0.04f, palette::kWhitePaint);
    }
    for (float x = -hx + 10; x < hx; x += 36) {
        StreetLamp(w, w.kits, p.Local(x, -hz + 0.5f), p.heading + 180, 0);
    }
}

void Fence(WorldBuild& w, const PropPlace& p) {
    const glm::vec3 s = SizeOr(p, {200, 2.4f, 200});
    const float hx = 0.5f * s.x, hz = 0.5f * s.z;
    const glm::vec2 corners[4] = {p.Local(-hx, -hz), p.Local(hx, -hz), p.Local(hx, hz),
                                  p.Local(-hx, hz)};
    for (int k = 0; k < 4; ++k) {
        // The modulo joins the last corner to the first, so the fence is a closed loop without a
        // gate.
        const glm::vec2 a = corners[k], b = corners[(k + 1) % 4];
        for (const auto& piece : SplitPolyline({a, b}, 50)) {
            const glm::vec2 mid = 0.5f * (piece.front() + piece.back());
            const glm::vec2 d = glm::normalize(piece.back() - piece.front());
            const float len = PolylineLength(piece);
            MeshKit& kit = w.kits.At(mid, Finish::Solid);
            // The panel's length lies along the box's x, while a heading turns its -z. The extra
            // 90 degrees lay the length along the fence; the solid needs the same turn.
            kit.Box({mid.x, 0.5f * s.y, mid.y}, {len, s.y, 0.05f}, Rgb(120, 130, 130),
                    HeadingOf(d) + 90);
            WalkPolyline(piece, 0, 5, [&](glm::vec2 q, glm::vec2) {
                kit.Box({q.x, 0.5f * s.y + 0.1f, q.y}, {0.1f, s.y + 0.2f, 0.1f},
                        palette::kDarkSteel);
            });
            // Thicker than the 0.05 panel that is drawn, and added without a tag, unlike the
            // airport's other solids.
            w.Solid("Fence", {mid.x, 0.5f * s.y, mid.y}, {len, s.y, 0.2f}, HeadingOf(d) + 90);
        }
    }
}

} // namespace

void StaticCarMesh(MeshKit& kit, const glm::mat4& m, glm::vec4 paint) {
    kit.Box(glm::translate(m, {0, 0.55f, 0}), {1.8f, 0.8f, 4.2f}, paint);
    kit.Box(glm::translate(m, {0, 1.2f, 0.3f}), {1.6f, 0.5f, 2.2f}, palette::kGlass * 0.8f);
}

bool BuildAirportProp(WorldBuild& w, const PropDesc& d, const PropPlace& p) {
    // Random choices come from a stream keyed by the prop's source number. The added constant
    // differs in each of the three builders, so they do not share a key for the same prop.
    Random random = w.random.Fork(static_cast<std::uint64_t>(d.source) + 9001);
    if (d.kind == "terminal") {
        Terminal(w, p);
    } else if (d.kind == "tower") {
        ControlTower(w, p);
    } else if (d.kind == "hangar") {
        Hangar(w, p);
    } else if (d.kind == "plane") {
        Plane(w, p, random);
    } else if (d.kind == "runway") {
        Runway(w, p);
    } else if (d.kind == "taxiway") {
        Taxiway(w, p);
    } else if (d.kind == "apron") {
        Apron(w, p);
    } else if (d.kind == "carPark") {
        CarPark(w, p, random);
    } else if (d.kind == "fence") {
        Fence(w, p);
    } else {
        return false;
    }
    return true;
}

} // namespace brindor::world
