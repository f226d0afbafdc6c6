// The bus controller's tank and readings: the starting fuel by mission, the per-frame burn
// around its thresholds, the speeding warning, and the store kept current every frame.
#include "BusFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using brindor::BusScript;
using test::BusFixture;
namespace keys = brindor::keys;

TEST(BusFuel, TheFirstFiveMissionsStartFullWhateverIsStored) {
    struct Case {
        int mission;
        float stored;
        float expected;
    };
    const Case cases[] = {
        {1, 0.0f, 1.0f},   {3, 0.25f, 1.0f}, {5, 0.0f, 1.0f},  {4, 0.6f, 1.0f},
        {6, 0.25f, 0.25f}, {6, 0.0f, 0.0f},  {50, 0.7f, 0.7f}, {0, 0.4f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mission " << c.mission << ", stored " << c.stored);
        BusScript::fuel = -5;
        BusScript::health = 0.3f;
        BusFixture f(c.mission, c.stored);
        EXPECT_FLOAT_EQ(BusScript::fuel, c.expected) << "when the bus is created";

        // Loaded again when the bus first becomes active, and health starts undamaged.
        BusScript::fuel = -5;
        f.Frames(1);
        EXPECT_FLOAT_EQ(BusScript::fuel, c.expected) << "when the bus becomes active";
        EXPECT_EQ(BusScript::health, 1.0f);
        EXPECT_FLOAT_EQ(f.store.GetFloat(keys::FUEL), c.expected);
    }
}

// Readings are set by hand with game time stopped, so no physics step rewrites them; the
// burn is per frame.
TEST(BusFuel, BurnsFromTwoAndTriplesFromAHundredAndTen) {
    struct Case {
        float reading;
        bool paused;
        float burn; // fuel lost in one frame
        bool speeding;
    };
    constexpr float kBurn = 0.00005f, kExtra = 0.0001f;
    const Case cases[] = {
        {0, false, 0, false},
        {1.99f, false, 0, false},
        {2.0f, false, kBurn, false},
        {60, false, kBurn, false},
        {109.99f, false, kBurn, false},
        {110, false, kBurn + kExtra, true},
        {150, false, kBurn + kExtra, true},
        {2.0f, true, 0, false},
        {150, true, 0, true}, // paused: no fuel burns, but the warning still shows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reading " << c.reading << (c.paused ? " paused" : ""));
        BusFixture f(12, 0.5f);
        f.Frames(1);
        f.general->_fuelRunning = c.paused;
        f.rt.clock().setTimeScale(0);
        for (int frame = 0; frame < 3; ++frame) {
            const float before = BusScript::fuel;
            BusScript::speed = c.reading;
            f.Frames(1);
            float expected = before;
            if (!c.paused && c.reading >= 2) {
                expected -= kBurn;
            }
            if (!c.paused && c.reading >= 110) {
                expected -= kExtra;
            }
            EXPECT_EQ(BusScript::fuel, expected);
            EXPECT_NEAR(before - BusScript::fuel, c.burn, 1e-7f);
            EXPECT_EQ(f.store.GetFloat(keys::FUEL), BusScript::fuel) << "mirrored every frame";
        }
        EXPECT_EQ(f.speedPanel->isPlaying() && f.speedPanel->forward(), c.speeding);
    }
}

TEST(BusFuel, TheSpeedingPanelGoesThreeSecondsAfterTheWarning) {
    BusFixture f(12);
    f.Frames(1);
    f.rt.clock().setTimeScale(0);
    BusScript::speed = 120;
    f.Frames(1);
    ASSERT_TRUE(f.speedPanel->forward());
    ASSERT_TRUE(f.speedPanel->isPlaying());

    // Game time runs again with the bus standing: the reading drops to nothing.
    f.rt.clock().setTimeScale(1);
    f.Seconds(2.8f);
    EXPECT_LT(BusScript::speed, 2.0f);
    EXPECT_TRUE(f.speedPanel->forward()) << "still up before 3 s";
    f.Seconds(0.4f);
    EXPECT_FALSE(f.speedPanel->forward()) << "played backward 3 s on";
}

TEST(BusFuel, TheReadingIsThreeTimesTheBodysSpeedEveryStep) {
    BusFixture f(12);
    f.Seconds(2); // settled on its springs
    float standing = 0;
    for (int frame = 0; frame < 60; ++frame) {
        f.Frames(1);
        standing = std::max(standing, BusScript::speed);
    }
    EXPECT_LT(standing, 0.01f) << "a bus standing on its wheels reads nothing";
    f.body().setVelocity({0, 0, -10});          // rolling forward at 10 m/s
    f.rt.Frame(engine::FrameClock::kFixedStep); // one physics step
    EXPECT_NEAR(BusScript::speed, 30.0f, 0.05f);
    f.Seconds(1);
    EXPECT_NEAR(BusScript::speed, 3 * f.body().speed(), 0.05f) << "and every step after";

    // A paused game runs no physics step: the reading keeps its last value.
    const float last = BusScript::speed;
    f.rt.clock().setTimeScale(0);
    f.Frames(3);
    EXPECT_EQ(BusScript::speed, last);
}

TEST(BusStore, FuelAndHealthAreWrittenEveryFrame) {
    BusFixture f(20, 0.8f);
    f.Frames(1);
    for (float value : {0.61f, -0.02f, 1.3f}) {
        BusScript::fuel = value;
        BusScript::health = value - 0.1f;
        f.Frames(1);
        EXPECT_EQ(f.store.GetFloat(keys::FUEL), BusScript::fuel);
        EXPECT_EQ(f.store.GetFloat(keys::HEALTH), BusScript::health);
    }
}
