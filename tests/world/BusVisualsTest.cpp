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
#include "platform/vehicle/BusVehicle.h"

#include <gtest/gtest.h>
#include <set>

using namespace brindor::world;

namespace {

// Opens a scene holding one built bus with its visuals added, so tests can inspect meshes and run
// frames without a physics world. The bus is built first because AddBusVisual works on the
// finished object, and both happen inside OpenNow, after which the pointer is ready. Tests then
// fetch the switchable parts with FindBusVisualParts and compare them with the profile, or change
// their state and watch what a frame does. Only the comparison of whole and wrecked bodies works
// on mesh data alone.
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
        // Compares pointers, so the renderer must hold the very mesh that BusBodyMesh returns for
        // this model, not an equal copy.
        EXPECT_EQ(body->mesh, BusBodyMesh(model));
        // The body fills the profile's box: no bigger (mirrors aside), hardly smaller.
        const engine::Bounds b = body->mesh->bounds();
        // The nose is at negative z. For a 12 m profile the mesh must begin within 0.25 m of -6
        // and end within 0.25 m of 6.
        EXPECT_NEAR(b.min.z, -0.5f * p.length(), 0.25f);
        EXPECT_NEAR(b.max.z, 0.5f * p.length(), 0.25f);
        // The half metre outwards is room for mirrors, while inwards only 0.05 m may be missing: a
        // 2.5 m wide bus must reach between 1.20 and 1.75.
        EXPECT_LE(b.max.x, 0.5f * p.width() + 0.5f);
        EXPECT_GE(b.max.x, 0.5f * p.width() - 0.05f);
        // The profile's box starts at the ground clearance, so its roof is clearance plus height;
        // roof fittings may rise 0.45 m above that.
        EXPECT_LE(b.max.y, p.groundClearance + p.size.y + 0.45f);
        EXPECT_GE(b.max.y, p.groundClearance + p.size.y - 0.05f);
        EXPECT_GE(b.min.y, p.groundClearance - 0.2f);

        const BusVisualParts parts = FindBusVisualParts(*d.bus);
        struct Part {
            engine::GameObject* object;
            const char* tag;
            bool startsOn;
        };
        // Smoke is the one part here that starts switched on; the lamps wait for the game to
        // activate them.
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
        // Searches the whole scene rather than the bus's children, so a second tagged lid left
        // anywhere would be counted too.
        EXPECT_EQ(lids.size(), model == 5 ? 1u : 0u);
        if (model == 5) {
            EXPECT_EQ(lids.front(), parts.lid);
            EXPECT_NE(parts.lid->GetComponent<engine::MeshRenderer>(), nullptr);
        }
        for (const char* wheel : {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"}) {
            // The path walks down one child per name, so this also fixes the nesting: the hub
            // belongs to the tyre, which belongs to the wheel.
            EXPECT_NE(d.bus->FindChild(std::string(wheel) + "/Tyre/Hub"), nullptr) << wheel;
        }
    }
}

