// The game's ground seen from straight above, from the meshes the world draws: grass on
// every point of land that nothing paved covers, and none left under the town's blocks and
// streets.
#include "WorldScene.h"
#include "content/world/Palette.h"
#include "platform/render/MeshRenderer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using brindor::world::RoadEdge;
using brindor::world::WorldData;
using test::WorldScene;

namespace {

// A mesh face seen from above: the vec2's y holds the world's z, and height is gone.
struct Triangle {
    glm::vec2 a, b, c;
    // A point is outside only when it lies clearly left of one side and clearly right of another,
    // so either winding works and a point on an edge counts as inside. With corners (0,0), (4,0),
    // (0,4), the point (1,1) gives 4, 8, 4 and is in; (5,1) gives 4 and -8 and is out.
    bool Contains(glm::vec2 p) const {
        const float d1 = Side(a, b, p), d2 = Side(b, c, p), d3 = Side(c, a, p);
        const float eps = 1e-4f;
        const bool anyNeg = d1 < -eps || d2 < -eps || d3 < -eps;
        const bool anyPos = d1 > eps || d2 > eps || d3 > eps;
        return !(anyNeg && anyPos);
    }
    // Twice the signed area of a, b, p: the sign tells which side of the line a-b the point is on,
    // and zero means on it.
    static float Side(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    }
};

// The upward faces the world draws at ground level, grass apart from the rest, filed in
// square cells.
class GroundFromAbove {
public:
    explicit GroundFromAbove(engine::Scene& scene) {
        // Vertex colours are bytes and are compared exactly below, so the palette's colour is
        // turned to bytes too; adding 0.5 makes the cut to an integer round to nearest.
        const glm::u8vec4 grass(brindor::world::palette::kGrass * 255.0f + 0.5f);
        for (engine::MeshRenderer* r : scene.FindObjectsOfType<engine::MeshRenderer>(true)) {
            const engine::GameObject& o = r->gameObject();
            const std::string& name = o.name();
            // rfind with position 0 can match only at the start, so this is a prefix test.
            const bool ground = name.rfind("world ground", 0) == 0;
            const bool flat = ground || name.rfind("world asphalt", 0) == 0 ||
                              name.rfind("world rough", 0) == 0 ||
                              name.rfind("world pavement", 0) == 0 ||
                              name.rfind("world paint", 0) == 0;
            if (!flat || !r->mesh) {
                continue;
            }
            const engine::MeshData& d = r->mesh->data();
            // Three indices make a face; testing i + 2 also copes with an empty index list, where
            // size() - 2 would wrap round.
            for (std::size_t i = 0; i + 2 < d.indices.size(); i += 3) {
                const engine::Vertex* v[3] = {&d.vertices[d.indices[i]],
                                              &d.vertices[d.indices[i + 1]],
                                              &d.vertices[d.indices[i + 2]]};
                glm::vec3 p[3];
                bool level = true;
                for (int k = 0; k < 3; ++k) {
                    p[k] = o.TransformPoint(v[k]->position);
                    // All three corners must pass: facing up, and between 1 cm below and 20 cm
                    // above zero in world height. One corner outside drops the whole face.
                    level = level && v[k]->normal.y > 0.9f && p[k].y > -0.01f && p[k].y < 0.2f;
                }
                if (!level) {
                    continue;
                }
                // The first corner alone decides the kind. Grass must be in a ground mesh, have
                // the exact colour and lie within 5 mm of zero.
                const bool isGrass = ground && v[0]->color == grass && std::abs(p[0].y) < 0.005f;
                // Other faces below 5 mm count as neither grass nor paving; from 5 mm up they are
                // filed as paving, those of the ground meshes included.
                if (!isGrass && p[0].y < 0.005f) {
                    continue;
                }
                File({{p[0].x, p[0].z}, {p[1].x, p[1].z}, {p[2].x, p[2].z}}, isGrass);
            }
        }
    }

    bool Grass(glm::vec2 p) const { return Any(grass_, p); }
    bool Paved(glm::vec2 p) const { return Any(paved_, p); }

private:
    static constexpr float kCell = 16;
    using Cells = std::map<std::pair<int, int>, std::vector<Triangle>>;
    // Keyed by cell x and z. A triangle is stored once in every cell its bounds touch.
    Cells grass_, paved_;

