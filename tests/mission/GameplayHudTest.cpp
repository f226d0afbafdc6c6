// The mission HUD as built: every reference the mission manager uses is there, every button
// carries its handler's name, and what is on screen at one time never overlaps, whatever the
// shape of the screen.
#include "MissionScene.h"
#include "platform/input/HitTest.h"
#include "platform/input/SteeringWheel.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectLayout.h"

#include <gtest/gtest.h>

using brindor::General;
using test::MissionScene;

namespace {

// One thing on screen, with its rectangle as it was when collected. The object is only pointed to
// and belongs to the scene, so an Item must not outlive the MissionScene it came from, and its
// rectangle goes stale once the layout moves.
struct Item {
    std::string name;
    engine::ScreenRect rect;
    engine::GameObject* object;
};

// Walks up the parent chain beginning with the object itself, so an object counts as below itself.
// A null object is below nothing.
bool Below(const engine::GameObject* o, const engine::GameObject* ancestor) {
    for (; o; o = o->parent()) {
        if (o == ancestor) {
            return true;
        }
    }
    return false;
}

// Intersects the two rectangles and asks whether anything with an area is left. The comparison is
// strict, so neighbours may share an edge: spans 0 to 10 and 10 to 20 give lo = hi = 10, which is
// no overlap.
bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    const glm::vec2 lo = glm::max(a.min, b.min);
    const glm::vec2 hi = glm::min(a.max(), b.max());
    return hi.x > lo.x && hi.y > lo.y;
}

// Borders may touch: a control that ends exactly at the screen's edge is still inside.
bool Inside(const engine::ScreenRect& inner, const engine::ScreenRect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y &&
           inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
}

// What a player sees and can press now under `under`: every pressable control (buttons,
// hold buttons, the wheel) and the readouts and prompts that are up.
std::vector<Item> OnScreen(MissionScene& t, const std::vector<engine::GameObject*>& readouts) {
    std::vector<Item> items;
    for (engine::RectLayout* layout : engine::DrawOrder(t.scene())) {
        engine::GameObject& o = layout->gameObject();
        // A button counts only while it can be clicked, whereas a steering wheel counts by being
        // there. Both still have to pass the alpha and size test below.
        const bool control =
            (o.GetComponent<engine::Button>() && o.GetComponent<engine::Button>()->clickable()) ||
            o.GetComponent<engine::SteeringWheel>();
        // Readouts are matched by address, not by name. An object that is both a control and a
        // readout is still added once, so it can't be reported as overlapping itself.
        const bool readout = std::find(readouts.begin(), readouts.end(), &o) != readouts.end();
        // Inherited alpha leaves out whatever sits in a panel that is faded out, though the object
        // itself may be active and its button clickable. A rectangle without width is left out
        // too.
        if ((control || readout) && engine::InheritedAlpha(o) > 0 &&
            layout->screenRect().size.x > 0) {
            items.push_back({o.name(), layout->screenRect(), &o});
        }
    }
    return items;
}

// Checks every item against the screen and each pair once, as j starts after i: 15 items make 105
// pairs. The checks are EXPECTs, so one run lists all the collisions of a layout and not just the
// first. An empty list passes, so callers check separately that something was collected.
void ExpectApart(const std::vector<Item>& items, const engine::ScreenRect& screen) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(Inside(items[i].rect, screen)) << items[i].name << " leaves the screen";
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            EXPECT_FALSE(Overlap(items[i].rect, items[j].rect))
                << items[i].name << " overlaps " << items[j].name;
        }
    }
}

// Screen shapes: 16:9, 16:10 and 4:3, each as a narrower and as a taller screen.
const glm::vec2 kShapes[] = {{1280, 720}, {1152, 720}, {1280, 800}, {960, 720}, {1280, 960}};

} // namespace

