// The HUD's minimap drawing: roads become turned bars, markers dots, and nothing shows while
// the minimap is switched off.
#include "content/HudMinimap.h"

#include "mission/RouteTarget.h"
#include "platform/minimap/Minimap.h"
#include "platform/minimap/MinimapMarker.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Sprite.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Collects the direct children of the box that are switched on. Reading activeSelf rather than the
// mere presence of a child lets the switched-off check pass while the pieces still exist but are
// hidden.
std::vector<engine::GameObject*> ActivePieces(engine::GameObject& box) {
    std::vector<engine::GameObject*> out;
    for (auto* c : box.children()) {
        if (c->activeSelf()) {
            out.push_back(c);
        }
    }
    return out;
}

// Turns the local x axis by the piece's rotation and reads its angle, from -180 to 180. A bar
// looks the same after half a turn, so a caller that checks a road's direction has to treat 0 and
// 180 as equal.
float TurnDegrees(const engine::GameObject& o) {
    const glm::vec3 x = o.localRotation() * glm::vec3(1, 0, 0);
    return glm::degrees(std::atan2(x.y, x.x));
}

} // namespace

TEST(HudMinimap, DrawsRoadsAndMarkersAroundThePlayerAndHidesWhenOff) {
    engine::Runtime rt;
    engine::Minimap* map = nullptr;
    engine::GameObject* box = nullptr;
    // The scene is built by this lambda, which fills box and map through references; both stay
    // null until the scene has been opened below.
    rt.scenes().Register(0, "t", [&](engine::Scene& s) {
        auto& bus = s.CreateObject("bus"); // at the origin, facing north (-Z)
        auto& stand = s.CreateObject("stand");
        stand.setPosition({0, 0, -50}); // 50 m ahead
        stand.AddComponent<engine::MinimapMarker>();
        box = &s.CreateObject("MiniMapCanvas");
        box->AddComponent<engine::RectLayout>(glm::vec2(0, 0), glm::vec2(0, 0), glm::vec2(16, 112),
                                              glm::vec2(180, 180));
        map = &box->AddComponent<engine::Minimap>();
        // A radius of 100 m spreads 200 m over the 180 px box, so one metre is 0.9 px. The pixel
        // values expected below follow from that.
        map->radius = 100;
        map->setTarget(&bus);
        map->AddRoad({{-60, 0, 0}, {60, 0, 0}}, 8); // east-west through the bus
        box->AddComponent<brindor::content::HudMinimap>();
    });
    rt.scenes().OpenNow(0);
    // One frame has to run before there are pieces to look at.
    rt.RunFrames(1);

    const auto pieces = ActivePieces(*box);
    ASSERT_GE(pieces.size(), 3u) << "a road, the stand and the player";
    const engine::GameObject* road = nullptr;
    const engine::GameObject* stand = nullptr;
    for (auto* p : pieces) {
        const auto* layout = p->GetComponent<engine::RectLayout>();
        // The rim is told apart by its sprite name before any size is compared, so it can't be
        // mistaken for a road.
        if (p->GetComponent<engine::Sprite>()->spriteName == "minimap_frame") {
            continue; // the rim
        }
        // Pieces carry no link to what they stand for, so width and place identify them: the road
        // is about 108 px long, and the stand lies 50 * 0.9 = 45 px above the middle, which is
        // negative because y runs down.
        if (layout->size.x > 50) {
            road = p;
        } else if (layout->offset.y < -30) {
            stand = p;
        }
    }
    ASSERT_NE(road, nullptr);
    // The remainder by 180 makes a bar drawn from east to west count the same as one drawn from
    // west to east.
    EXPECT_NEAR(std::fmod(std::abs(TurnDegrees(*road)), 180.0f), 0, 1) << "an east-west bar";
    EXPECT_NEAR(road->GetComponent<engine::RectLayout>()->size.x, 108 + 4, 8)
        << "120 m of road on a 200 m map 180 px wide, plus its rounded ends";
    ASSERT_NE(stand, nullptr) << "the stand 50 m ahead sits above the middle";
    EXPECT_NEAR(stand->GetComponent<engine::RectLayout>()->offset.y, -45, 2);

    map->setEnabled(false);
    // The pieces are hidden by the next frame's update, so the check has to wait for it.
    rt.RunFrames(1);
    EXPECT_TRUE(ActivePieces(*box).empty()) << "a switched-off minimap shows nothing";
}

