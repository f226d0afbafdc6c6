// The one-object cargo flow on the bus itself: parked in a bay only while standing in both of
// its marker volumes, the countdown held while parked for loading and running again once
// loaded, and the loading bay's markers going off with it do not keep holding it.
#include "StopFixture.h"
#include "stops/BusFourScript.h"

#include <gtest/gtest.h>

using brindor::BusFourScript;
using brindor::General;
using test::StopFixture;

namespace {

constexpr float kLoadingZ = -40;
constexpr float kDropOffZ = -140;

struct BusFour {
    BusFourScript* flow = nullptr;
    engine::GameObject* loadingBay = nullptr;
    engine::GameObject* dropOffBay = nullptr;
    engine::GameObject* parking = nullptr;
    StopFixture f;

    // `markers` picks which of the four marker volumes exist (Col1 ... Col4).
    explicit BusFour(std::array<bool, 4> markers = {true, true, true, true})
        : f(
              [this, markers](engine::Scene& s) {
                  loadingBay = &s.CreateObject("LoadingPlace");
                  dropOffBay = &s.CreateObject("UnLoadingPlace");
                  const float ends[2] = {-4, 4};
                  for (int i = 0; i < 4; ++i) {
                      if (!markers[std::size_t(i)]) {
                          continue;
                      }
                      const float z = (i < 2 ? kLoadingZ : kDropOffZ) + ends[i % 2];
                      test::Box(s, BusFourScript::kMarkers[i], BusFourScript::kMarkers[i],
                                {0, 1, z}, {4, 2, 4}, true)
                          .SetParent(i < 2 ? loadingBay : dropOffBay);
                  }
                  dropOffBay->SetActive(false);
                  parking = &s.CreateObject("ParkingSprite");
                  flow = &f.bus->AddComponent<BusFourScript>();
                  flow->LoadingPlace = loadingBay;
                  flow->UnLoadingPlace = dropOffBay;
                  flow->ParkingSprite = parking;
                  flow->BusLid = f.bus->FindChild("Lid");
              },
              1, 5) {}
};

} // namespace

TEST(BusFour, ParkedOnlyInBothMarkersAndTheCountdownHeldUntilLoaded) {
    struct Case {
        std::array<bool, 4> markers;
        bool parks;
    };
    for (const Case c :
         {Case{{true, false, true, true}, false}, Case{{true, true, true, true}, true}}) {
        SCOPED_TRACE(c.parks);
        BusFour b(c.markers);
        ASSERT_TRUE(b.f.DriveTo(kLoadingZ));
        b.f.Frames(1);
        EXPECT_EQ(b.flow->parkedLoading(), c.parks);
        EXPECT_EQ(b.f.general->gamePlay, c.parks) << "the countdown is held while parked";
        if (!c.parks) {
            continue;
        }
        ASSERT_TRUE(b.f.FramesUntil([&] { return b.flow->loadingDone(); }, 16));
        b.f.Frames(2);
        EXPECT_FALSE(b.f.general->gamePlay) << "and runs again once loaded";
        EXPECT_TRUE(b.f.ControlsShown());
        b.f.Seconds(6);
        EXPECT_FALSE(b.f.general->gamePlay) << "the bay's markers went off without leaving";
        EXPECT_TRUE(b.f.ControlsShown());
        EXPECT_TRUE(b.dropOffBay->activeSelf());

        ASSERT_TRUE(b.f.DriveTo(kDropOffZ));
        ASSERT_TRUE(b.f.FramesUntil([] { return General::_gameComplete; }, 6));
        EXPECT_TRUE(b.flow->parkedUnloading());
    }
}
