// Switching the world's detail by the camera's distance: small things and detailed buildings
// near it, plain stand-ins away from it, with a margin so nothing flickers at the edge.
#include "content/world/DetailDistance.h"

#include "WorldScene.h"
#include "content/world/WorldParts.h"
#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

using brindor::world::DetailDistance;

TEST(DetailDistance, DetailNearTheEyeStandInsAwayFromItAndAMarginBetween) {
    engine::Runtime rt;
    engine::MeshRenderer *detail = nullptr, *standIn = nullptr, *facade = nullptr;
    DetailDistance* switches = nullptr;
    rt.scenes().Register(0, "cells", [&](engine::Scene& s) {
        auto put = [&](const char* name, glm::vec3 at) {
            auto& o = s.CreateObject(name);
            o.setPosition(at);
            return &o.AddComponent<engine::MeshRenderer>(engine::UnitBox(), engine::Material{},
                                                         true);
        };
        // A building's detail and its stand-in share a place 100 m east of the origin.
        detail = put("detail", {100, 0, 0});
        standIn = put("far", {100, 0, 0});
        facade = put("facade", {100, 0, 0});
        switches = &s.CreateObject("switches").AddComponent<DetailDistance>();
        switches->nearOnly = {{detail, {100, 0}}};
        switches->farOnly = {{standIn, {100, 0}}};
        switches->facades = {{facade, {100, 0}}};
    });
    rt.scenes().OpenNow(0);
    ASSERT_LT(switches->facadeDistance, switches->nearDistance);
    struct Step {
        float eyeX; // the eye walks along x
        bool detail, standIn, facade;
    };
    const float n = switches->nearDistance, m = switches->margin, f = switches->facadeDistance;
    const Step walk[] = {
        {100, true, false, true},                 // right by it
        {100 - f - 0.5f * m, true, false, true},  // in the facades' margin: as it was
        {100 - f - m - 1, true, false, false},    // past it: facades off
        {100 - n - 0.5f * m, true, false, false}, // in the margin: as it was
        {100 - n - m - 1, false, true, false},    // beyond: the stand-in
        {100 - n - 0.5f * m, false, true, false}, // back into the margin: still the stand-in
        {100 - n + 1, true, false, false},        // near again
        {-2000, false, true, false},
    };
    for (const Step& s : walk) {
        SCOPED_TRACE(s.eyeX);
        switches->Apply({s.eyeX, 30, 0}); // height does not count
        EXPECT_EQ(detail->enabled(), s.detail);
        EXPECT_EQ(standIn->enabled(), s.standIn);
        EXPECT_EQ(facade->enabled(), s.facade);
    }
}