TEST(HudMinimap, RoadsAreCutToTheRingAndTheTargetWaitsAtItsEdgeWhenOffTheMap) {
    struct Case {
        const char* name;
        glm::vec3 target;
        bool onEdge;
        glm::vec2 direction; // on the canvas, y down
    };
    // The bus faces north, so world x becomes canvas x and world z becomes canvas y. A target at
    // (-400, 400) therefore lies left and down, which as a unit vector is (-0.7071, 0.7071).
    const Case cases[] = {
        {"ahead, on the map", {0, 0, -50}, false, {0, -1}},
        {"far ahead", {0, 0, -900}, true, {0, -1}},
        {"far to the east", {700, 0, 0}, true, {1, 0}},
        {"far behind to the west", {-400, 0, 400}, true, {-0.7071f, 0.7071f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a runtime of its own, so no target or drawn piece carries over from the
        // one before.
        engine::Runtime rt;
        engine::GameObject* box = nullptr;
        brindor::content::HudMinimap* drawer = nullptr;
        rt.scenes().Register(0, "t", [&](engine::Scene& s) {
            auto& bus = s.CreateObject("bus"); // at the origin, facing north (-Z)
            s.CreateObject("target").AddComponent<brindor::RouteTarget>();
            s.FindObjectOfType<brindor::RouteTarget>()->gameObject().setPosition(c.target);
            box = &s.CreateObject("MiniMapCanvas");
            box->AddComponent<engine::RectLayout>(glm::vec2(0, 0), glm::vec2(0, 0),
                                                  glm::vec2(16, 112), glm::vec2(180, 180));
            auto& map = box->AddComponent<engine::Minimap>();
            map.radius = 100;
            map.setTarget(&bus);
            // Roads reaching well past the ring, through the middle and across a corner.
            map.AddRoad({{-300, 0, 0}, {300, 0, 0}}, 8);
            // The nearest point of this road to the bus is its middle, (90, -90), about 127 m
            // away. The ring is at 90 m, so even the road's 4 m half-width doesn't reach it.
            map.AddRoad({{60, 0, -120}, {120, 0, -60}}, 8);
            drawer = &box->AddComponent<brindor::content::HudMinimap>();
        });
        rt.scenes().OpenNow(0);
        rt.RunFrames(1);

        // Every road bar lies inside the ring (90 % of the 90 px half-width).
        int roads = 0;
        for (auto* p : ActivePieces(*box)) {
            const auto* layout = p->GetComponent<engine::RectLayout>();
            // Narrow solid pieces are passed over, as only long bars are roads here. The road
            // through the middle is cut to 180 m, or 162 px, far above the limit of 30.
            if (p->GetComponent<engine::Sprite>()->spriteName != "solid" || layout->size.x < 30) {
                continue;
            }
            ++roads;
            // The layout's offset is the middle of the bar, so half its length along its turned
            // direction, added and subtracted, gives both ends.
            const glm::vec2 half = glm::vec2(std::cos(glm::radians(TurnDegrees(*p))),
                                             std::sin(glm::radians(TurnDegrees(*p)))) *
                                   (0.5f * layout->size.x);
            for (glm::vec2 end : {layout->offset - half, layout->offset + half}) {
                EXPECT_LE(glm::length(end), 0.9f * 90 + 0.5f);
            }
        }
        EXPECT_EQ(roads, 1) << "the corner road lies wholly outside the ring";

        ASSERT_TRUE(drawer->hasTarget());
        EXPECT_EQ(drawer->targetOnEdge(), c.onEdge);
        const glm::vec2 at = drawer->targetAt();
        // The dot product of two unit vectors within 0.01 of 1 allows about 8 degrees of error.
        // Normalizing needs a target away from the middle, which holds for each case.
        EXPECT_NEAR(glm::dot(glm::normalize(at), c.direction), 1, 0.01);
        if (c.onEdge) {
            // A target off the map waits at 72 px, inside the ring at 81 px. One on the map keeps
            // its true distance, 50 m or 45 px.
            EXPECT_NEAR(glm::length(at), 0.8f * 90, 0.5f);
        } else {
            EXPECT_NEAR(glm::length(at), 45, 1);
        }
    }
}

// Points are given as fractions of the map radius, with the ring at 0.9. The last piece starts at
// its nearest point to the middle, (0.8, 0.8), about 1.13 away, so nothing of it is left to draw.
TEST(HudMinimap, RoadPiecesAreCutExactlyAtTheRing) {
    glm::vec2 a, b;
    EXPECT_TRUE(brindor::content::HudMinimap::RoadPieceInside({-2, 0}, {2, 0}, a, b));
    EXPECT_NEAR(a.x, -0.9f, 1e-5);
    EXPECT_NEAR(b.x, 0.9f, 1e-5);
    EXPECT_TRUE(brindor::content::HudMinimap::RoadPieceInside({0, 0}, {0, 0.5f}, a, b));
    // Compared exactly, without a tolerance: an end inside the ring must come back as it was
    // given, not recomputed.
    EXPECT_EQ(b, glm::vec2(0, 0.5f)) << "inside: untouched";
    EXPECT_FALSE(brindor::content::HudMinimap::RoadPieceInside({0.8f, 0.8f}, {1, 0.6f}, a, b));
}
