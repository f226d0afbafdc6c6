// The blocks of every street grid: their kerbs and pavements with lamps, trees and benches,
// and then what the block is used for.
#include "content/world/Blocks.h"

#include "content/world/Palette.h"
#include "content/world/RoadDressing.h"

#include <algorithm>
#include <cmath>

namespace brindor::world {

namespace {

// The edge leaving a node in (about) a direction, or -1.
int EdgeToward(const RoadNetwork& roads, int node, glm::vec2 dir) {
    // A negative node means there is none, and gives the same -1 as a node without a matching
    // edge. The 0.98 below is a cosine, so an edge matches within about 11 degrees of `dir`, which
    // must have length one. The first match wins.
    if (node < 0) {
        return -1;
    }
    for (int ei : roads.nodes()[static_cast<std::size_t>(node)].edges) {
        const RoadEdge& e = roads.edges()[static_cast<std::size_t>(ei)];
        if (glm::dot(EdgeDirectionFrom(e, node), dir) > 0.98f) {
            return ei;
        }
    }
    return -1;
}

float HalfWidthToward(const RoadNetwork& roads, int node, glm::vec2 dir) {
    const int e = EdgeToward(roads, node, dir);
    // Where no street leaves in that direction, the block still gets a kerb line, as if the street
    // were 12 m wide.
    return e < 0 ? 6.0f : roads.edges()[static_cast<std::size_t>(e)].halfWidth;
}

const BlockUse* FindUse(const WorldData& data, const std::string& grid, int c, int r) {
    for (const BlockUse& u : data.blocks) {
        // Entries without a grid name are blocks with their own bounds and must not match a grid
        // cell. If two entries name the same cell, the first is used.
        if (!u.grid.empty() && u.grid == grid && u.column == c && u.row == r) {
            return &u;
        }
    }
    return nullptr;
}

// Where edge-placed props stand, so the pavements leave room for them.
std::vector<glm::vec3> ReservedSpots(const WorldBuild& w) {
    std::vector<glm::vec3> out;
    for (const PropDesc& p : w.data.props) {
        if (p.edge.empty()) {
            continue;
        }
        const int ei = w.roads.EdgeIndex(p.edge);
        const RoadEdge& e = w.roads.edges()[static_cast<std::size_t>(ei)];
        // Any side other than "left" counts as right. With t = 0.25 on a 200 m edge of half width
        // 5, the spot is 50 m along and 7 m to the right. The third component stored below is the
        // radius to keep free, not a height.
        const float side = p.side == "left" ? -1.0f : 1.0f;
        const glm::vec2 at = e.Offset(p.t * e.length, side * (e.halfWidth + 2));
        out.emplace_back(at.x, at.y, 9.0f);
    }
    return out;
}

// Roads whose lines pass through the block's inside.
std::vector<Footprint> RoadsThrough(const RoadNetwork& roads, glm::vec2 lo, glm::vec2 hi) {
    std::vector<Footprint> out;
    auto inside = [&](glm::vec2 p) {
        // The 1 m margin keeps roads that only touch the border from counting as running through.
        return p.x > lo.x + 1 && p.x < hi.x - 1 && p.y > lo.y + 1 && p.y < hi.y - 1;
    };
    for (const RoadEdge& e : roads.edges()) {
        bool through = false;
        // Samples the centre line every 2 m and stops at the first point inside. One hit is enough
        // to reserve the edge's whole length, with 1 m added beyond each side of the road.
        for (float s = 0; s <= e.length && !through; s += 2) {
            through = inside(e.PointAt(s));
        }
        if (through) {
            for (const Footprint& f :
                 BandFootprints(e.line, -(e.halfWidth + 1.0f), e.halfWidth + 1.0f)) {
                out.push_back(f);
            }
        }
    }
    return out;
}

bool NearReserved(const BlockFrame& b, glm::vec2 p) {
    for (const glm::vec3& r : b.reserved) {
        if (glm::length(p - glm::vec2(r.x, r.y)) < r.z) {
            return true;
        }
    }
    return false;
}

// The pavement round the block: one raised slab when no road runs through, else a ring cut
// open where the roads leave. Lamps, trees, benches, bins and hydrants along the kerb.
void Pavement(WorldBuild& w, const BlockFrame& b, Random& random) {
    const glm::vec2 lo = b.min, hi = b.max, size = hi - lo, c = b.centre();
    const float sw = b.sidewalk;
    // Without keep-out areas one collider serves the whole block, while the drawn slab is split
    // into tiles of up to 64 m, each going to the kit for its own position. A 150 m side gives 64,
    // 64 and 22.
    if (b.keepOut.empty()) {
        w.Solid(b.name + " pavement", {c.x, 0.5f * kKerbTop, c.y}, {size.x, kKerbTop, size.y});
        for (float x = lo.x; x < hi.x - 0.01f; x += 64) {
            for (float z = lo.y; z < hi.y - 0.01f; z += 64) {
                const glm::vec2 a{x, z}, e{std::min(x + 64, hi.x), std::min(z + 64, hi.y)};
                const glm::vec2 m = 0.5f * (a + e), s = e - a;
                w.kits.At(m, Finish::Pavement)
                    .Box({m.x, 0.5f * kKerbTop, m.y}, {s.x, kKerbTop, s.y}, palette::kPavement);
            }
        }
    } else {
        // Four strips, each walked a metre at a time and cut where a road crosses it.
        struct Side {
            glm::vec2 a, b;
        };
        // The first two strips run the full width and the other two start one pavement width in,
        // so the corners are not laid twice.
        const Side sides[4] = {{{lo.x, lo.y + 0.5f * sw}, {hi.x, lo.y + 0.5f * sw}},
                               {{lo.x, hi.y - 0.5f * sw}, {hi.x, hi.y - 0.5f * sw}},
                               {{lo.x + 0.5f * sw, lo.y + sw}, {lo.x + 0.5f * sw, hi.y - sw}},
                               {{hi.x - 0.5f * sw, lo.y + sw}, {hi.x - 0.5f * sw, hi.y - sw}}};
        for (const Side& s : sides) {
            const float len = glm::length(s.b - s.a);
            const glm::vec2 d = (s.b - s.a) / len;
            // Negative means no clear run is open. The first clear sample starts a run, and a
            // blocked one ends it a metre back, at the last clear sample. With samples 0 to 11
            // clear and 12 blocked, the slab is 11 m long. A run of a single sample has no length
            // and is dropped.
            float start = -1;
            for (float t = 0; t <= len + 0.5f; t += 1) {
                const float tt = std::min(t, len);
                const glm::vec2 p = s.a + d * tt;
                const bool open =
                    t <= len && b.Clear(BoxFootprint(p, {1.0f, sw}, HeadingOf(d) + 90));
                if (open && start < 0) {
                    start = tt;
                }
                if ((!open || t > len - 0.5f) && start >= 0) {
                    const float end = open ? len : std::max(start, tt - 1);
                    if (end - start > 0.5f) {
                        const glm::vec2 m = s.a + d * (0.5f * (start + end));
                        const float heading = HeadingOf(d) + 90;
                        w.Solid(b.name + " pavement", {m.x, 0.5f * kKerbTop, m.y},
                                {end - start, kKerbTop, sw}, heading);
                        w.kits.At(m, Finish::Pavement)
                            .Box({m.x, 0.5f * kKerbTop, m.y}, {end - start, kKerbTop, sw},
                                 palette::kPavement, heading);
                    }
                    start = -1;
                }
            }
        }
    }

    // Furniture along each kerb, facing the street.
    struct Kerb {
        glm::vec2 a, b, out; // along the block's edge; `out` towards the street
    };
    const Kerb kerbs[4] = {{{lo.x, lo.y}, {hi.x, lo.y}, {0, -1}},
                           {{hi.x, hi.y}, {lo.x, hi.y}, {0, 1}},
                           {{lo.x, hi.y}, {lo.x, lo.y}, {-1, 0}},
                           {{hi.x, lo.y}, {hi.x, hi.y}, {1, 0}}};
    for (const Kerb& k : kerbs) {
        const float len = glm::length(k.b - k.a);
        const glm::vec2 d = (k.b - k.a) / len;
        int n = 0;
        // A spot every 16 m, away from the corners: a 100 m kerb has them at 9, 25, 41, 57, 73 and
        // 89 m. `n` also advances past skipped spots, so lamps keep to the even places after a
        // gap.
        for (float s = 9; s < len - 8; s += 16, ++n) {
            const glm::vec2 edge = k.a + d * s;
            const glm::vec2 lamp = edge - k.out * 0.7f;
            const glm::vec2 tree = edge - k.out * 1.5f;
            if (NearReserved(b, edge) || !b.Clear(edge - k.out * 1.5f, glm::vec2(4, 4))) {
                continue;
            }
            if (n % 2 == 0) {
                StreetLamp(w, w.kits, lamp, HeadingOf(k.out), kKerbTop);
            } else if (sw >= 3 && random.Chance(0.8f)) {
                StreetTree(w, w.kits, tree, kKerbTop, 0.85f);
                if (random.Chance(0.25f)) {
                    Bench(w, w.kits, tree - k.out * 1.4f + d * 1.6f, HeadingOf(k.out), kKerbTop);
                }
            } else if (random.Chance(0.5f)) {
                Bin(w, w.kits, lamp, kKerbTop);
            }
            if (n % 7 == 3) {
                Hydrant(w, w.kits, edge - k.out * 0.6f + d * 3.0f, kKerbTop);
            }
        }
    }
}

} // namespace

// `size` is measured along the box's own axes before turning, so {4, 10} at heading 90 covers 10 m
// of x and 4 m of z.
Footprint BoxFootprint(glm::vec2 centre, glm::vec2 size, float headingDegrees) {
    Footprint f;
    f.centre = centre;
    f.half = 0.5f * size;
    // A turn of h about +Y takes the box's x axis to (cos h, -sin h) on the ground.
    const float h = glm::radians(headingDegrees);
    f.axis = {std::cos(h), -std::sin(h)};
    return f;
}

// Tests only the keep-out areas, not the block's bounds or the reserved prop spots. With no such
// areas, everything is clear.
bool BlockFrame::Clear(const Footprint& f) const {
    for (const Footprint& k : keepOut) {
        if (Overlaps(f, k)) {
            return false;
        }
    }
    return true;
}

bool BlockFrame::Clear(glm::vec2 c, glm::vec2 size, float heading) const {
    return Clear(BoxFootprint(c, size, heading));
}

namespace {

// The keep-out areas and reserved spots must be complete before the pavement and the block's use
// are built, since both steps read them. `random` is a copy, so what one block draws does not
// shift the numbers of the next.
void Fill(WorldBuild& w, BlockFrame& b, const std::vector<glm::vec3>& reserved, Random random) {
    b.keepOut = RoadsThrough(w.roads, b.min, b.max);
    if (b.use && b.use->use == "yard") {
        b.keepOut.push_back(YardDriveway(b));
    }
    for (const glm::vec3& spot : reserved) {
        // The 12 m margin is wider than the 9 m radius of a spot, so props standing outside the
        // block still clear the furniture along its kerb.
        if (spot.x > b.min.x - 12 && spot.x < b.max.x + 12 && spot.y > b.min.y - 12 &&
            spot.y < b.max.y + 12) {
            b.reserved.push_back(spot);
        }
    }
    Pavement(w, b, random);
    const std::string use = b.use ? b.use->use : "buildings";
    if (use == "park") {
        ParkBlock(w, b, random);
    } else if (use == "plaza") {
        PlazaBlock(w, b, random);
    } else if (use == "depot") {
        DepotBlock(w, b, random);
    } else if (use == "hotel") {
        HotelBlock(w, b, random);
    } else if (use == "busstation") {
        BusStationBlock(w, b, random);
    } else if (use == "yard") {
        YardBlock(w, b, random);
    } else {
        BuildingsBlock(w, b, random);
    }
}

} // namespace

void BuildBlocks(WorldBuild& w) {
    const std::vector<glm::vec3> reserved = ReservedSpots(w);
    // Blocks of their own first.
    for (std::size_t i = 0; i < w.data.blocks.size(); ++i) {
        const BlockUse& u = w.data.blocks[i];
        if (!u.grid.empty()) {
            continue;
        }
        BlockFrame b;
        b.name = u.name.empty() ? "Block " + std::to_string(i) : u.name;
        b.min = u.min;
        b.max = u.max;
        b.sidewalk = u.sidewalk;
        b.district = w.data.FindDistrict(u.district);
        // Points into the world data, so that list must not change while the block is being
        // filled.
        b.use = &u;
        Fill(w, b, reserved, w.random.Fork(5000 + i));
    }
    for (const GridDesc& g : w.data.grids) {
        const DistrictDesc* district = w.data.FindDistrict(g.district);
        // Rows and columns count crossings, so there is one block fewer each way, and a grid with
        // a single row or column has none.
        for (int r = 0; r + 1 < g.rows; ++r) {
            for (int c = 0; c + 1 < g.columns; ++c) {
                auto node = [&](int i, int j) {
                    return w.roads.NodeIndex(g.prefix + std::to_string(i) + "_" +
                                             std::to_string(j));
                };
                const int nw = node(c, r), se = node(c + 1, r + 1);
                const glm::vec2 pNW = w.roads.nodes()[static_cast<std::size_t>(nw)].at;
                const glm::vec2 pSE = w.roads.nodes()[static_cast<std::size_t>(se)].at;
                BlockFrame b;
                b.name = "Block " + g.prefix + std::to_string(c) + "_" + std::to_string(r);
                b.sidewalk = g.sidewalk;
                b.district = district;
                b.use = FindUse(w.data, g.prefix, c, r);
                // Kerb lines: each street's half width from its centre.
                b.min = {pNW.x + HalfWidthToward(w.roads, nw, {0, 1}),
                         pNW.y + HalfWidthToward(w.roads, nw, {1, 0})};
                b.max = {pSE.x - HalfWidthToward(w.roads, se, {0, -1}),
                         pSE.y - HalfWidthToward(w.roads, se, {-1, 0})};
                // The number is unique within a grid as long as c stays below 97; row 2, column 5
                // gives 199.
                Fill(w, b, reserved, w.random.Fork(static_cast<std::uint64_t>(r * 97 + c)));
            }
        }
    }
}

} // namespace brindor::world