TEST(GameplayHud, EveryReferenceOfTheMissionManagerIsFilled) {
    MissionScene t;
    const General& g = t.g();
    // Pointers of unlike types all convert to const void*, which lets one table hold them with the
    // name to print on failure. The table is kept by hand: a reference added to General is checked
    // only once it has a row here.
    const std::pair<const char*, const void*> refs[] = {
        {"cfCanvas", g.cfCanvas},
        {"miniMapCanvas", g.miniMapCanvas},
        {"touchGuiCamera", g.touchGuiCamera},
        {"ObjectiveContainer", g.ObjectiveContainer},
        {"mainContainer", g.mainContainer},
        {"mainPanel", g.mainPanel},
        {"vehicleSpeed", g.vehicleSpeed},
        {"gamePlayTimerText", g.gamePlayTimerText},
        {"fuelBar", g.fuelBar},
        {"fuelBarBlink", g.fuelBarBlink},
        {"healthBar", g.healthBar},
        {"healthBarBlink", g.healthBarBlink},
        {"FuelWarning", g.FuelWarning},
        {"DamageWarning", g.DamageWarning},
        {"TimeWarning", g.TimeWarning},
        {"SpeedPanel", g.SpeedPanel},
        {"AlertOrCautionPanel", g.AlertOrCautionPanel},
        {"AlertOrCautionLabel", g.AlertOrCautionLabel},
        {"parkYourBusSprite", g.parkYourBusSprite},
        {"PickAndDropPassengerSprite", g.PickAndDropPassengerSprite},
        {"PickAndDropPassengerLabel", g.PickAndDropPassengerLabel},
        {"fadeSprite", g.fadeSprite},
        {"ObjectiveText", g.ObjectiveText},
        {"pausePanel", g.pausePanel},
        {"completePanel", g.completePanel},
        {"overPanel", g.overPanel},
        {"earningsOnCompleteLabel", g.earningsOnCompleteLabel},
        {"fuelOnComplete", g.fuelOnComplete},
        {"damageOnComplete", g.damageOnComplete},
        {"timeOnComplete", g.timeOnComplete},
        {"fuelOnOver", g.fuelOnOver},
        {"damageOnOver", g.damageOnOver},
        {"timeOnOver", g.timeOnOver},
        {"TimeLeftOnCompleteText", g.TimeLeftOnCompleteText},
        {"TimeLeftOnFailText", g.TimeLeftOnFailText},
        {"failReasonText", g.failReasonText},
        {"videoButtonOnComplete", g.videoButtonOnComplete},
        {"TextAfterVideo", g.TextAfterVideo},
        {"completeSound", g.completeSound.get()},
        {"failSound", g.failSound.get()},
        {"GameCompleteAudio", g.GameCompleteAudio},
        {"GameFailAudio", g.GameFailAudio},
        {"AlarmSound1", g.AlarmSound1},
        {"AlarmSound2", g.AlarmSound2},
        {"AlarmSound3", g.AlarmSound3},
        {"Music", g.Music},
        {"ignitionOn", g.ignitionOn},
        {"ignitionOf", g.ignitionOf},
        {"EngineStart", g.EngineStart},
        {"EngineStop", g.EngineStop},
        {"HeadlightOn", g.HeadlightOn},
        {"HeadlightOf", g.HeadlightOf},
        {"RightIndicatorOn", g.RightIndicatorOn},
        {"RightIndicatorOf", g.RightIndicatorOf},
        {"LeftIndicatorOn", g.LeftIndicatorOn},
        {"LeftIndicatorOf", g.LeftIndicatorOf},
        {"leftButton", g.leftButton},
        {"rightButton", g.rightButton},
        {"brakeButton", g.brakeButton},
        {"leftButtonPosition", g.leftButtonPosition},
        {"brakeButtonPosition", g.brakeButtonPosition},
        {"ButtonControl", g.ButtonControl},
        {"steeringControl", g.steeringControl},
        {"SimpleSpriteButtonControl", g.SimpleSpriteButtonControl},
        {"PressedSpriteButtonControl", g.PressedSpriteButtonControl},
        {"SimpleSpriteTiltControl", g.SimpleSpriteTiltControl},
        {"PressedSpriteTiltControl", g.PressedSpriteTiltControl},
        {"SimpleSpriteSteeringControl", g.SimpleSpriteSteeringControl},
        {"PressedSpriteSteeringControl", g.PressedSpriteSteeringControl},
        {"BusRepairOrFillPanel", g.BusRepairOrFillPanel},
        {"DamageContainer", g.DamageContainer},
        {"FuelContainer", g.FuelContainer},
        {"FillFuelWithCashButton", g.FillFuelWithCashButton},
        {"DamageRepairContainer", g.DamageRepairContainer},
        {"CongratulationsContainer", g.CongratulationsContainer},
        {"RewardedAdFailContainer", g.RewardedAdFailContainer},
        {"BusRepairBar", g.BusRepairBar},
    };
    for (const auto& [name, ref] : refs) {
        EXPECT_TRUE(ref) << name;
    }
    // Score is a container and not a single pointer, so it is checked by its length: one entry for
    // each mission.
    EXPECT_EQ(g.Score.size(), std::size_t(brindor::kMissionCount));
}

