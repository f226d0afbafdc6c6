// The ground: land wherever there is no open water, the water with its trigger volumes, the
// quay walls where land meets water, and the fence round the edge of the world. Grass is
// drawn only where no paving lies over it.
#include "content/world/GroundCut.h"
#include "content/world/Palette.h"
#include "content/world/Random.h"
#include "content/world/RoadNetwork.h"
#include "content/world/WorldParts.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace brindor::world {

namespace {

bool InWater(const WorldData& data, glm::vec2 p) {
    for (const WaterDesc& w : data.water) {
        if (p.x > w.min.x && p.x < w.max.x && p.y > w.min.y && p.y < w.max.y) {
            return true;
        }
    }
    return false;
}

// Land: the world square cut along every water edge into cells, the dry ones merged along
// their rows.
std::vector<GroundRect> LandRects(const WorldData& data) {
    const float h = 0.5f * data.size;
    std::set<float> xs{-h, h}, zs{-h, h};
    for (const WaterDesc& w : data.water) {
        for (float x : {w.min.x, w.max.x}) {
            xs.insert(std::clamp(x, -h, h));
        }
        for (float z : {w.min.y, w.max.y}) {
            zs.insert(std::clamp(z, -h, h));
        }
    }
    const std::vector<float> x(xs.begin(), xs.end()), z(zs.begin(), zs.end());
    std::vector<GroundRect> out;
    for (std::size_t j = 0; j + 1 < z.size(); ++j) {
        std::size_t i = 0;
        while (i + 1 < x.size()) {
            auto dry = [&](std::size_t k) {
                return !InWater(data, {0.5f * (x[k] + x[k + 1]), 0.5f * (z[j] + z[j + 1])});
            };
            if (!dry(i)) {
                ++i;
                continue;
            }
            std::size_t k = i;
            while (k + 2 < x.size() && dry(k + 1)) {
                ++k;
            }
            out.push_back({{x[i], z[j]}, {x[k + 1], z[j + 1]}});
            i = k + 1;
        }
    }
    return out;
}

// The squares a district laid on concrete or asphalt is paved in: the ones not in the water.
std::vector<GroundRect> DistrictTiles(const WorldData& data, const DistrictDesc& d) {
    std::vector<GroundRect> out;
    for (float x = d.min.x; x < d.max.x - 0.01f; x += 64) {
        for (float z = d.min.y; z < d.max.y - 0.01f; z += 64) {
            const glm::vec2 a{x, z}, b{std::min(x + 64, d.max.x), std::min(z + 64, d.max.y)};
            if (!InWater(data, 0.5f * (a + b))) {
                out.push_back({a, b});
            }
        }
    }
    return out;
}

std::vector<glm::vec2> Corners(glm::vec2 lo, glm::vec2 hi) {
    return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
}

// True when a road's centreline passes through the inside of a block (a metre in from its
// kerbs): such a block's pavement is a ring open where the road leaves.
bool RoadThrough(const RoadNetwork& roads, glm::vec2 lo, glm::vec2 hi) {
    lo += glm::vec2(1);
    hi -= glm::vec2(1);
    for (const RoadEdge& e : roads.edges()) {
        for (std::size_t i = 0; i + 1 < e.line.size(); ++i) {
            // The segment clipped to the block's x and then its z range.
            glm::vec2 a = e.line[i], b = e.line[i + 1];
            float t0 = 0, t1 = 1;
            bool misses = false;
            for (int k = 0; k < 2 && !misses; ++k) {
                const float d = b[k] - a[k];
                if (std::abs(d) < 1e-6f) {
                    misses = a[k] <= lo[k] || a[k] >= hi[k];
                    continue;
                }
                float s0 = (lo[k] - a[k]) / d, s1 = (hi[k] - a[k]) / d;
                if (s0 > s1) {
                    std::swap(s0, s1);
                }
                t0 = std::max(t0, s0);
                t1 = std::min(t1, s1);
                misses = t0 >= t1;
            }
            if (!misses) {
                return true;
            }
        }
    }
    return false;
}

// How far a grid block's kerb lies from a node's centre towards `dir`: the half width of the
// street leaving that way (the blocks are laid between the same kerb lines).
float KerbFrom(const RoadNetwork& roads, int node, glm::vec2 dir) {
    for (int ei : roads.nodes()[static_cast<std::size_t>(node)].edges) {
        const RoadEdge& e = roads.edges()[static_cast<std::size_t>(ei)];
        if (glm::dot(EdgeDirectionFrom(e, node), dir) > 0.98f) {
            return e.halfWidth;
        }
    }
    return 6.0f;
}

// What the paving lays solidly over the ground, at the heights the builders lay it at: the
// blocks' kerbed slabs (or, on lots crossed by their own lanes, the lot's asphalt), the
// carriageways of straight roads, the junctions, and the districts laid on concrete or
// asphalt. Curved roads and roadside pavements leave the grass as it is.
std::vector<GroundCover> PavedCovers(const WorldData& data, const RoadNetwork& roads) {
    std::vector<GroundCover> out;
    auto block = [&](glm::vec2 lo, glm::vec2 hi, const BlockUse* use) {
        if (hi.x <= lo.x || hi.y <= lo.y) {
            return;
        }
        const bool lot =
            use && (use->use == "depot" || use->use == "busstation" || use->use == "yard");
        if (lot) {
            out.push_back({Corners(lo, hi), kLotY, false});
        } else if (!RoadThrough(roads, lo, hi)) {
            out.push_back({Corners(lo, hi), kKerbTop, true});
        }
    };
    for (const BlockUse& u : data.blocks) {
        if (u.grid.empty()) {
            block(u.min, u.max, &u);
        }
    }
    for (const GridDesc& g : data.grids) {
        auto node = [&](int c, int r) {
            return roads.NodeIndex(g.prefix + std::to_string(c) + "_" + std::to_string(r));
        };
        for (int r = 0; r + 1 < g.rows; ++r) {
            for (int c = 0; c + 1 < g.columns; ++c) {
                const int nw = node(c, r), se = node(c + 1, r + 1);
                if (nw < 0 || se < 0) {
                    continue;
                }
                const glm::vec2 pNW = roads.nodes()[static_cast<std::size_t>(nw)].at;
                const glm::vec2 pSE = roads.nodes()[static_cast<std::size_t>(se)].at;
                const BlockUse* use = nullptr;
                for (const BlockUse& u : data.blocks) {
                    if (!use && u.grid == g.prefix && u.column == c && u.row == r) {
                        use = &u;
                    }
                }
                block({pNW.x + KerbFrom(roads, nw, {0, 1}), pNW.y + KerbFrom(roads, nw, {1, 0})},
                      {pSE.x - KerbFrom(roads, se, {0, -1}), pSE.y - KerbFrom(roads, se, {-1, 0})},
                      use);
            }
        }
    }
    for (const RoadEdge& e : roads.edges()) {
        const std::vector<glm::vec2> line = e.Stretch(e.trimFrom, e.length - e.trimTo, 0.5f);
        if (line.size() < 2) {
            continue;
        }
        const glm::vec2 a = line.front(), b = line.back();
        const float len = glm::length(b - a);
        const glm::vec2 d = (b - a) / std::max(len, 1e-3f), right{-d.y, d.x};
        const bool straight = len > 1 && std::all_of(line.begin(), line.end(), [&](glm::vec2 p) {
                                  return std::abs(glm::dot(p - a, right)) < 1e-3f;
                              });
        if (straight) {
            const glm::vec2 side = right * e.halfWidth;
            out.push_back({{a - side, b - side, b + side, a + side}, kRoadY, false});
        }
    }
    for (std::size_t n = 0; n < roads.nodes().size(); ++n) {
        std::vector<glm::vec2> outline = roads.JunctionOutline(static_cast<int>(n));
        if (outline.size() >= 3) {
            out.push_back({std::move(outline), kJunctionY, false});
        }
    }
    for (const DistrictDesc& d : data.districts) {
        if (d.surface != "grass") {
            for (const GroundRect& t : DistrictTiles(data, d)) {
                out.push_back({Corners(t.min, t.max), kDistrictY, false});
            }
        }
    }
    return out;
}

// The parts of each water rectangle's sides that have dry land beside them.
std::vector<QuayEdge> QuayEdges(const WorldData& data) {
    const float h = 0.5f * data.size;
    std::vector<QuayEdge> out;
    for (const WaterDesc& w : data.water) {
        // Sides walked with the water on the right, so the land is on the left.
        const glm::vec2 c[4] = {w.min, {w.max.x, w.min.y}, w.max, {w.min.x, w.max.y}};
        for (int s = 0; s < 4; ++s) {
            const glm::vec2 a = c[s], b = c[(s + 1) % 4];
            const glm::vec2 d = glm::normalize(b - a);
            const glm::vec2 left{d.y, -d.x};
            // Break the side wherever another water body or the world's edge starts or ends.
            std::set<float> cuts{0, glm::length(b - a)};
            auto cutAt = [&](glm::vec2 p) {
                const float t = glm::dot(p - a, d);
                if (t > 0 && t < glm::length(b - a)) {
                    cuts.insert(t);
                }
            };
            for (const WaterDesc& o : data.water) {
                cutAt(o.min);
                cutAt(o.max);
                cutAt({o.min.x, o.max.y});
                cutAt({o.max.x, o.min.y});
            }
            cutAt({-h, -h});
            cutAt({h, h});
            const std::vector<float> t(cuts.begin(), cuts.end());
            for (std::size_t k = 0; k + 1 < t.size(); ++k) {
                const glm::vec2 mid = a + d * (0.5f * (t[k] + t[k + 1]));
                const glm::vec2 land = mid + left * 0.5f;
                const bool inWorld = std::abs(land.x) < h && std::abs(land.y) < h;
                if (!inWorld || InWater(data, land)) {
                    continue;
                }
                const glm::vec2 p0 = a + d * t[k], p1 = a + d * t[k + 1];
                // Pieces of one side that meet run on as one edge (never round a corner).
                const bool continues =
                    !out.empty() && glm::length(out.back().b - p0) < 0.01f &&
                    out.back().water == w.name &&
                    glm::dot(glm::normalize(out.back().b - out.back().a), d) > 0.999f;
                if (continues) {
                    out.back().b = p1;
                } else {
                    out.push_back({p0, p1, w.name});
                }
            }
        }
    }
    return out;
}

// Hills beyond the edge of the world on every side that is land: a grid of 100 m squares out
// to 900 m past the hedge, rising from the hedge's foot to about 110 m, rolling along the edge,
// grass near and darker, browner green up high. Squares off a sea edge stay away: the sea
// runs on there.
void Hills(WorldBuild& w, const WorldData& data) {
    const float h = 0.5f * data.size;
    constexpr float kStep = 100, kReach = 900;
    const int n = int((2 * (h + kReach)) / kStep);
    const float origin = -h - kReach;
    auto height = [&](float x, float z) {
        const float out = std::max(std::abs(x) - h, std::abs(z) - h);
        if (out <= 0) {
            return 0.0f;
        }
        const float roll = 0.7f + 0.3f * std::sin(x * 0.0061f + 1.3f) * std::cos(z * 0.0047f);
        return (130 * (1 - std::exp(-out / 240)) + 8 * std::sin(out * 0.02f)) * roll;
    };
    auto seaward = [&](float x, float z) {
        const glm::vec2 edge{std::clamp(x, -h + 5, h - 5), std::clamp(z, -h + 5, h - 5)};
        return InWater(data, edge);
    };
    // Where the hills meet the sea they run down under the water, leaving no edge hanging.
    auto ground = [&](float x, float z) {
        const float d = 0.5f * kStep;
        for (float dx : {-d, d}) {
            for (float dz : {-d, d}) {
                if (seaward(x + dx, z + dz)) {
                    return -4.0f;
                }
            }
        }
        return height(x, z);
    };
    const glm::vec4 low = palette::kGrass, high = Rgb(86, 104, 62);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const float x0 = origin + kStep * float(i), z0 = origin + kStep * float(j);
            const glm::vec2 c{x0 + 0.5f * kStep, z0 + 0.5f * kStep};
            if (std::max(std::abs(c.x), std::abs(c.y)) < h || seaward(c.x, c.y)) {
                continue;
            }
            MeshKit& kit = w.kits.At(c, Finish::Ground);
            const auto base = static_cast<std::uint32_t>(kit.data.vertices.size());
            for (int k = 0; k < 4; ++k) {
                const float x = x0 + kStep * float(k == 1 || k == 2);
                const float z = z0 + kStep * float(k >= 2);
                const float y = ground(x, z);
                const glm::vec3 normal = glm::normalize(glm::vec3(
                    height(x - 5, z) - height(x + 5, z), 10, height(x, z - 5) - height(x, z + 5)));
                engine::Vertex v;
                v.position = {x, y, z};
                v.normal = normal;
                v.uv = glm::vec2(x, z) / 12.0f;
                v.color = glm::u8vec4(glm::mix(low, high, std::clamp(y / 90, 0.0f, 1.0f)) * 255.0f);
                kit.data.vertices.push_back(v);
            }
            // Counter-clockwise seen from above.
            for (std::uint32_t k : {0u, 3u, 2u, 0u, 2u, 1u}) {
                kit.data.indices.push_back(base + k);
            }
        }
    }
}

} // namespace

