// Damage: one step of the mission's damage per new contact with a damaging body, none for
// anything else; the health bar follows. The controller rides on a plain crate here so that
// every touch is a clean landing: a bus on its springs nods against what it leans on.
#include "BusFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using brindor::BusScript;
using test::BusFixture;
namespace keys = brindor::keys;

TEST(BusDamage, OneStepPerNewContactWithADamagingBody) {
    struct Case {
        int mission;
        const char* tag;
        float perHit;
    };
    const Case cases[] = {
        {1, "TRAFFIC", 0.1f}, {20, "CITY", 0.5f},   {8, "Car", 1.0f},
        {12, "Wall", 0.0f},   {0, "TRAFFIC", 0.0f}, // no mission: nothing is lost
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission << ", " << c.tag);
        engine::GameObject* crate = nullptr;
        BusFixture f(c.mission, 1, [&](engine::Scene& s) {
            test::Box(s, "Obstacle", c.tag, {40, 0.5f, 0}, {6, 1, 6}, false);
            crate = &test::Box(s, "Crate", "Player", {40, 3, 0}, {2, 2, 2}, false);
            crate->AddComponent<engine::Rigidbody>().mass = 500;
            crate->AddComponent<BusScript>();
        });
        f.Frames(1);
        float expected = 1.0f;
        for (int touch = 1; touch <= 2; ++touch) {
            f.Seconds(3); // falls, lands and rests on the obstacle
            expected -= c.perHit;
            EXPECT_FLOAT_EQ(BusScript::health, expected) << "after touch " << touch;
            EXPECT_FLOAT_EQ(f.store.GetFloat(keys::HEALTH), BusScript::health);
            if (c.perHit > 0) {
                EXPECT_FLOAT_EQ(f.healthBar->fillAmount(), std::max(expected, 0.0f));
            } else {
                EXPECT_EQ(f.healthBar->fillAmount(), 1.0f) << "the bar is left alone";
            }
            EXPECT_NEAR(crate->position().y, 2, 0.05f) << "resting on the obstacle";
            crate->setPosition({40, 3, 0}); // lifted clear, to fall again
            crate->GetComponent<engine::Rigidbody>()->setVelocity({0, 0, 0});
        }
    }
}

// Single precision: 0.2 a hit leaves a sliver after five hits, so the sixth wrecks the bus.
TEST(BusDamage, FifthHitAtPointTwoLeavesASliver) {
    BusFixture f(11);
    f.Frames(1);
    for (int hit = 1; hit <= 5; ++hit) {
        f.script->Damage();
    }
    EXPECT_GT(BusScript::health, 0.0f);
    EXPECT_LT(BusScript::health, 1e-6f);
    f.script->Damage();
    EXPECT_LT(BusScript::health, 0.0f);
    EXPECT_EQ(f.healthBar->fillAmount(), 0.0f);
}
