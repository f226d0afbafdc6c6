// The stricter pick-up that needs both axle markers and the old stop marker no mission places,
// with the real bus in real physics; and what counts as standing still at stops and bays.
#include "StopFixture.h"
#include "stops/DestinationPointScript.h"
#include "stops/LevelFourLoadingScript.h"
#include "stops/PointScript.h"
#include "stops/ThreePickUpPointScript.h"

#include <gtest/gtest.h>

using brindor::PickUpPointScript;
using test::StopFixture;

// The arrival flag is a static of PickUpPointScript, so the true left by the first case must not
// carry over into the second, which expects false.
TEST(ThreePickUp, ArrivesOnlyOnceBothAxleMarkersWereSeenAtRest) {
    // A volume round the whole bus, and one over its front half only (the rear axle's marker
    // stays outside it).
    struct Case {
        // The bus faces negative z, so a centre of -5 shifts the volume toward its front.
        float centreZ, length;
        bool arrives;
    };
    for (const Case c : {Case{0, 16, true}, Case{-5, 5, false}}) {
        SCOPED_TRACE(c.arrives);
        // Filled in while the fixture builds its scene, so it is usable only once f exists.
        brindor::ThreePickUpPointScript* stop = nullptr;
        StopFixture f([&](engine::Scene& s) {
            stop = &test::Box(s, "PickUp", "Untagged", {0, 2, c.centreZ}, {5, 4, c.length}, true)
                        .AddComponent<brindor::ThreePickUpPointScript>();
        });
        f.Seconds(1);
        EXPECT_EQ(PickUpPointScript::ArrivedAtPickup, c.arrives);
        EXPECT_EQ(f.ControlsShown(), !c.arrives);
        EXPECT_EQ(f.MinimapShown(), !c.arrives);
        // A true gamePlay means the countdown is held. This stop takes the controls and minimap
        // away on arrival but, unlike the plain pick-up, leaves that flag false.
        EXPECT_FALSE(f.general->gamePlay) << "the countdown is left alone";
        EXPECT_TRUE(stop->col1Seen()) << "the front axle is inside either way";
        EXPECT_EQ(stop->col2Seen(), c.arrives);
    }
}

// The marker raises Arrived for a moving bus, where the pick-up and destination wait for it to
// stand still. Hiding the controls is one-way: leaving clears Arrived and nothing more.
TEST(PointMarker, ShowsOneFigureAndTakesTheControlsFromABusDrivingThrough) {
    brindor::PointScript* point = nullptr;
    std::vector<engine::GameObject*> figures;
    StopFixture f([&](engine::Scene& s) {
        auto& marker = test::Box(s, "Point", "Untagged", {0, 2, -40}, {5, 4, 16}, true);
        for (int i = 0; i < 4; ++i) {
            figures.push_back(&s.CreateObject("Figure " + std::to_string(i), &marker));
        }
        point = &marker.AddComponent<brindor::PointScript>();
        point->pickUpPoint = true;
        point->passengers = figures;
        point->seed = 7;
    });
    // No frame is requested before this count, so the choice of figure has already been made by
    // the time the fixture is constructed.
    int shown = 0;
    for (engine::GameObject* figure : figures) {
        shown += figure->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1) << "one figure, chosen at random";
    EXPECT_TRUE(point->done);

    // The throttle is set once and never released, so the same push carries the bus in and, with
    // the controls hidden, out again.
    f.controls.throttle = 0.6f;
    ASSERT_TRUE(f.FramesUntil([&] { return point->Arrived; }, 20));
    EXPECT_EQ(point->playerBus, f.bus);
    EXPECT_FALSE(f.ControlsShown());
    ASSERT_TRUE(f.FramesUntil([&] { return !point->Arrived; }, 10)) << "cleared on leaving";
    EXPECT_FALSE(f.ControlsShown()) << "nothing gives them back";
}

TEST(StandingStill, StopsCountAtMostHalfAUnitAndCargoBaysLessThanHalf) {
    enum class Place { PickUp, Destination, Loading };
    struct Case {
        Place place;
        float speed;
        bool standing;
    };
    // Each pair sits right at the limit: a speed of 0.5 still counts at a pick-up or destination
    // (at most 0.5) but not in a cargo bay (below 0.5). 0.5 is exact in binary, so the equality
    // rows do not hang on rounding.
    const Case cases[] = {
        {Place::PickUp, 0.5f, true},      {Place::PickUp, 0.51f, false},
        {Place::Destination, 0.5f, true}, {Place::Destination, 0.51f, false},
        {Place::Loading, 0.49f, true},    {Place::Loading, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.place) << " at " << c.speed);
        brindor::DestinationPointScript* destination = nullptr;
        brindor::LevelFourLoadingScript* loading = nullptr;
        StopFixture f(
            [&](engine::Scene& s) {
                auto& volume = test::Box(s, "Volume", "Untagged", {0, 2, 0}, {5, 4, 16}, true);
                if (c.place == Place::PickUp) {
                    volume.AddComponent<PickUpPointScript>();
                } else if (c.place == Place::Destination) {
                    destination = &volume.AddComponent<brindor::DestinationPointScript>();
                } else {
                    loading = &volume.AddComponent<brindor::LevelFourLoadingScript>();
                }
            },
            1, 0, false);
        // Writing the reading directly gives the exact limit value, which a driven bus could not
        // be relied on to hit.
        brindor::BusReadings::speed = c.speed;
        f.Frames(3);
        // Only the script for this case's place was added, so the other pointers are still null;
        // the chain dereferences just the one that was set. The pick-up needs no pointer because
        // its flag is static.
        const bool standing = c.place == Place::PickUp        ? PickUpPointScript::ArrivedAtPickup
                              : c.place == Place::Destination ? destination->ArrivedAtDestination
                                                              : loading->parkedLoading();
        EXPECT_EQ(standing, c.standing);
        if (c.place != Place::Loading) {
            EXPECT_EQ(f.general->gamePlay, c.standing) << "held only when standing";
        }
    }
}