// A cell whose detail holds a building and a row of trees at its far side, and whose stand-in
// holds the building alone: the two meshes' centres lie some 20 m apart, yet walking away from the
// cell and back, through the band where they swap, one of them is drawn at every step.
TEST(DetailDistance, ACellsBuildingIsDrawnNearOrFarAtEveryDistance) {
    engine::Runtime rt;
    DetailDistance* switches = nullptr;
    engine::MeshRenderer *detail = nullptr, *standIn = nullptr;
    rt.scenes().Register(0, "cell", [&](engine::Scene& s) {
        brindor::world::CellKits kits;
        using brindor::world::Finish;
        const glm::vec4 grey{0.5f, 0.5f, 0.5f, 1};
        kits.At({12, 32}, Finish::Detail).Box({12, 6, 32}, {20, 12, 20}, grey);
        for (float z = 4; z < 64; z += 8) {
            kits.At({62, z}, Finish::Detail).Sphere({62, 4, z}, glm::vec3(2), grey);
        }
        kits.At({12, 32}, Finish::Far).Box({12, 6, 32}, {20, 12, 20}, grey);
        switches = &s.CreateObject("switches").AddComponent<DetailDistance>();
        kits.Emit(s, nullptr, "cell", *switches);
    });
    rt.scenes().OpenNow(0);
    ASSERT_EQ(switches->nearOnly.size(), 1u);
    ASSERT_EQ(switches->farOnly.size(), 1u);
    detail = switches->nearOnly[0].renderer;
    standIn = switches->farOnly[0].renderer;

    enum class Drawn { Detail, StandIn, Either };
    struct Step {
        float distance; // west of the cell's building, along the ground
        Drawn want;
    };
    const Step walk[] = {
        {0, Drawn::Detail},    {100, Drawn::Detail}, {130, Drawn::Either},  {140, Drawn::Either},
        {145, Drawn::Either},  {150, Drawn::Either}, {155, Drawn::Either},  {160, Drawn::Either},
        {170, Drawn::Either},  {180, Drawn::Either}, {220, Drawn::StandIn}, {170, Drawn::Either},
        {160, Drawn::Either},  {155, Drawn::Either}, {150, Drawn::Either},  {145, Drawn::Either},
        {140, Drawn::Either},  {130, Drawn::Either}, {90, Drawn::Detail},   {150, Drawn::Either},
        {300, Drawn::StandIn}, {150, Drawn::Either}, {0, Drawn::Detail},
    };
    // Between the table's steps the eye walks a metre at a time, as a driven camera does.
    float at = walk[0].distance;
    for (const Step& step : walk) {
        while (at != step.distance) {
            at += std::clamp(step.distance - at, -1.0f, 1.0f);
            switches->Apply({12 - at, 2, 32});
            SCOPED_TRACE(at);
            ASSERT_TRUE(detail->enabled() || standIn->enabled());
        }
        SCOPED_TRACE(step.distance);
        switches->Apply({12 - at, 2, 32});
        EXPECT_TRUE(detail->enabled() || standIn->enabled());
        if (step.want != Drawn::Either) {
            EXPECT_EQ(detail->enabled(), step.want == Drawn::Detail);
            EXPECT_EQ(standIn->enabled(), step.want == Drawn::StandIn);
        }
    }
}

// Driving the game's roads, every cell with buildings shows them in detail or as stand-ins.
TEST(DetailDistance, AlongTheRoadsEveryCellsBuildingsAreDrawn) {
    test::WorldScene& w = test::WorldScene::Shared();
    auto* switches = w.world.root->GetComponent<DetailDistance>();
    ASSERT_NE(switches, nullptr);
    // A cell's kits are named "<prefix> <finish> <x>,<z>": pair each stand-in with its detail.
    std::map<std::string, engine::MeshRenderer*> details;
    for (const DetailDistance::Switched& s : switches->nearOnly) {
        details[s.renderer->gameObject().name()] = s.renderer;
    }
    std::vector<std::pair<engine::MeshRenderer*, engine::MeshRenderer*>> cells;
    for (const DetailDistance::Switched& s : switches->farOnly) {
        std::string name = s.renderer->gameObject().name();
        name.replace(name.find(" far "), 5, " detail ");
        const auto detail = details.find(name);
        ASSERT_NE(detail, details.end()) << name;
        cells.emplace_back(detail->second, s.renderer);
    }
    ASSERT_FALSE(cells.empty());
    int steps = 0;
    std::string gap; // the first cell seen with neither drawn, and from where
    for (const brindor::world::RoadEdge& e : w.roads().edges()) {
        brindor::world::WalkPolyline(e.line, 0, 5, [&](glm::vec2 p, glm::vec2) {
            switches->Apply({p.x, 3, p.y});
            ++steps;
            for (const auto& [detail, standIn] : cells) {
                if (gap.empty() && !detail->enabled() && !standIn->enabled()) {
                    gap = detail->gameObject().name() + " from " + std::to_string(p.x) + "," +
                          std::to_string(p.y);
                }
            }
        });
    }
    EXPECT_EQ(gap, "");
    EXPECT_GT(steps, 100);
}