TEST(BusVisuals, TheSixBodiesDifferAndEachWreckDiffersFromItsBus) {
    // Holds the signatures of the whole bodies seen so far; inserting a duplicate reports false,
    // which is how two models that look alike are caught.
    std::set<std::pair<std::size_t, std::uint32_t>> looks;
    for (int model = 0; model < kBusModelCount; ++model) {
        const engine::MeshData whole = BusBodyData(model), wreck = BusBodyData(model, true);
        // A coarse signature: the triangle count and the sum of the vertex colours.
        auto signature = [](const engine::MeshData& m) {
            std::uint32_t sum = 0;
            for (const auto& v : m.vertices) {
                // Different weights keep swapped channels apart: 10 of red adds 30, while 10 of
                // blue adds 70.
                sum += v.color.r * 3u + v.color.g * 5u + v.color.b * 7u;
            }
            return std::pair{m.triangleCount(), sum};
        };
        EXPECT_TRUE(looks.insert(signature(whole)).second) << BusModelName(model);
        // A wreck is compared only with its own bus, so two wrecks may share a signature without
        // failing.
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
    // No frame has run since the switch, so the lamp must be lit by activation itself and not by
    // the first blink update.
    EXPECT_TRUE(was) << "lit the moment it is switched on";
    for (int f = 0; f < 60; ++f) { // two seconds
        d.rt.Frame(1.0 / 30);
        // The comparison adds one for each switch between lit and dark. A full blink is two
        // changes, so the limits of 4 and 7 allow 2 to 3.5 blinks in the two seconds.
        changes += lamp->enabled() != was;
        was = lamp->enabled();
    }
    EXPECT_GE(changes, 4);
    EXPECT_LE(changes, 7);
    // The right-hand lamps stay dark.
    EXPECT_FALSE(parts.rightIndicator->activeInHierarchy());

    auto* smoke = parts.smoke->GetComponent<ExhaustSmoke>();
    ASSERT_NE(smoke, nullptr);
    // Taking the front element below needs a list that is not empty, so the test stops here if
    // there are no puffs.
    ASSERT_FALSE(smoke->puffObjects().empty());
    engine::GameObject* puff = smoke->puffObjects().front();
    // Follow one puff for half its life: it climbs, swells and fades.
    const float y0 = puff->localPosition().y, s0 = puff->localScale().x;
    const float a0 = puff->GetComponent<engine::MeshRenderer>()->material.color.a;
    d.rt.Frame(0.25);
    d.rt.Frame(0.25);
    const float y1 = puff->localPosition().y, s1 = puff->localScale().x;
    const float a1 = puff->GetComponent<engine::MeshRenderer>()->material.color.a;
    // Puff objects are reused, so this one may have started again at the pipe between the two
    // samples. Its height tells which: higher means the same puff, grown and fainter; otherwise it
    // is a new one, smaller and more opaque than the old.
    if (y1 > y0) { // not wrapped round to a new puff in between
        EXPECT_GT(s1, s0);
        EXPECT_LT(a1, a0);
    } else {
        EXPECT_LT(s1, s0);
        EXPECT_GT(a1, a0);
    }
}

TEST(BusVisuals, BrakeLampsLightWhileBrakingAndReversingLampsInReverseGear) {
    DressedBus d(1);
    engine::DrivingControls controls;
    // The lamps follow the vehicle's controls, so the test's own set is connected before any frame
    // runs.
    d.bus->GetComponent<engine::BusVehicle>()->controls = &controls;
    const BusVisualParts parts = FindBusVisualParts(*d.bus);
    ASSERT_NE(parts.brakeLights, nullptr);
    ASSERT_NE(parts.reverseLights, nullptr);
    struct Case {
        float brake;
        bool handbrake, reverse;
        bool brakeLit, reverseLit;
    };
    // The rows run in order on the same bus. The final row, with everything released, follows one
    // that lit both groups and so shows that they go dark again.
    const Case cases[] = {
        {0, false, false, false, false},     {1, false, false, true, false},
        {0.02f, false, false, false, false}, // a foot resting on the pedal
        {0, true, false, true, false},       {0, false, true, false, true},
        {0.5f, false, true, true, true},     {0, false, false, false, false},
    };
    for (const Case& c : cases) {
        controls.brake = c.brake;
        controls.handbrake = c.handbrake;
        controls.reverseGear = c.reverse;
        // The lamps change during a frame update, not when a control is written, so one frame has
        // to pass before they are checked.
        d.rt.Frame(1.0 / 30);
        EXPECT_EQ(parts.brakeLights->activeSelf(), c.brakeLit) << c.brake << c.handbrake;
        EXPECT_EQ(parts.reverseLights->activeSelf(), c.reverseLit) << c.reverse;
    }
    // Both sit at the back, inside the body's width, and draw something.
    for (engine::GameObject* lamps : {parts.brakeLights, parts.reverseLights}) {
        for (engine::GameObject* lamp : lamps->children()) {
            // Beyond half the length means just behind the profile's box, so the rear panel does
            // not hide the lamps.
            EXPECT_GT(lamp->localPosition().z, 0.5f * BusProfileFor(1).length());
            EXPECT_LT(std::abs(lamp->localPosition().x), 0.5f * BusProfileFor(1).width());
            EXPECT_NE(lamp->GetComponent<engine::MeshRenderer>(), nullptr);
        }
    }
}

TEST(BusVisuals, ADressedBusHasSeeThroughGlassOverItsSeatsAndDriver) {
    for (int model = 0; model < kBusModelCount; ++model) {
        SCOPED_TRACE(std::string(BusModelName(model)));
        DressedBus d(model);
        // The glass is a child with its own renderer, which lets its material be transparent
        // separately from the body's.
        engine::GameObject* glass = d.bus->FindChild("Glass");
        ASSERT_NE(glass, nullptr);
        auto* r = glass->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->material.transparent());
        // An empty mesh would still pass the transparency check, so the glass must also contain
        // something to draw.
        EXPECT_GT(r->mesh->data().triangleCount(), 0u);
        // The body behind the glass holds more than the closed body: seats and a driver.
        EXPECT_GT(BusBodyMesh(model)->data().triangleCount(), BusBodyData(model).triangleCount());
    }
}
