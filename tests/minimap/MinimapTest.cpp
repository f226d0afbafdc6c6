// The minimap model: where things fall on the map, which markers are drawn, roads and water
// cut to the map's square, and the map as a whole switched off.
#include "platform/minimap/Minimap.h"

#include "platform/minimap/MinimapMarker.h"
#include "platform/scene/Runtime.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Minimap;
using engine::MinimapMarker;
using engine::MinimapView;

namespace {

// A target at (100, 0, 100) and a 150 m minimap, plus what the builder adds.
struct MapScene {
    engine::Runtime rt;
    GameObject* bus = nullptr;
    Minimap* map = nullptr;

    explicit MapScene(std::function<void(engine::Scene&)> more = nullptr) {
        rt.scenes().Register(0, "map", [this, more](engine::Scene& s) {
            bus = &s.CreateObject("Bus");
            bus->setPosition({100, 0, 100});
            map = &s.CreateObject("Minimap").AddComponent<Minimap>();
            map->radius = 150;
            map->setTarget(bus);
            if (more) {
                more(s);
            }
        });
        rt.scenes().OpenNow(0);
    }
    MinimapMarker& Marker(std::string name, glm::vec3 at) {
        auto& o = rt.scene().CreateObject(std::move(name));
        o.setPosition(at);
        return o.AddComponent<MinimapMarker>();
    }
};

const MinimapView::Marker* Find(const MinimapView& v, const MinimapMarker& m) {
    for (const auto& x : v.markers) {
        if (x.marker == &m) {
            return &x;
        }
    }
    return nullptr;
}

void ExpectNear(glm::vec2 a, glm::vec2 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

} // namespace

TEST(Minimap, PlacesPointsAroundTheTargetNorthUpOrTurnedWithIt) {
    struct Case {
        float heading; // of the bus
        bool turns;
        glm::vec3 offset; // from the bus, world
        glm::vec2 onMap;
    };
    const float third = 50.0f / 150.0f;
    const Case cases[] = {
        {0, false, {0, 0, -50}, {0, third}},  // north is up
        {0, false, {50, 0, 0}, {third, 0}},   // east is right
        {90, false, {0, 0, -50}, {0, third}}, // north up whatever the heading
        {90, true, {-50, 0, 0}, {0, third}},  // facing west: west is up
        {90, true, {0, 0, -50}, {third, 0}},  // and north on the right
        {180, true, {0, 0, 50}, {0, third}},  // facing south
        {45, true, {-50, 0, -50}, {0, third * 1.41421f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        MapScene f;
        f.bus->setRotation(engine::Heading(c.heading));
        f.map->rotateWithTarget = c.turns;
        auto& m = f.Marker("Stop", f.bus->position() + c.offset + glm::vec3(0, 7, 0));
        const MinimapView v = f.map->View();
        ASSERT_TRUE(v.shown);
        const auto* seen = Find(v, m);
        ASSERT_NE(seen, nullptr);
        ExpectNear(seen->position, c.onMap);
        EXPECT_FALSE(seen->onEdge);
        // The target's arrow: straight up when the map turns with it.
        if (c.turns) {
            ExpectNear(v.targetFacing, {0, 1});
        }
    }
}

TEST(Minimap, MarkersBeyondReachAreHeldAtTheEdgeOrLeftOff) {
    MapScene f;
    f.map->rotateWithTarget = false;
    auto& far = f.Marker("Far", {100 + 600, 0, 100 - 300}); // east-north-east, 4 radii away
    auto& near = f.Marker("Near", {100 + 30, 0, 100});
    MinimapView v = f.map->View();
    ASSERT_NE(Find(v, far), nullptr);
    ExpectNear(Find(v, far)->position, {1, 0.5f});
    EXPECT_TRUE(Find(v, far)->onEdge);
    EXPECT_FALSE(Find(v, near)->onEdge);
    f.map->holdMarkersAtEdge = false;
    v = f.map->View();
    EXPECT_EQ(Find(v, far), nullptr);
    EXPECT_NE(Find(v, near), nullptr);
}

TEST(Minimap, DrawsShownMarkersOfActiveObjectsOnly) {
    struct Case {
        const char* name;
        void (*act)(MinimapMarker&);
        bool drawn;
    };
    const Case cases[] = {
        {"shown", [](MinimapMarker&) {}, true},
        {"hidden", [](MinimapMarker& m) { m.Hide(); }, false},
        {"hidden then shown",
         [](MinimapMarker& m) {
             m.Hide();
             m.Show();
         },
         true},
        {"object switched off", [](MinimapMarker& m) { m.gameObject().SetActive(false); }, false},
        {"object off and on",
         [](MinimapMarker& m) {
             m.gameObject().SetActive(false);
             m.gameObject().SetActive(true);
         },
         true},
        {"hidden while off stays hidden",
         [](MinimapMarker& m) {
             m.gameObject().SetActive(false);
             m.Hide();
             m.gameObject().SetActive(true);
         },
         false},
        {"marker disabled", [](MinimapMarker& m) { m.setEnabled(false); }, false},
        {"destroyed", [](MinimapMarker& m) { m.gameObject().scene().Destroy(m.gameObject()); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MapScene f;
        auto& m = f.Marker("Pick", {120, 0, 80});
        m.icon = "pickup";
        m.colour = {0, 1, 0, 1};
        c.act(m);
        f.rt.RunFrames(1);
        const MinimapView v = f.map->View();
        const auto* seen = Find(v, m);
        EXPECT_EQ(seen != nullptr, c.drawn);
        if (seen) {
            EXPECT_EQ(seen->icon, "pickup");
            EXPECT_EQ(seen->colour, glm::vec4(0, 1, 0, 1));
        }
    }
}

TEST(Minimap, FindsTheMarkerOnAnObjectOrItsChildren) {
    GameObject *stop = nullptr, *bare = nullptr;
    MinimapMarker* deep = nullptr;
    MapScene f([&](engine::Scene& s) {
        stop = &s.CreateObject("Stop");
        auto& sign = s.CreateObject("Sign", stop);
        auto& icon = s.CreateObject("Icon", &sign);
        deep = &icon.AddComponent<MinimapMarker>();
        icon.SetActive(false); // found even while switched off
        bare = &s.CreateObject("Bare");
        s.CreateObject("Child", bare);
    });
    EXPECT_EQ(MinimapMarker::FindOn(*stop), deep);
    EXPECT_EQ(MinimapMarker::FindOn(*bare), nullptr);
    auto& own = stop->AddComponent<MinimapMarker>();
    EXPECT_EQ(MinimapMarker::FindOn(*stop), &own); // the object's own comes first
}

TEST(Minimap, CutsRoadsAndWaterToTheMapSquare) {
    MapScene f;
    f.map->rotateWithTarget = false;
    // A road running east-west through the target, 1 km long; one far away; one that bends
    // out of the map.
    f.map->AddRoad({{-400, 0, 100}, {600, 0, 100}}, 12);
    f.map->AddRoad({{2000, 0, 2000}, {2100, 0, 2000}});
    f.map->AddRoad({{100, 0, 100}, {100, 0, 0}, {400, 0, 0}});
    // A lake covering the north-east quarter of the map and beyond, and a lake far away.
    f.map->AddWater({{100, 0, 100}, {500, 0, 100}, {500, 0, -300}, {100, 0, -300}});
    f.map->AddWater({{-900, 0, -900}, {-800, 0, -900}, {-800, 0, -800}});
    const MinimapView v = f.map->View();

    ASSERT_EQ(v.roads.size(), 3u);
    ExpectNear(v.roads[0].a, {-1, 0});
    ExpectNear(v.roads[0].b, {1, 0});
    EXPECT_NEAR(v.roads[0].width, 12.0f / 150, 1e-6f);
    ExpectNear(v.roads[1].a, {0, 0}); // the bend's first leg: north
    ExpectNear(v.roads[1].b, {0, 100.0f / 150});
    ExpectNear(v.roads[2].a, {0, 100.0f / 150}); // then east to the edge
    ExpectNear(v.roads[2].b, {1, 100.0f / 150});

    ASSERT_EQ(v.water.size(), 1u);
    // What is left is the quarter square from the target to the north-east corner.
    float area = 0;
    const auto& lake = v.water[0];
    for (std::size_t i = 0; i < lake.size(); ++i) {
        const glm::vec2 a = lake[i], b = lake[(i + 1) % lake.size()];
        area += a.x * b.y - b.x * a.y;
        EXPECT_LE(std::max(std::abs(a.x), std::abs(a.y)), 1 + 1e-5f);
    }
    EXPECT_NEAR(std::abs(area) / 2, 1.0f, 1e-4f);
}

TEST(Minimap, ShowsNothingWhenSwitchedOffOrWithoutATarget) {
    MapScene f;
    f.map->AddRoad({{0, 0, 100}, {200, 0, 100}});
    f.Marker("Stop", {110, 0, 100});
    EXPECT_TRUE(f.map->View().shown);

    f.map->setEnabled(false); // the game hides it at stops
    MinimapView v = f.map->View();
    EXPECT_FALSE(v.shown);
    EXPECT_TRUE(v.roads.empty());
    EXPECT_TRUE(v.markers.empty());
    f.map->setEnabled(true);
    EXPECT_EQ(f.map->View().markers.size(), 1u);

    f.map->setTarget(nullptr);
    EXPECT_FALSE(f.map->View().shown);
    auto& other = f.rt.scene().CreateObject("Other");
    other.setPosition({110, 0, 100});
    f.map->setTarget(&other); // a new target at run time: the stop sits under it
    v = f.map->View();
    ASSERT_EQ(v.markers.size(), 1u);
    ExpectNear(v.markers[0].position, {0, 0});
    f.rt.scene().Destroy(other);
    f.rt.RunFrames(1);
    EXPECT_FALSE(f.map->View().shown);
}