TEST(GameplayHud, EveryButtonCarriesTheNameOfTheHandlerItCalls) {
    MissionScene t;
    const char* const handlers[] = {
        "ContinueButton",
        "IgnitionOnButton",
        "IgnitionOfButton",
        "EngineStopButton",
        "HornOn",
        "RightIndicatorOnOfButton",
        "LeftIndicatorOnOfButton",
        "HeadlightOnButton",
        "HeadlightOfButton",
        "CameraSwitchButton",
        "ButtonsControl",
        "TiltControl",
        "SteerControl",
        "PauseButton",
        "ResumeButton",
        "NextButton",
        "RestartButton",
        "MainMenuButton",
        "FuelBarButton",
        "FillFuelButton",
        "CloseFuelRefillPanel",
        "RepairBusButton",
        "CloseDamageRepairPanel",
        "CloseCongratulationsRepairButton",
    };
    const auto buttons = t.scene().FindObjectsOfType<engine::Button>(true);
    for (const char* handler : handlers) {
        const bool found = std::any_of(buttons.begin(), buttons.end(),
                                       [&](auto* b) { return b->HasListener(handler); });
        EXPECT_TRUE(found) << handler;
    }
    // The cast gives null both when no button has the handler and when it is a plain button, so
    // the ASSERT has to come before the release listener is read.
    auto* horn = dynamic_cast<engine::HoldButton*>(engine::FindButtonHandler(t.scene(), "HornOn"));
    ASSERT_TRUE(horn) << "the horn is held, not clicked";
    EXPECT_TRUE(horn->HasReleaseListener("HornOf"));

    // The finish button, when a route offers it, completes the mission.
    t.StartDriving();
    t.g().EngineStop->SetActive(true);
    ASSERT_TRUE(t.Press("EngineStopButton"));
    EXPECT_TRUE(General::_gameComplete);
}

TEST(GameplayHud, LabelsAreLargeEnoughToRead) {
    MissionScene t;
    for (engine::Label* label : t.scene().FindObjectsOfType<engine::Label>(true)) {
        // Exactly 18 passes. Each label that is too small is reported under its object's name.
        EXPECT_GE(label->fontSize, 18) << label->gameObject().name();
    }
}

TEST(GameplayHud, NothingOnScreenOverlapsInAnySteeringModeOrScreenShape) {
    // Three modes on five shapes make 15 layouts, each in a scene of its own so that no prompt or
    // tween carries over.
    for (int mode : {1, 2, 3}) {
        for (glm::vec2 shape : kShapes) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " on " + std::to_string(int(shape.x)) +
                         "x" + std::to_string(int(shape.y)));
            test::Setup s;
            // The mode has to be in the setup before the scene is constructed from it.
            s.control = mode;
            MissionScene t(s);
            // Resizing the root stands in for a real screen of that shape. It comes before the
            // frames run below, and the rectangles are read only after them.
            t.ui().root->GetComponent<engine::RectLayout>()->size = shape;
            t.StartDriving();
            // Every prompt a route can put up at once.
            General& g = t.g();
            g.SpeedPanel->PlayForward();
            g.AlertOrCautionPanel->PlayForward();
            g.parkYourBusSprite->SetActive(true);
            g.PickAndDropPassengerSprite->SetActive(true);
            g.EngineStop->SetActive(true);
            // Gives the panels time to play in. Read at once, a panel still at zero alpha would be
            // skipped by OnScreen and its overlaps missed.
            t.Seconds(0.5);
            const auto root = t.ui().root->GetComponent<engine::RectLayout>()->screenRect();
            // Gives the object the component itself sits on, so the minimap is measured by its own
            // rectangle. The speed, timer, fuel and health entries go one level up instead, to
            // take in the whole gauge and not just its text or bar.
            auto parent = [](engine::Component* c) { return &c->gameObject(); };
            const std::vector<engine::GameObject*> readouts{
                g.vehicleSpeed->gameObject().parent(),
                g.gamePlayTimerText->gameObject().parent(),
                g.fuelBar->gameObject().parent(),
                g.healthBar->gameObject().parent(),
                parent(g.miniMapCanvas),
                &g.SpeedPanel->gameObject(),
                &g.AlertOrCautionPanel->gameObject(),
                g.parkYourBusSprite,
                g.PickAndDropPassengerSprite};
            const auto items = OnScreen(t, readouts);
            // Keeps the overlap check from passing merely because little was collected.
            EXPECT_GE(items.size(), 15u) << "the HUD is up";
            ExpectApart(items, root);
        }
    }
}

