// Trigger volumes the bus answers: water, the spoken route prompts (each once, then gone) and
// the highway sections.
#include "BusFixture.h"

#include <gtest/gtest.h>

using brindor::BusScript;
using brindor::General;
using test::BusFixture;

// Both cases make the same drive down the road into a box that differs in nothing but its tag, so
// "Pond" shows that it is the tag, not the touch, that loses the mission.
TEST(BusTriggers, DrivingIntoWaterLosesTheMission) {
    struct Case {
        const char* tag;
        bool fails;
    };
    for (const Case c : {Case{"Water", true}, Case{"Pond", false}}) {
        SCOPED_TRACE(c.tag);
        engine::GameObject* pool = nullptr;
        // The scenery callback captures by reference and the fixture keeps a copy of it. The
        // captured locals are declared before the fixture, so they outlive it.
        BusFixture f(9, 1, [&](engine::Scene& s) {
            pool = &test::Box(s, "Pool", c.tag, {0, 0.5f, -40}, {16, 1, 16}, true);
        });
        f.controls.throttle = 1;
        // The box is centred on z -40 and 16 long, so it spans z -32 to -48. Stopping at -36 puts
        // the bus's origin 4 m past the near edge; the limit is 20 s, or 600 frames.
        f.FramesUntil([&] { return f.bus->position().z < -36; }, 20);
        f.Frames(2);
        // The flag is static and outlives a case. The fixture's constructor lowers it, so the loss
        // by water can't leak into the pond case.
        EXPECT_EQ(General::_gameOver, c.fails);
        EXPECT_EQ(f.failReason->text, c.fails ? "You fell Into Water!" : "");
        EXPECT_FALSE(pool->destroyPending() || pool->destroyed()) << "the water stays";
    }
}