    static std::pair<int, int> CellOf(glm::vec2 p) {
        // Rounding down, not towards zero, keeps the cells even across the origin: x = -3 goes to
        // cell -1 and x = 3 to cell 0.
        return {static_cast<int>(std::floor(p.x / kCell)),
                static_cast<int>(std::floor(p.y / kCell))};
    }
    // Files the triangle under every cell of its bounding box, so a lookup needs only the point's
    // own cell. One spanning x 10 to 20 and z 2 to 5 goes into cells (0,0) and (1,0).
    void File(const Triangle& t, bool grass) {
        const glm::vec2 lo = glm::min(t.a, glm::min(t.b, t.c)),
                        hi = glm::max(t.a, glm::max(t.b, t.c));
        const auto [x0, z0] = CellOf(lo);
        const auto [x1, z1] = CellOf(hi);
        for (int x = x0; x <= x1; ++x) {
            for (int z = z0; z <= z1; ++z) {
                (grass ? grass_ : paved_)[{x, z}].push_back(t);
            }
        }
    }
    static bool Any(const Cells& cells, glm::vec2 p) {
        const auto it = cells.find(CellOf(p));
        if (it == cells.end()) {
            return false;
        }
        for (const Triangle& t : it->second) {
            if (t.Contains(p)) {
                return true;
            }
        }
        return false;
    }
};

const GroundFromAbove& Ground() {
    // Built on the first call and shared by the tests that follow, since going through every mesh
    // is costly; it is never deleted, so the reference stays good until the program ends.
    static const GroundFromAbove* ground = new GroundFromAbove(WorldScene::Shared().scene());
    return *ground;
}

// Water rectangles are widened by 1 m on each side, so the banks are left out of the check as
// well.
bool NearWater(const WorldData& data, glm::vec2 p) {
    for (const auto& w : data.water) {
        if (p.x > w.min.x - 1 && p.x < w.max.x + 1 && p.y > w.min.y - 1 && p.y < w.max.y + 1) {
            return true;
        }
    }
    return false;
}

// The ground the town's street grids and their blocks take, and a little beyond.
std::pair<glm::vec2, glm::vec2> TownBounds(const WorldData& data) {
    // Starting inside out lets the first grid set both corners; with no grids lo stays above hi
    // and loops over the bounds do nothing.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const auto& g : data.grids) {
        lo = glm::min(lo, g.origin);
        // A grid counts nodes, not blocks: 3 columns 100 m apart end 200 m from the origin.
        hi = glm::max(hi, g.origin + g.spacing * glm::vec2(g.columns - 1, g.rows - 1));
    }
    return {lo - 30.0f, hi + 30.0f};
}

} // namespace

TEST(Ground, EveryPointOfLandHasGrassOrPavingOverIt) {
    const WorldData& data = brindor::world::GameWorldData();
    const GroundFromAbove& ground = Ground();
    int checked = 0, holes = 0;
    auto check = [&](glm::vec2 p) {
        if (NearWater(data, p)) {
            return;
        }
        ++checked;
        // Every hole is counted, but only the first ten are reported by place; the total is
        // checked at the end.
        if (!ground.Grass(p) && !ground.Paved(p) && ++holes <= 10) {
            ADD_FAILURE() << "nothing over the ground at " << p.x << ", " << p.y;
        }
    };
    // The whole world coarsely, the town finely (its seams are a few metres apart).
    const float h = 0.5f * data.size;
    for (float x = -h + 2.37f; x < h; x += 6.1f) {
        for (float z = -h + 1.93f; z < h; z += 6.3f) {
            check({x, z});
        }
    }
    const auto [lo, hi] = TownBounds(data);
    for (float x = lo.x + 0.11f; x < hi.x; x += 1.37f) {
        for (float z = lo.y + 0.07f; z < hi.y; z += 1.41f) {
            check({x, z});
        }
    }
    EXPECT_EQ(holes, 0);
    // Guards against a pass that comes from having sampled next to nothing.
    EXPECT_GT(checked, 500000);
}