// Opens each of the seven screens on a 1280x720 and a 960x720 layout, then hit-tests the centre of
// every visible control. A control below the opened panel must be the one that is hit, and any
// other must not be.
TEST(GameplayHud, AModalScreenTakesEveryPointerAndKeepsItsButtonsApart) {
    struct Screen {
        const char* name;
        std::function<engine::Tween*(General&)> open; // shows the screen, returns its panel
    };
    const Screen screens[] = {
        {"briefing", [](General& g) { return g.ObjectiveContainer; }},
        {"pause",
         [](General& g) {
             // Pause goes through its real handler. The screens after it are shown by playing
             // their panels directly, so no mission has to be won, lost or run out of fuel first.
             g.PauseButton();
             return g.pausePanel;
         }},
        {"complete",
         [](General& g) {
             g.completePanel->PlayForward();
             return g.completePanel;
         }},
        {"fail",
         [](General& g) {
             g.overPanel->PlayForward();
             return g.overPanel;
         }},
        {"refuel",
         [](General& g) {
             // The container sits on a shared panel, so both are played. Only the container is
             // returned: a control elsewhere on the shared panel would count as behind the screen.
             g.BusRepairOrFillPanel->PlayForward();
             g.FuelContainer->PlayForward();
             return g.FuelContainer;
         }},
        {"damage",
         [](General& g) {
             g.BusRepairOrFillPanel->PlayForward();
             g.DamageContainer->PlayForward();
             return g.DamageContainer;
         }},
        {"repaired",
         [](General& g) {
             g.BusRepairOrFillPanel->PlayForward();
             g.CongratulationsContainer->PlayForward();
             return g.CongratulationsContainer;
         }},
    };
    for (const Screen& screen : screens) {
        // Both shapes are 720 high, so the width alone tells them apart in the trace.
        for (glm::vec2 shape : {kShapes[0], kShapes[3]}) {
            SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(int(shape.x)));
            MissionScene t;
            t.ui().root->GetComponent<engine::RectLayout>()->size = shape;
            t.Frames(1);
            const bool briefing = std::string(screen.name) == "briefing";
            // The briefing's own entry opens nothing, as that screen is up from the start. For the
            // others it has to be dismissed first, with time to close before the ignition is
            // pressed.
            if (!briefing) {
                ASSERT_TRUE(t.Press("ContinueButton"));
                t.Seconds(0.5);
                ASSERT_TRUE(t.Press("IgnitionOnButton"));
            }
            // This call is also what opens the screen, so it must come after the mission has
            // started and before the wait.
            const engine::GameObject* panel = &screen.open(t.g())->gameObject();
            t.Seconds(0.5);
            const auto root = t.ui().root->GetComponent<engine::RectLayout>()->screenRect();
            std::vector<Item> own;
            // With no readouts passed, only controls are collected; a readout has no press to
            // test.
            for (const Item& item : OnScreen(t, {})) {
                const engine::UiHit hit = engine::HitTest(t.scene(), item.rect.centre());
                // Finding some button at the point is not enough: it must be this item's own,
                // since another button lying on top would take the press.
                const bool reachable = hit.button && &hit.button->gameObject() == item.object;
                if (Below(item.object, panel)) {
                    own.push_back(item);
                    EXPECT_TRUE(reachable) << item.name << " is covered";
                } else {
                    EXPECT_FALSE(reachable) << item.name << " can be pressed behind the screen";
                }
            }
            // Without this, a panel that never appeared would pass, having no buttons to check.
            EXPECT_FALSE(own.empty());
            // Only the panel's own controls are compared, as those behind it may well lie under
            // its buttons.
            ExpectApart(own, root);
        }
    }
}

TEST(GameplayHud, TheSpeedometerGivesItsUnitAndTheGear) {
    MissionScene t;
    // Finds a label by its own name and its parent's, Speedometer or Gear, and takes the first
    // match. The parent is tested for null before its name is read, so a label at the top level is
    // passed over. The fallback text equals none of the expected values, so a missing label fails
    // with a readable message.
    auto label = [&](const char* name) -> std::string {
        for (engine::Label* l : t.scene().FindObjectsOfType<engine::Label>()) {
            if (l->gameObject().name() == name && l->gameObject().parent() &&
                (l->gameObject().parent()->name() == "Speedometer" ||
                 l->gameObject().parent()->name() == "Gear")) {
                return l->text;
            }
        }
        return "(none)";
    };
    // Read before this test runs a frame, so the unit has to be there as built. The gear letter is
    // read after a frame each time.
    EXPECT_EQ(label("Unit"), "km/h");
    t.Frames(1);
    EXPECT_EQ(label("Letter"), "N") << "engine off";
    t.StartDriving();
    t.Frames(1);
    EXPECT_EQ(label("Letter"), "D");
    t.input.setReverseGear(true);
    // The letter is read a frame after the input changes, which gives the HUD an update in which
    // to pick it up.
    t.Frames(1);
    EXPECT_EQ(label("Letter"), "R");
    t.input.setReverseGear(false);
}
