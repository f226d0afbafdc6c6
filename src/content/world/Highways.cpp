// The highway ring's roadside: guard rails, sign gantries before the interchanges, the slip
// roads that cut the interchanges' corners, and the trigger volumes that switch the port-side
// and airport-side sections.
#include "content/world/Palette.h"
#include "content/world/RoadDressing.h"
#include "content/world/WorldParts.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace brindor::world {

namespace {

glm::vec2 RightOf(glm::vec2 d) {
    return {-d.y, d.x};
}

float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::vector<glm::vec2> Stretch(const RoadEdge& e, float a, float b) {
    return e.Stretch(a, b, 1);
}

void GuardRails(WorldBuild& w, const RoadEdge& e) {
    const float a = DressingTrim(w, e, true), b = e.length - DressingTrim(w, e, false);
    const std::vector<glm::vec2> line = Stretch(e, a, b);
    if (line.size() < 2) {
        return;
    }
    CellKits& kits = w.KitsFor(e.desc.section);
    engine::GameObject* parent = w.SectionRoot(e.desc.section);
    const float off = e.halfWidth + 0.3f;
    for (const auto& piece : SplitPolyline(line, 40)) {
        const glm::vec2 mid = 0.5f * (piece.front() + piece.back());
        MeshKit& kit = kits.At(mid, Finish::Solid);
        MeshKit& posts = kits.At(mid, Finish::Clutter);
        const std::vector<glm::vec2> back(piece.rbegin(), piece.rend());
        // Each rail's face towards the road and its back.
        kit.Wall(back, -off, 0.5f, 0.85f, palette::kSteel);
        kit.Wall(piece, off + 0.06f, 0.5f, 0.85f, palette::kSteel * 0.8f);
        kit.Wall(piece, -off, 0.5f, 0.85f, palette::kSteel);
        kit.Wall(back, off + 0.06f, 0.5f, 0.85f, palette::kSteel * 0.8f);
        WalkPolyline(piece, 2, 16, [&](glm::vec2 p, glm::vec2 d) {
            for (float side : {-1.0f, 1.0f}) {
                const glm::vec2 post = p + RightOf(d) * side * (off + 0.15f);
                posts.Box({post.x, 0.45f, post.y}, {0.12f, 0.9f, 0.12f}, palette::kDarkSteel,
                          HeadingOf(d));
            }
        });
        for (std::size_t i = 0; i + 1 < piece.size(); ++i) {
            const glm::vec2 p0 = piece[i], p1 = piece[i + 1];
            const float l = glm::length(p1 - p0);
            if (l < 0.2f) {
                continue;
            }
            const glm::vec2 d = (p1 - p0) / l;
            for (float side : {-1.0f, 1.0f}) {
                const glm::vec2 c = 0.5f * (p0 + p1) + RightOf(d) * side * (off + 0.15f);
                w.Solid("Guard rail", {c.x, 0.5f, c.y}, {l, 1.0f, 0.3f}, HeadingOf(d) + 90, nullptr,
                        parent);
            }
        }
    }
}

// A sign gantry across the road `distance` metres from the node at one end of the edge, its
// boards over the carriageway that heads for the node.
void Gantry(WorldBuild& w, const RoadEdge& e, bool atFrom, float distance) {
    const float s = atFrom ? distance : e.length - distance;
    const glm::vec2 c = e.PointAt(s);
    const glm::vec2 out = atFrom ? e.DirectionAt(s) : -e.DirectionAt(s);
    const glm::vec2 r = RightOf(out);
    CellKits& kits = w.KitsFor(e.desc.section);
    engine::GameObject* parent = w.SectionRoot(e.desc.section);
    MeshKit& kit = kits.At(c, Finish::Solid);
    const float span = e.halfWidth + 1.6f;
    const float heading = HeadingOf(out);
    for (float side : {-1.0f, 1.0f}) {
        const glm::vec2 leg = c + r * side * span;
        kit.Box({leg.x, 3.8f, leg.y}, {0.5f, 7.6f, 0.5f}, palette::kSteel, heading);
        w.Solid("Gantry leg", {leg.x, 3.8f, leg.y}, {0.5f, 7.6f, 0.5f}, heading, nullptr, parent);
    }
    kit.Box({c.x, 7.4f, c.y}, {2 * span, 0.6f, 0.6f}, palette::kSteel, heading + 90);
    // Boards over the lanes of traffic heading for the node (the left of `out`).
    const float m = 0.5f * e.desc.median;
    const float width = e.drivingHalf - m - 0.6f;
    const glm::vec2 board = c - r * (m + 0.5f * (e.drivingHalf - m)) + out * 0.4f;
    kit.Box({board.x, 6.3f, board.y}, {width, 2.0f, 0.15f}, palette::kSignGreen, heading);
    kit.Box(glm::vec3(board.x, 6.3f, board.y) + glm::vec3(out.x, 0, out.y) * 0.09f,
            {width - 0.4f, 0.14f, 0.02f}, palette::kWhite, heading);
    const glm::vec2 arrow = board + out * 0.09f;
    kit.Box({arrow.x, 6.7f, arrow.y}, {0.8f, 0.5f, 0.02f}, palette::kWhite, heading);
    kit.Box({arrow.x, 5.8f, arrow.y}, {0.25f, 0.7f, 0.02f}, palette::kWhite, heading);
}

// Slip roads in the corners of an interchange: each joins the kerb lanes of two roads that
// meet at about a right angle.
void Slips(WorldBuild& w, int node) {
    const RoadNode& n = w.roads.nodes()[static_cast<std::size_t>(node)];
    for (std::size_t i = 0; i < n.edges.size(); ++i) {
        for (std::size_t j = 0; j < n.edges.size(); ++j) {
            if (i == j) {
                continue;
            }
            const RoadEdge& A = w.roads.edges()[static_cast<std::size_t>(n.edges[i])];
            const RoadEdge& B = w.roads.edges()[static_cast<std::size_t>(n.edges[j])];
            const glm::vec2 dA = EdgeDirectionFrom(A, node), dB = EdgeDirectionFrom(B, node);
            // Each corner once: B lies a quarter turn to the right of A.
            if (glm::dot(RightOf(dA), dB) < 0.8f) {
                continue;
            }
            const float trimA = A.from == node ? A.trimFrom : A.trimTo;
            const float trimB = B.from == node ? B.trimFrom : B.trimTo;
            const float reach = 42;
            auto onEdge = [&](const RoadEdge& e, float trim, float lateralOut) {
                const float s = e.from == node ? trim + reach : e.length - trim - reach;
                const float sign = e.from == node ? 1.0f : -1.0f;
                return e.Offset(s, sign * lateralOut);
            };
            // A's right side, B's left side (looking out from the node).
            const glm::vec2 pA = onEdge(A, trimA, A.drivingHalf - 1.75f);
            const glm::vec2 pB = onEdge(B, trimB, -(B.drivingHalf - 1.75f));
            const float denom = Cross(dA, dB);
            glm::vec2 corner = 0.5f * (pA + pB);
            if (std::abs(denom) > 0.1f) {
                corner = pA + dA * (Cross(pB - pA, dB) / denom);
            }
            // Pull the curve's control point in a little so it cuts the corner.
            corner = glm::mix(corner, 0.5f * (pA + pB), 0.25f);
            std::vector<glm::vec2> line;
            for (int k = 0; k <= 14; ++k) {
                const float t = static_cast<float>(k) / 14.0f;
                line.push_back((1 - t) * (1 - t) * pA + 2 * (1 - t) * t * corner + t * t * pB);
            }
            MeshKit& road = w.kits.At(corner, Finish::Asphalt);
            road.Ribbon(line, 4.2f, 4.2f, 0.036f, palette::kHighwayAsphalt, 6);
            // Paint only where the slip is clear of the roads it joins.
            const std::vector<glm::vec2> inner(line.begin() + 4, line.end() - 4);
            MeshKit& paint = w.kits.At(corner, Finish::Paint);
            paint.Ribbon(inner, 3.7f, -3.55f, 0.05f, palette::kWhitePaint, 4);
            paint.Ribbon(inner, -3.55f, 3.7f, 0.05f, palette::kWhitePaint, 4);
            w.out.drivable.push_back({line, -4.2f, 4.2f, "slip at " + n.id});
        }
    }
}

} // namespace