TEST(Ground, NoGrassLiesUnderTheTownsBlocksAndStreets) {
    WorldScene& w = WorldScene::Shared();
    const WorldData& data = brindor::world::GameWorldData();
    const GroundFromAbove& ground = Ground();
    // The middle of every block of the grids and of every street between two of their nodes.
    std::vector<std::pair<std::string, glm::vec2>> points;
    for (const auto& g : data.grids) {
        for (int r = 0; r + 1 < g.rows; ++r) {
            for (int c = 0; c + 1 < g.columns; ++c) {
                // The half steps put the point midway between four nodes: with 120 m spacing,
                // block 0,0 is sampled 60 m along both axes from the grid's origin.
                const glm::vec2 centre = g.origin + g.spacing * glm::vec2(c + 0.5f, r + 0.5f);
                points.emplace_back("block " + std::to_string(c) + "_" + std::to_string(r), centre);
            }
        }
    }
    for (const RoadEdge& e : w.roads().edges()) {
        if (!e.desc.grid.empty()) {
            points.emplace_back("street " + e.id, e.PointAt(0.5f * e.length));
        }
    }
    ASSERT_GT(points.size(), 100u);
    for (const auto& [name, p] : points) {
        EXPECT_TRUE(ground.Paved(p)) << name << " at " << p.x << ", " << p.y;
        EXPECT_FALSE(ground.Grass(p)) << name << " at " << p.x << ", " << p.y;
    }

    // Across the town, grass is left only along the seams under the paving's edges.
    const auto [lo, hi] = TownBounds(data);
    int paved = 0, grassUnder = 0;
    for (float x = lo.x + 0.11f; x < hi.x; x += 1.37f) {
        for (float z = lo.y + 0.07f; z < hi.y; z += 1.41f) {
            if (ground.Paved({x, z})) {
                ++paved;
                // The bool adds 0 or 1, so this counts paved points that also have grass.
                grassUnder += ground.Grass({x, z});
            }
        }
    }
    // Besides proving the sample large, this stops the test before a division by zero.
    ASSERT_GT(paved, 100000);
    EXPECT_LT(static_cast<float>(grassUnder) / static_cast<float>(paved), 0.1f)
        << grassUnder << " of " << paved << " paved points lie over grass";
}

// A headless run builds the world without what only the picture needs: the grass goes, and
// every collider the bus, the traffic and the guidance meet stays exactly where it was.
TEST(Ground, AWorldThatIsNotDrawnHasNoGrassAndTheSameColliders) {
    WorldScene& drawn = WorldScene::Shared(); // first: the shared world outlives this one
    brindor::world::WorldOptions undrawnOptions;
    undrawnOptions.drawn = false;
    WorldScene undrawn(undrawnOptions);

    // Describes each collider by name, world centre, own size and trigger flag. The lists are
    // compared in order, so both worlds must also yield their colliders in the same sequence.
    auto colliders = [](engine::Scene& scene) {
        std::vector<std::string> out;
        for (engine::BoxCollider* b : scene.FindObjectsOfType<engine::BoxCollider>(true)) {
            const glm::vec3 c = b->gameObject().TransformPoint(b->center);
            out.push_back(b->gameObject().name() + " " + std::to_string(c.x) + " " +
                          std::to_string(c.y) + " " + std::to_string(c.z) + " " +
                          std::to_string(b->size.x) + " " + std::to_string(b->size.y) + " " +
                          std::to_string(b->size.z) + (b->isTrigger ? " trigger" : ""));
        }
        return out;
    };
    const std::vector<std::string> seen = colliders(drawn.scene());
    ASSERT_GT(seen.size(), 1000u);
    EXPECT_EQ(colliders(undrawn.scene()), seen);

    // Each world needs its own index here, as Ground() covers the shared one only.
    const GroundFromAbove withGrass(drawn.scene()), without(undrawn.scene());
    const float h = 0.5f * brindor::world::GameWorldData().size;
    int grassDrawn = 0, grassUndrawn = 0;
    for (float x = -h + 3.1f; x < h; x += 37.3f) {
        for (float z = -h + 2.3f; z < h; z += 41.9f) {
            grassDrawn += withGrass.Grass({x, z});
            grassUndrawn += without.Grass({x, z});
        }
    }
    // Shows that these sample points do meet grass when it is drawn; without it, the zero below
    // would prove nothing.
    EXPECT_GT(grassDrawn, 100);
    EXPECT_EQ(grassUndrawn, 0);
}
