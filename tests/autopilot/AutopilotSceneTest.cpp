// The autopilot in the real gameplay scene (mission 1's stand-in course in the world), fed to
// the input facility as the game loop feeds it: it presses only buttons that are shown and can
// be pressed, the briefing before the ignition, and when the mission ends under it mid-drive it
// lets go of everything, stands on the brakes and reports itself finished.
#include "autopilot/Autopilot.h"
#include "content/DataFiles.h"
#include "content/GameData.h"
#include "content/GameplayScene.h"
#include "mission/General.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/speech/SpeechService.h"
#include "platform/store/Progress.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/vehicle/BusVehicle.h"
#include "state/Keys.h"

#include <gtest/gtest.h>

namespace {

struct GameplayRun {
    engine::ProgressStore store; // memory only
    engine::SpeechService speech{Quiet()};
    engine::Runtime rt;
    engine::PhysicsWorld world{rt};
    engine::InputSystem input{rt};
    std::unique_ptr<brindor::autopilot::Autopilot> driver;
    engine::InputFrame last;

    static engine::SpeechSettings Quiet() {
        engine::SpeechSettings s;
        s.synthesise = false;
        return s;
    }
    explicit GameplayRun(int level) {
        engine::SetProgress(&store);
        store.SetInt(brindor::keys::Level, level);
        store.SetFloat(brindor::keys::FUEL, 1);
        store.SetFloat(brindor::keys::HEALTH, 1);
        store.SetInt(brindor::keys::CASH, 1000);
        auto data = brindor::content::LoadGameData(brindor::content::DataDir());
        brindor::content::InstallGameData(std::move(data.value));
        engine::SetSpeech(&speech);
        rt.AddService(world);
        rt.AddService(speech);
        rt.scenes().Register(2, "GamePlay", brindor::content::BuildGameplayScene);
        rt.scenes().OpenNow(2);
        driver = std::make_unique<brindor::autopilot::Autopilot>(rt);
    }
    ~GameplayRun() {
        driver.reset();
        rt.RemoveService(speech);
        rt.RemoveService(world);
        engine::SetSpeech(nullptr);
        engine::SetProgress(nullptr);
    }
    brindor::General& general() { return *brindor::General::Instance(); }
    // One frame as the game loop runs it; every press asked for must be of a button that is up.
    void Frame() {
        last = driver->NextFrame();
        for (const engine::UiPress& press : last.presses) {
            engine::Button* b = engine::FindButtonHandler(rt.scene(), press.handler);
            ASSERT_NE(b, nullptr) << press.handler;
            EXPECT_TRUE(b->clickable()) << press.handler;
            EXPECT_EQ(engine::InheritedAlpha(b->gameObject()), 1.0f) << press.handler;
        }
        input.ReplayFrame(last);
        rt.Frame(1.0 / 30);
    }
    template <class Until> int RunUntil(Until until, int most) {
        for (int i = 0; i < most; ++i) {
            Frame();
            if (until()) {
                return i + 1;
            }
        }
        return -1;
    }
};

} // namespace

TEST(AutopilotScene, ReadsTheBriefingAwayStartsTheEngineAndLetsGoWhenTheMissionEndsMidDrive) {
    GameplayRun run(1);
    std::vector<std::string> pressed;
    ASSERT_GT(run.RunUntil(
                  [&] {
                      for (const auto& p : run.last.presses) {
                          pressed.push_back(p.handler);
                      }
                      return run.general()._ignitionOn;
                  },
                  300),
              0);
    EXPECT_EQ(pressed, (std::vector<std::string>{"ContinueButton", "IgnitionOnButton"}));

    // Moving off towards the stand, the countdown runs out under it.
    auto* bus = run.general().activePlayerBus->GetComponent<engine::BusVehicle>();
    ASSERT_GT(run.RunUntil([&] { return bus->speed() > 3; }, 300), 0);
    EXPECT_GT(run.last.driving.throttle, 0);
    run.general().gamePlayTimer = 0.05f;
    ASSERT_GT(run.RunUntil(
                  [&] { return run.general().endScreen != brindor::General::EndScreen::None; }, 30),
              0);
    run.Frame();
    EXPECT_EQ(run.last.driving.throttle, 0);
    EXPECT_EQ(run.last.driving.brake, 1);
    EXPECT_FALSE(run.last.driving.reverseGear);
    EXPECT_TRUE(run.last.presses.empty()) << "nothing pressed on the end screen";
    EXPECT_EQ(run.driver->state(), "ended");
    const int frames = run.RunUntil([&] { return run.driver->finished(); },
                                    brindor::autopilot::Autopilot::kEndFrames + 5);
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(run.driver->gaveUpReason().empty());
}
