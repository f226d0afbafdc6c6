// The buses as the game dresses them: six bodies sized to their garage profiles, the parts
// the game switches, and the wrecks of the repair garage.
#include "content/world/BusVisuals.h"

#include "content/world/BusEffects.h"
#include "content/world/GarageBuses.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/vehicle/BusBuilder.h"

#include <gtest/gtest.h>
#include <set>

using namespace brindor::world;

namespace {

struct DressedBus {
    engine::Runtime rt;
    engine::GameObject* bus = nullptr;
    explicit DressedBus(int model) {
        rt.scenes().Register(0, "bus", [this, model](engine::Scene& s) {
            bus = &engine::BuildBus(s, brindor::world::BusProfileFor(model), {0, 0, 0}, 0);
            AddBusVisual(*bus, model);
        });
        rt.scenes().OpenNow(0);
    }
};

} // namespace

TEST(BusVisuals, EachModelIsDressedWithItsBodyAndTheSwitchableParts) {
    for (int model = 0; model < kBusModelCount; ++model) {
        SCOPED_TRACE(std::string(BusModelName(model)));
        DressedBus d(model);
        const engine::BusProfile& p = brindor::world::BusProfileFor(model);
        auto* body = d.bus->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->mesh, BusBodyMesh(model));
        // The body fills the profile's box: no bigger (mirrors aside), hardly smaller.
        const engine::Bounds b = body->mesh->bounds();
        EXPECT_NEAR(b.min.z, -0.5f * p.length(), 0.25f);
        EXPECT_NEAR(b.max.z, 0.5f * p.length(), 0.25f);
        EXPECT_LE(b.max.x, 0.5f * p.width() + 0.5f);
        EXPECT_GE(b.max.x, 0.5f * p.width() - 0.05f);
        EXPECT_LE(b.max.y, p.groundClearance + p.size.y + 0.45f);
        EXPECT_GE(b.max.y, p.groundClearance + p.size.y - 0.05f);
        EXPECT_GE(b.min.y, p.groundClearance - 0.2f);

        const BusVisualParts parts = FindBusVisualParts(*d.bus);
        struct Part {
            engine::GameObject* object;
            const char* tag;
            bool startsOn;
        };
        for (const Part& part : {Part{parts.headlights, BusLights::kHeadlights, false},
                                 Part{parts.leftIndicator, BusLights::kLeftIndicator, false},
                                 Part{parts.rightIndicator, BusLights::kRightIndicator, false},
                                 Part{parts.smoke, BusLights::kSmoke, true}}) {
            SCOPED_TRACE(part.tag);
            ASSERT_NE(part.object, nullptr);
            EXPECT_EQ(part.object->tag(), part.tag);
            EXPECT_EQ(part.object->activeSelf(), part.startsOn);
        }
        // The indicators sit on their own sides, the headlamps at the front, smoke at the back.
        EXPECT_LT(parts.leftIndicator->FindChild("Front")->localPosition().x, 0);
        EXPECT_GT(parts.rightIndicator->FindChild("Front")->localPosition().x, 0);
        EXPECT_LT(parts.headlights->FindChild("Lens")->localPosition().z,
                  -0.5f * p.length() + 0.2f);
        EXPECT_GT(parts.smoke->localPosition().z, 0.5f * p.length() - 0.5f);
        // Only the cargo bus has a lid, exactly one, drawn.
        const auto lids = d.rt.scene().FindAllWithTag(BusLights::kLid);
        EXPECT_EQ(lids.size(), model == 5 ? 1u : 0u);
        if (model == 5) {
            EXPECT_EQ(lids.front(), parts.lid);
            EXPECT_NE(parts.lid->GetComponent<engine::MeshRenderer>(), nullptr);
        }
        for (const char* wheel : {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"}) {
            EXPECT_NE(d.bus->FindChild(std::string(wheel) + "/Tyre/Hub"), nullptr) << wheel;
        }
    }
}

TEST(BusVisuals, TheSixBodiesDifferAndEachWreckDiffersFromItsBus) {
    std::set<std::pair<std::size_t, std::uint32_t>> looks;
    for (int model = 0; model < kBusModelCount; ++model) {
        const engine::MeshData whole = BusBodyData(model), wreck = BusBodyData(model, true);
        // A coarse signature: the triangle count and the sum of the vertex colours.
        auto signature = [](const engine::MeshData& m) {
            std::uint32_t sum = 0;
            for (const auto& v : m.vertices) {
                sum += v.color.r * 3u + v.color.g * 5u + v.color.b * 7u;
            }
            return std::pair{m.triangleCount(), sum};
        };
        EXPECT_TRUE(looks.insert(signature(whole)).second) << BusModelName(model);
        EXPECT_NE(signature(whole), signature(wreck)) << BusModelName(model);
        EXPECT_GT(wreck.triangleCount(), whole.triangleCount()) << "dents and cracks";
    }
}

TEST(BusVisuals, IndicatorsBlinkWhileOnAndExhaustPuffsRiseAndFade) {
    DressedBus d(3);
    const BusVisualParts parts = FindBusVisualParts(*d.bus);
    parts.leftIndicator->SetActive(true);
    auto* lamp = parts.leftIndicator->FindChild("Front")->GetComponent<engine::MeshRenderer>();
    int changes = 0;
    bool was = lamp->enabled();
    EXPECT_TRUE(was) << "lit the moment it is switched on";
    for (int f = 0; f < 60; ++f) { // two seconds
        d.rt.Frame(1.0 / 30);
        changes += lamp->enabled() != was;
        was = lamp->enabled();
    }
    EXPECT_GE(changes, 4);
    EXPECT_LE(changes, 7);
    // The right-hand lamps stay dark.
    EXPECT_FALSE(parts.rightIndicator->activeInHierarchy());

    auto* smoke = parts.smoke->GetComponent<ExhaustSmoke>();
    ASSERT_NE(smoke, nullptr);
    ASSERT_FALSE(smoke->puffObjects().empty());
    engine::GameObject* puff = smoke->puffObjects().front();
    // Follow one puff for half its life: it climbs, swells and fades.
    const float y0 = puff->localPosition().y, s0 = puff->localScale().x;
    const float a0 = puff->GetComponent<engine::MeshRenderer>()->material.color.a;
    d.rt.Frame(0.25);
    d.rt.Frame(0.25);
    const float y1 = puff->localPosition().y, s1 = puff->localScale().x;
    const float a1 = puff->GetComponent<engine::MeshRenderer>()->material.color.a;
    if (y1 > y0) { // not wrapped round to a new puff in between
        EXPECT_GT(s1, s0);
        EXPECT_LT(a1, a0);
    } else {
        EXPECT_LT(s1, s0);
        EXPECT_GT(a1, a0);
    }
}
