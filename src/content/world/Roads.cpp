// Roads: the carriageways, junctions, paint, medians, pavements of the roads outside the
// street grids, traffic lights and the lamps along those pavements.
#include "content/world/Palette.h"
#include "content/world/RoadDressing.h"
#include "content/world/WorldParts.h"
#include "platform/scene/GameObject.h"

#include <cmath>

namespace brindor::world {

namespace {

// Height of all lane lines and zebra bars here, in metres above ground zero. The quads are flat,
// so paint put at the same height as the asphalt would flicker against it.
constexpr float kPaintY = 0.055f;

// Ground vectors hold world x and z, with z in the `y` field. Driving towards -z, (0, -1), gives
// (1, 0), which is +x and the driver's right. The length is kept, so a unit direction gives a unit
// side vector.
glm::vec2 RightOf(glm::vec2 d) {
    return {-d.y, d.x};
}

// The centreline of an edge between two distances along it.
std::vector<glm::vec2> Stretch(const RoadEdge& e, float a, float b) {
    return e.Stretch(a, b, 0.5f);
}

// Paints one piece of an edge's centreline; offsets are metres to the right of the from -> to
// direction, negative to the left. BuildRoads passes trimmed pieces, so no lane line runs into a
// junction.
void Markings(MeshKit& paint, const RoadEdge& e, const std::vector<glm::vec2>& line) {
    const EdgeDesc& d = e.desc;
    const float w = e.laneWidth;
    const glm::vec4 white = palette::kWhitePaint, yellow = palette::kYellowPaint;
    auto solid = [&](float lateral, float width, glm::vec4 c) {
        // Ribbon takes its reach to the left and to the right of the line, so a strip lying wholly
        // on one side has one negative reach. Lateral 0.15 with width 0.12 gives -0.09 and 0.21:
        // paint from 0.09 to 0.21 m right of the centreline.
        paint.Ribbon(line, -lateral + 0.5f * width, lateral + 0.5f * width, kPaintY, c, 4);
    };
    if (d.shared) {
        return;
    }
    const bool major = d.kind == "highway" || d.kind == "avenue" || d.kind == "ramp";
    // One-way lanes fill the whole width, so they are counted from the left edge instead of
    // outwards from the middle. With three lanes of 3.5 m and a driving half of 5.25, the dashes
    // fall at -1.75 and 1.75.
    if (d.oneway) {
        for (int k = 1; k < d.lanes; ++k) {
            paint.Dashes(line, -e.drivingHalf + static_cast<float>(k) * w, 0.15f, 3, 6, kPaintY,
                         white);
        }
        solid(-e.drivingHalf + 0.2f, 0.15f, white);
        solid(e.drivingHalf - 0.2f, 0.15f, white);
        return;
    }
    // Half the median, which is where the first lane begins on each side. At zero the two
    // directions touch and need a centre line: double yellow on major roads, white dashes on the
    // others.
    const float m = 0.5f * d.median;
    if (m <= 0) {
        if (major) {
            solid(-0.15f, 0.12f, yellow);
            solid(0.15f, 0.12f, yellow);
        } else {
            paint.Dashes(line, 0, 0.15f, 3, 5, kPaintY, white);
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        for (int k = 1; k < d.lanes; ++k) {
            // Lane borders count outwards from the median's edge. A 2 m median and two 3.5 m lanes
            // each way give one dashed line per side, 4.5 m from the centre; a single lane each
            // way gives none.
            paint.Dashes(line, side * (m + static_cast<float>(k) * w), 0.15f, 3, 6, kPaintY, white);
        }
        if (m > 0) {
            solid(side * (m + 0.25f), 0.15f, d.kind == "highway" ? yellow : white);
        }
        // With parking the line sits exactly on the outer lane edge and divides the lane from the
        // parking strip; otherwise it is drawn 0.25 m inside that edge. Minor streets without
        // parking get no edge line.
        if (major || d.parking) {
            solid(side * (e.drivingHalf - (d.parking ? 0 : 0.25f)), 0.15f, white);
        }
    }
}

// Centres the crossing 2.5 m beyond the trimmed end, on the junction's side of it. The caller
// skips trims under 3 m, which keeps `along` at least 0.5 m from the edge's own end.
void Zebra(MeshKit& paint, const RoadEdge& e, bool atFrom) {
    const float trim = atFrom ? e.trimFrom : e.trimTo;
    const float along = atFrom ? trim - 2.5f : e.length - trim + 2.5f;
    const glm::vec2 c = e.PointAt(along);
    const glm::vec2 d = e.DirectionAt(along), r = RightOf(d);
    const float half = e.halfWidth - 0.5f;
    // Bars are 0.56 m wide, 3 m long and 1.1 m apart from centre to centre. A half width of 7
    // gives half = 6.5, so x runs from -6.2 to 5.9: twelve bars, all short of the kerbs.
    for (float x = -half + 0.3f; x < half - 0.2f; x += 1.1f) {
        const glm::vec2 p = c + r * x;
        paint.Quad(p - d * 1.5f - r * 0.28f, p - d * 1.5f + r * 0.28f, p + d * 1.5f + r * 0.28f,
                   p + d * 1.5f - r * 0.28f, kPaintY, palette::kWhitePaint);
    }
}

// A traffic light on the kerb where traffic leaves the junction along `e` towards the node,
// facing the cars that come.
void Signal(WorldBuild& w, const RoadEdge& e, bool atFrom) {
    const float trim = atFrom ? e.trimFrom : e.trimTo;
    const float along = atFrom ? trim + 1.5f : e.length - trim - 1.5f;
    // Points away from the node at either end. DirectionAt runs from -> to, so it has to be turned
    // round at the `to` end.
    const glm::vec2 out = atFrom ? e.DirectionAt(along) : -e.DirectionAt(along);
    // Cars heading for the node drive along -out; their right is the right of -out.
    const glm::vec2 side = RightOf(-out);
    const glm::vec2 p = e.PointAt(along) + side * (e.halfWidth + 1.2f);
    const float heading = HeadingOf(out);
    MeshKit& kit = w.kits.At(p, Finish::Clutter);
    kit.Cylinder({p.x, 2.6f, p.y}, 0.12f, 5.2f, palette::kDarkSteel, 8);
    // The cap keeps the head on its own side of the road. With a half width of 7 the pole is 8.2 m
    // from the centreline and the head 3.7 m; on a narrow road with half width 3 the reach shrinks
    // to 3 and the head stays 1.2 m out.
    const float reach = std::min(4.5f, e.halfWidth);
    const glm::vec2 arm = p - side * (0.5f * reach);
    kit.Box({arm.x, 5.1f, arm.y}, {reach, 0.14f, 0.14f}, palette::kDarkSteel, heading + 90);
    const glm::vec2 head = p - side * reach;
    kit.Box({head.x, 4.4f, head.y}, {0.4f, 1.2f, 0.35f}, palette::kBlack, heading);
    // Listed from the top down, at heights 4.8, 4.42 and 4.04. Green is drawn at full strength and
    // the other two at 0.55; the colours go into the mesh, so the light does not change.
    const glm::vec4 lights[3] = {palette::kRed, Rgb(240, 170, 30), Rgb(40, 200, 80)};
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 l = head - out * 0.2f;
        kit.Box({l.x, 4.8f - 0.38f * static_cast<float>(i), l.y}, {0.24f, 0.24f, 0.06f},
                lights[i] * (i == 2 ? 1.0f : 0.55f), heading);
    }
    w.Solid("Signal", {p.x, 2.6f, p.y}, {0.3f, 5.2f, 0.3f}, heading, WorldTags::kBuilding);
}

// A raised pavement beyond the kerb of a road outside the grids, with lamps and trees.
void Pavement(WorldBuild& w, const RoadEdge& e, float a, float b) {
    const float sw = e.desc.sidewalk;
    // Grid edges are left out because this builds pavements only for roads outside the grids.
    // Under 4 m there is no room for a useful strip; that also covers short edges where
    // DressingTrim uses up the whole length.
    if (sw <= 0 || e.desc.grid.size() || b - a < 4) {
        return;
    }
    const std::vector<glm::vec2> line = Stretch(e, a, b);
    // Each piece goes into the kit for the place where its middle lies, so a long road is spread
    // over several kits instead of filling one.
    for (const auto& piece : SplitPolyline(line, 40)) {
        const glm::vec2 mid = 0.5f * (piece.front() + piece.back());
        MeshKit& rough = w.kits.At(mid, Finish::Pavement);
        for (float side : {-1.0f, 1.0f}) {
            const float inner = e.halfWidth, outer = e.halfWidth + sw;
            // The kerb's face looks towards the road.
            if (side > 0) {
                rough.Ribbon(piece, -inner, outer, 0.15f, palette::kPavement, 3);
                // Reversing the line swaps its left and right, so -inner on the reversed line is
                // the right-hand kerb of the original. It also turns the wall round, which makes
                // this face look at the road as the left one does.
                std::vector<glm::vec2> back(piece.rbegin(), piece.rend());
                rough.Wall(back, -inner, kRoadY, 0.15f, palette::kKerb);
            } else {
                rough.Ribbon(piece, outer, -inner, 0.15f, palette::kPavement, 3);
                rough.Wall(piece, -inner, kRoadY, 0.15f, palette::kKerb);
            }
        }
        for (std::size_t i = 0; i + 1 < piece.size(); ++i) {
            const glm::vec2 p0 = piece[i], p1 = piece[i + 1];
            const float len = glm::length(p1 - p0);
            // Skips slivers and repeated points; a zero length would also break the division
            // below.
            if (len < 0.2f) {
                continue;
            }
            const glm::vec2 d = (p1 - p0) / len, r = RightOf(d);
            for (float side : {-1.0f, 1.0f}) {
                const glm::vec2 c = 0.5f * (p0 + p1) + r * side * (e.halfWidth + 0.5f * sw);
                // The box's long side is its x axis, hence the extra 90 degrees to lay it along
                // the road. Centre 0.075 and height 0.15 put its top level with the drawn
                // pavement.
                w.Solid("Pavement", {c.x, 0.075f, c.y}, {len, 0.15f, sw}, HeadingOf(d) + 90);
            }
        }
    }
    // Lamps on both sides, trees between them.
    for (float s = a + 6; s < b - 6; s += 36) {
        for (float side : {-1.0f, 1.0f}) {
            // Flipping the direction on the left side makes the negated right vector point at the
            // road from both pavements, so lamps on either side get a heading towards the
            // carriageway.
            const glm::vec2 d = e.DirectionAt(s) * (side > 0 ? 1.0f : -1.0f);
            const glm::vec2 p = e.Offset(s, side * (e.halfWidth + 0.7f));
            StreetLamp(w, w.kits, p, HeadingOf(RightOf(d) * -1.0f), 0.15f);
            // Trees need a pavement of 3 m or more and stand halfway between lamps. With a = 10
            // and b = 100 the lamps are at 16, 52 and 88 and the trees at 34 and 70; a tree at 106
            // would be past the end.
            if (sw >= 3 && s + 18 < b - 6) {
                const glm::vec2 t = e.Offset(s + 18, side * (e.halfWidth + 0.5f * sw + 0.3f));
                StreetTree(w, w.kits, t, 0.15f);
            }
        }
    }
}

// Builds the strip between the two directions: a barrier on highways, kerbed grass elsewhere.
// Geometry and solids go to the kits and root of the edge's section, except the shoulder under a
// barrier, which goes to the common kits with the road.
void Median(WorldBuild& w, const RoadEdge& e, float a, float b) {
    const float m = 0.5f * e.desc.median;
    if (m <= 0 || !e.twoWay() || b - a < 4) {
        return;
    }
    const std::vector<glm::vec2> line = Stretch(e, a, b);
    CellKits& kits = w.KitsFor(e.desc.section);
    engine::GameObject* parent = w.SectionRoot(e.desc.section);
    const bool barrier = e.desc.kind == "highway";
    for (const auto& piece : SplitPolyline(line, 40)) {
        const glm::vec2 mid = 0.5f * (piece.front() + piece.back());
        // A barrier casts a shadow worth drawing; a kerbed strip of grass does not.
        MeshKit& rough = kits.At(mid, barrier ? Finish::Rough : Finish::Pavement);
        if (barrier) {
            // A concrete barrier down the middle on a strip of paved shoulder.
            w.kits.At(mid, Finish::Paint)
                .Ribbon(piece, m, m, kRoadY + 0.004f, palette::kConcrete, 4);
            rough.Ribbon(piece, 0.25f, 0.25f, 0.85f, palette::kConcrete, 3);
            rough.Wall(piece, 0.3f, kRoadY, 0.85f, palette::kConcrete);
            std::vector<glm::vec2> back(piece.rbegin(), piece.rend());
            rough.Wall(back, 0.3f, kRoadY, 0.85f, palette::kConcrete);
        } else {
            rough.Ribbon(piece, m, m, 0.18f, palette::kParkGrass, 3);
            // The same offset on the line and on its reverse gives the two opposite sides, each
            // facing outwards.
            rough.Wall(piece, m, kRoadY, 0.18f, palette::kKerb);
            std::vector<glm::vec2> back(piece.rbegin(), piece.rend());
            rough.Wall(back, m, kRoadY, 0.18f, palette::kKerb);
        }
        for (std::size_t i = 0; i + 1 < piece.size(); ++i) {
            const glm::vec2 p0 = piece[i], p1 = piece[i + 1];
            const float len = glm::length(p1 - p0);
            if (len < 0.2f) {
                continue;
            }
            const glm::vec2 c = 0.5f * (p0 + p1), d = (p1 - p0) / len;
            if (barrier) {
                w.Solid("Median barrier", {c.x, 0.45f, c.y}, {len, 0.9f, 0.6f}, HeadingOf(d) + 90,
                        nullptr, parent);
            } else {
                w.Solid("Median", {c.x, 0.09f, c.y}, {len, 0.18f, 2 * m}, HeadingOf(d) + 90,
                        nullptr, parent);
            }
        }
    }
    // Grass needs a median of at least 3 m before trees are planted. From a = 0 to b = 100 they
    // stand at 10, 38 and 66, while a highway of that length gets a single lamp at 20, as 80 is
    // not below the limit.
    if (!barrier && m >= 1.5f) {
        for (float s = a + 10; s < b - 10; s += 28) {
            StreetTree(w, kits, e.PointAt(s), 0.18f);
        }
    } else if (barrier) {
        for (float s = a + 20; s < b - 20; s += 60) {
            HighwayLamp(w, kits, e.PointAt(s), HeadingOf(e.DirectionAt(s)), 0.85f);
        }
    }
}

} // namespace

// How far from a node the roadside dressing starts: the junction trim, plus room for slip roads at
// an interchange. The cap at half the length keeps the two ends from crossing; on a 60 m edge
// neither passes 30. The node index must be valid, as it is used unchecked.
float DressingTrim(const WorldBuild& w, const RoadEdge& e, bool atFrom) {
    const int node = atFrom ? e.from : e.to;
    const float trim = atFrom ? e.trimFrom : e.trimTo;
    const bool interchange =
        w.roads.nodes()[static_cast<std::size_t>(node)].junction == "interchange";
    return std::min(trim + (interchange ? kSlipSpace : 0.0f), 0.5f * e.length);
}

// Works in two passes: edges first, for surface, paint, median, pavement and the drivable strips,
// then nodes, for the junction surface and what stands at each road's mouth. Asphalt and paint use
// the plain trims, while pavements start at DressingTrim.
void BuildRoads(WorldBuild& w) {
    const RoadNetwork& roads = w.roads;
    for (const RoadEdge& e : roads.edges()) {
        const float a = e.trimFrom, b = e.length - e.trimTo;
        const std::vector<glm::vec2> line = Stretch(e, a, b);
        const glm::vec4 asphalt = e.desc.kind == "highway" ? palette::kHighwayAsphalt
                                  : e.desc.kind == "yard"
                                      ? palette::kYardConcrete * glm::vec4(0.8f, 0.8f, 0.8f, 1)
                                      : palette::kAsphalt;
        for (const auto& piece : SplitPolyline(line, 48)) {
            const glm::vec2 mid = 0.5f * (piece.front() + piece.back());
            w.kits.At(mid, Finish::Asphalt)
                .Ribbon(piece, e.halfWidth, e.halfWidth, kRoadY, asphalt, 6);
            Markings(w.kits.At(mid, Finish::Paint), e, piece);
        }
        // Starts 2 m back from the trimmed ends, so the median's nose stays clear of the junction
        // mouth.
        Median(w, e, a + 2, b - 2);
        Pavement(w, e, DressingTrim(w, e, true), e.length - DressingTrim(w, e, false));

        // The lanes, for the checks that nothing solid stands on them.
        if (e.twoWay() && e.desc.median > 0) {
            // Strips are given as a left and right limit from the centreline over the whole,
            // untrimmed edge. A 2 m median with a driving half of 8 gives 1 to 8 and -8 to -1,
            // leaving out the median, where solids are meant to stand.
            w.out.drivable.push_back({e.line, 0.5f * e.desc.median, e.drivingHalf, e.id});
            w.out.drivable.push_back({e.line, -e.drivingHalf, -0.5f * e.desc.median, e.id});
        } else {
            w.out.drivable.push_back({e.line, -e.drivingHalf, e.drivingHalf, e.id});
        }
    }

    for (std::size_t ni = 0; ni < roads.nodes().size(); ++ni) {
        const RoadNode& n = roads.nodes()[ni];
        const std::vector<glm::vec2> outline = roads.JunctionOutline(static_cast<int>(ni));
        if (outline.size() >= 3) {
            w.kits.At(n.at, Finish::Asphalt).Polygon(outline, kJunctionY, palette::kAsphalt, 6);
        } else if (n.edges.size() == 1) {
            // A dead end: a round place to turn.
            const RoadEdge& e = roads.edges()[static_cast<std::size_t>(n.edges.front())];
            std::vector<glm::vec2> disc;
            // Sixteen corners approximate the circle. Its radius is 2 m more than the road's half
            // width, so a road with half width 5 ends in a disc of radius 7 round the node.
            for (int k = 0; k < 16; ++k) {
                const float t = glm::two_pi<float>() * static_cast<float>(k) / 16.0f;
                disc.push_back(n.at + (e.halfWidth + 2.0f) * glm::vec2(std::cos(t), std::sin(t)));
            }
            w.kits.At(n.at, Finish::Asphalt).Polygon(disc, kJunctionY, palette::kAsphalt, 6);
        }
        const bool zebra = n.junction == "crossing" || n.junction == "signals";
        for (int ei : n.edges) {
            const RoadEdge& e = roads.edges()[static_cast<std::size_t>(ei)];
            const bool atFrom = e.from == static_cast<int>(ni);
            const float trim = atFrom ? e.trimFrom : e.trimTo;
            // With so short a trim there is no room for a zebra centred 2.5 m inside it, so the
            // mouth gets neither zebra nor signal.
            if (trim < 3) {
                continue;
            }
            if (zebra) {
                Zebra(w.kits.At(n.at, Finish::Paint), e, atFrom);
            }
            if (n.junction == "signals") {
                Signal(w, e, atFrom);
            }
        }
    }
}

} // namespace brindor::world