TEST(BusTriggers, EachPromptVolumeSpeaksOnceAndIsRemoved) {
    struct Case {
        const char* tag;
        const char* text;
        // The HUD picture expected beside the speech. Stop also expects the spoken text in the
        // label; None expects both pictures hidden and the label empty.
        enum { None, Park, Stop } picture;
    };
    const Case cases[] = {
        {"LeftTurn", "Turn Left", Case::None},
        {"RightTurn", "Turn Right", Case::None},
        {"PPP", "Park Your Bus Perfectly In Parking Area.", Case::Park},
        {"PassengerPick", "Park Your Bus Perfectly In Parking Area and Pick Some Passengers.",
         Case::Stop},
        {"PassengerDrop", "Stop your Bus and Drop Passengers.", Case::Stop},
        {"PickPassenger", "Slow Down and Pick Passengers From Bus Stop", Case::None},
        {"DropPassenger", "Park Your bus at Bus Stop and Drop some Passengers", Case::None},
        {"CheckPoint", "Triggered", Case::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        engine::GameObject* volume = nullptr;
        BusFixture f(17, 1, [&](engine::Scene& s) {
            // Around the bus as it stands: every part of the bus is inside it.
            volume = &test::Box(s, "Prompt", c.tag, {0, 2, 0}, {8, 6, 20}, true);
        });
        f.Frames(1); // the volume is entered in this frame's physics step
        EXPECT_TRUE(f.spoken.empty()) << "a prompt waits one frame";
        // Removal may still be queued at this point, so either state passes. One frame later
        // nothing but full removal does.
        EXPECT_TRUE(volume->destroyPending() || volume->destroyed());
        f.Frames(1);
        // An assert rather than an expect, because the next line indexes the list and would read
        // past the end if nothing had been spoken.
        ASSERT_EQ(f.spoken.size(), 1u);
        EXPECT_EQ(f.spoken[0], c.text);
        EXPECT_TRUE(volume->destroyed()) << "removed from the scene";
        EXPECT_EQ(f.scene().FindWithTag(c.tag), nullptr);

        EXPECT_EQ(f.parkPicture->activeSelf(), c.picture == Case::Park);
        EXPECT_EQ(f.stopPicture->activeSelf(), c.picture == Case::Stop);
        EXPECT_EQ(f.stopLabel->text, c.picture == Case::Stop ? c.text : "");
        // Two waits straddle the 2 s limit: 1.8 s is 54 frames, with the picture still up, and 0.4
        // s adds 12, making 2.2 s, with it gone.
        f.Seconds(1.8f);
        EXPECT_EQ(f.parkPicture->activeSelf(), c.picture == Case::Park) << "up for 2 s";
        f.Seconds(0.4f);
        EXPECT_FALSE(f.parkPicture->activeSelf());
        EXPECT_FALSE(f.stopPicture->activeSelf());
        EXPECT_EQ(f.stopLabel->text, "");

        // Driving on through where the volume was says nothing more.
        f.controls.throttle = 1;
        f.Seconds(2);
        EXPECT_EQ(f.spoken.size(), 1u);
    }
}

TEST(BusTriggers, HighwaySectionsSwitchOneSecondInAndAtTheirVolumes) {
    engine::GameObject *h1 = nullptr, *h2 = nullptr, *toTwo = nullptr, *toOne = nullptr;
    BusFixture f(2, 1, [&](engine::Scene& s) {
        // The sections are bare objects known by their tags H1 and H2; the object names play no
        // part in the expectations.
        h1 = &s.CreateObject("Port Side");
        h1->setTag("H1");
        h2 = &s.CreateObject("Airport Side");
        h2->setTag("H2");
        toTwo = &test::Box(s, "To Airport", "HighwayTwo", {0, 2, -60}, {20, 6, 4}, true);
        toOne = &test::Box(s, "To Port", "HighwayOne", {0, 2, -140}, {20, 6, 4}, true);
    });
    // Checked before any frame has run, so the controller must have found both sections by the
    // time the scene is open.
    EXPECT_EQ(f.script->HighwayOnePortSide, h1);
    EXPECT_EQ(f.script->HighwayTwoAirportSide, h2);
    f.Seconds(0.9f);
    EXPECT_TRUE(h1->activeSelf());
    EXPECT_TRUE(h2->activeSelf()) << "both as placed at first";
    f.Seconds(0.2f);
    EXPECT_TRUE(h1->activeSelf());
    EXPECT_FALSE(h2->activeSelf()) << "the airport side goes one second in";

    f.controls.throttle = 0.6f;
    // This volume spans z -58 to -62, so -75 is 13 m beyond its far edge. The assert stops the
    // test if the bus has not got there within 30 s, since the checks below mean nothing before
    // the crossing.
    ASSERT_TRUE(f.FramesUntil([&] { return f.bus->position().z < -75; }, 30));
    EXPECT_FALSE(h1->activeSelf());
    EXPECT_TRUE(h2->activeSelf());
    ASSERT_TRUE(f.FramesUntil([&] { return f.bus->position().z < -155; }, 30));
    // The second volume, z -138 to -142, swaps the pair back: port side on, airport side off.
    EXPECT_TRUE(h1->activeSelf());
    EXPECT_FALSE(h2->activeSelf());
    EXPECT_FALSE(toOne->destroyed() || toTwo->destroyed()) << "highway volumes stay";
}

// A section that is missing is looked up again every frame: one that appears later is the one
// the next volume switches.
TEST(BusTriggers, AMissingSectionIsFoundWhenItAppears) {
    BusFixture f(2, 1, [&](engine::Scene& s) {
        test::Box(s, "To Airport", "HighwayTwo", {0, 2, -40}, {20, 6, 4}, true);
    });
    // Long enough to pass the one-second switch while neither section exists.
    f.Seconds(1.5f); // switching a missing section off does nothing
    EXPECT_EQ(f.script->HighwayOnePortSide, nullptr);
    engine::GameObject& late = f.scene().CreateObject("Port Side");
    late.setTag("H1");
    f.Frames(1);
    EXPECT_EQ(f.script->HighwayOnePortSide, &late);

    f.controls.throttle = 0.6f;
    ASSERT_TRUE(f.FramesUntil([&] { return f.bus->position().z < -55; }, 30));
    // The airport volume hides the port side even though there is still no airport section to show
    // in its place.
    EXPECT_FALSE(late.activeSelf());
}