void BuildGround(WorldBuild& w) {
    const WorldData& data = w.data;
    engine::GameObject& group = w.Group("Ground");
    const float h = 0.5f * data.size;

    // Land: solid boxes whose tops are the ground, drawn as grass where no paving covers it.
    const std::vector<GroundRect> land = LandRects(data);
    int n = 0;
    for (const GroundRect& r : land) {
        const glm::vec2 c = 0.5f * (r.min + r.max), s = r.max - r.min;
        w.Solid("Land " + std::to_string(n++), {c.x, -1, c.y}, {s.x, 2, s.y}, 0, WorldTags::kGround,
                &group);
    }
    const std::vector<GroundRect> grass =
        w.options.drawn ? CutOut(land, PavedCovers(data, w.roads)) : std::vector<GroundRect>{};
    for (const GroundRect& r : grass) {
        // Drawn in 256 m squares so each lies in few cells of the renderer's grid.
        for (float x = r.min.x; x < r.max.x - 0.01f; x += 256) {
            for (float z = r.min.y; z < r.max.y - 0.01f; z += 256) {
                const glm::vec2 a{x, z}, b{std::min(x + 256, r.max.x), std::min(z + 256, r.max.y)};
                w.kits.At(0.5f * (a + b), Finish::Ground)
                    .Quad(a, {b.x, a.y}, b, {a.x, b.y}, 0, palette::kGrass, 6);
            }
        }
    }

    // Districts laid on concrete or asphalt rather than grass.
    for (const DistrictDesc& d : data.districts) {
        if (d.surface == "grass") {
            continue;
        }
        const glm::vec4 colour =
            d.surface == "concrete" ? palette::kYardConcrete : palette::kAsphalt;
        for (const GroundRect& t : DistrictTiles(data, d)) {
            const glm::vec2 a = t.min, b = t.max;
            w.kits.At(0.5f * (a + b), Finish::Ground)
                .Quad(a, {b.x, a.y}, b, {a.x, b.y}, kDistrictY, colour, 5);
        }
    }

    // Water: a trigger volume from the sea floor to just below the quays, the floor, and the
    // surface (see-through, so drawn on its own). Water at the world's edge runs on to the
    // horizon.
    engine::GameObject& waters = w.Group("Water", &group);
    for (const WaterDesc& water : data.water) {
        const glm::vec2 c = 0.5f * (water.min + water.max), s = water.max - water.min;
        w.Trigger(water.name, {c.x, -5.25f, c.y}, {s.x, 9.5f, s.y}, 0, WorldTags::kWater, &waters);
        w.Solid(water.name + " floor", {c.x, -11, c.y}, {s.x, 2, s.y}, 0, WorldTags::kGround,
                &waters);
        glm::vec2 lo = water.min, hi = water.max;
        const float far = 2500;
        lo.x = lo.x <= -h + 0.01f ? lo.x - far : lo.x;
        lo.y = lo.y <= -h + 0.01f ? lo.y - far : lo.y;
        hi.x = hi.x >= h - 0.01f ? hi.x + far : hi.x;
        hi.y = hi.y >= h - 0.01f ? hi.y + far : hi.y;
        MeshKit floor;
        floor.Quad(lo, {hi.x, lo.y}, hi, {lo.x, hi.y}, -7, palette::kSeaFloor, 10);
        w.kits.At(c, Finish::Ground).Append(floor);
        MeshKit surface;
        surface.Quad(lo, {hi.x, lo.y}, hi, {lo.x, hi.y}, -1.2f, glm::vec4(1), 12);
        engine::GameObject& top = w.scene.CreateObject(water.name + " surface", &waters);
        Look look;
        look.tint = palette::kWater;
        look.texture = engine::Texture::Grain;
        look.castShadows = false;
        AttachMesh(top, engine::MakeMesh(std::move(surface.data), "water"), look);
    }

    // Quays: a wall down to the water, a painted edge and bollards.
    w.out.quayEdges = QuayEdges(data);
    for (const QuayEdge& q : w.out.quayEdges) {
        const glm::vec2 d = glm::normalize(q.b - q.a);
        const glm::vec2 left{d.y, -d.x};
        const float len = glm::length(q.b - q.a);
        for (const auto& piece : SplitPolyline({q.a, q.b}, 60)) {
            const glm::vec2 pm = 0.5f * (piece.front() + piece.back());
            // The wall faces the water (the right of the edge).
            w.kits.At(pm, Finish::Rough).Wall(piece, 0, -7, 0.02f, palette::kQuayWall);
            w.kits.At(pm, Finish::Paint).Ribbon(piece, 0.6f, 0, 0.03f, palette::kYellowPaint, 2);
        }
        for (float s = 6; s < len - 3; s += 14) {
            const glm::vec2 p = q.a + d * s + left * 0.9f;
            w.kits.At(p, Finish::Clutter)
                .Cylinder({p.x, 0.35f, p.y}, 0.22f, 0.7f, palette::kDarkSteel, 8);
        }
    }

    // The edge of the world: a hedge on land, with a wall behind it no bus gets through, a
    // row of trees inside it, hills rising beyond it, and out at sea a line of buoys over a
    // wall from the sea floor up.
    engine::GameObject& fence = w.Group("World Edge", &group);
    Hills(w, data);
    Random edgeRandom(data.seed + 21); // its own, so the rest of the world stays as it was
    const glm::vec2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (int s = 0; s < 4; ++s) {
        const glm::vec2 a = corners[s], b = corners[(s + 1) % 4];
        const float len = glm::length(b - a);
        const glm::vec2 d = (b - a) / len;
        const glm::vec2 inward{-d.y, d.x};
        // Trees a few metres inside the hedge, and buoys along the sea's edge.
        for (float t = 20; t < len - 20; t += 23) {
            const glm::vec2 p = a + d * (t + edgeRandom.Range(-4.0f, 4.0f)) +
                                inward * (9.0f + edgeRandom.Range(0.0f, 5.0f));
            if (!InWater(data, p) && !InWater(data, a + d * t) && w.roads.DistanceToRoad(p) > 12) {
                MeshKit& kit = w.kits.At(p, Finish::Detail);
                const float size = edgeRandom.Range(1.0f, 1.6f);
                const glm::vec4 crown = palette::kCrowns[edgeRandom.Whole(0, 4)];
                kit.Band({p.x, 1.4f * size, p.y}, glm::vec3(0.3f, 2.8f, 0.3f) * size,
                         palette::kTrunk);
                kit.Sphere({p.x, 4.1f * size, p.y}, glm::vec3(2.1f, 2.0f, 2.1f) * size, crown, 3,
                           5);
                w.Solid("Tree", {p.x, 1.5f, p.y}, {0.5f, 3, 0.5f}, 0, WorldTags::kBuilding);
            }
        }
        float wetStart = -1;
        for (float t = 0; t <= len; t += 10) {
            const glm::vec2 p = a + d * t + inward * 2.0f;
            const bool wet = InWater(data, p) && t < len;
            if (wet && std::fmod(t, 30) < 1) {
                MeshKit& kit = w.kits.At(p, Finish::Solid);
                kit.Cylinder({p.x, -1.0f, p.y}, 0.5f, 1.2f, palette::kBuoyRed, 10);
                kit.Cylinder({p.x, -0.1f, p.y}, 0.32f, 0.6f, palette::kBuoyWhite, 8);
            }
            if (wet && wetStart < 0) {
                wetStart = t;
            }
            if ((!wet || t + 10 > len) && wetStart >= 0) {
                const float end = wet ? len : t;
                const glm::vec2 c = a + d * (0.5f * (wetStart + end)) + inward * 2.0f;
                w.Solid("Sea wall", {c.x, -3, c.y}, {end - wetStart, 16, 1.0f}, HeadingOf(d) + 90,
                        nullptr, &fence);
                wetStart = -1;
            }
        }
        float start = -1;
        for (float t = 0; t <= len; t += 10) {
            const glm::vec2 p = a + d * t + inward * 2.0f;
            const bool dry = !InWater(data, p) && t < len;
            if (dry && start < 0) {
                start = t;
            }
            if ((!dry || t + 10 > len) && start >= 0) {
                const float end = dry ? len : t;
                const glm::vec2 p0 = a + d * start + inward * 2.0f;
                const glm::vec2 p1 = a + d * end + inward * 2.0f;
                const glm::vec2 c = 0.5f * (p0 + p1);
                w.Solid("Edge wall", {c.x, 3, c.y}, {glm::length(p1 - p0), 6, 1.0f},
                        HeadingOf(d) + 90, nullptr, &fence);
                for (const auto& piece : SplitPolyline({p0, p1}, 60)) {
                    const glm::vec2 pm = 0.5f * (piece.front() + piece.back());
                    MeshKit& kit = w.kits.At(pm, Finish::Solid);
                    kit.Box({pm.x, 1.4f, pm.y}, {PolylineLength(piece), 2.8f, 2.4f},
                            palette::kHedge, HeadingOf(d) + 90);
                }
                start = -1;
            }
        }
    }
}

} // namespace brindor::world