void BuildHighways(WorldBuild& w) {
    for (const RoadEdge& e : w.roads.edges()) {
        if (e.desc.kind != "highway") {
            continue;
        }
        GuardRails(w, e);
        for (bool atFrom : {true, false}) {
            const int node = atFrom ? e.from : e.to;
            const std::string& junction = w.roads.nodes()[static_cast<std::size_t>(node)].junction;
            const float d = DressingTrim(w, e, atFrom) + 150;
            if (junction == "interchange" && e.length > 2 * d + 20) {
                Gantry(w, e, atFrom, d);
            }
        }
    }
    for (std::size_t n = 0; n < w.roads.nodes().size(); ++n) {
        if (w.roads.nodes()[n].junction == "interchange") {
            Slips(w, static_cast<int>(n));
        }
    }
    engine::GameObject& switches = w.Group("Highway Section Switches");
    for (const SectionSwitch& s : w.data.sectionSwitches) {
        const int ei = w.roads.EdgeIndex(s.edge);
        const RoadEdge& e = w.roads.edges()[static_cast<std::size_t>(ei)];
        const float along = s.t * e.length;
        const glm::vec2 c = e.PointAt(along), d = e.DirectionAt(along);
        w.Trigger(s.tag, {c.x, 3, c.y}, {6, 6, 2 * (e.halfWidth + 2)}, HeadingOf(d) + 90,
                  s.tag.c_str(), &switches);
    }
}

} // namespace brindor::world
