// Every modal panel of a mission focuses its default button as it opens, so that one press of
// Enter chooses it; and the refuel and repair panels show the player's coins and, when those
// fall short, why the paid choice is missing and what to do instead.
#include "MissionScene.h"
#include "platform/input/InputEvents.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using brindor::General;
using test::MissionScene;

namespace {

// Names the focused button by its first registered listener, so the tests compare handler names,
// not button objects. No focus and a button without listeners give two different strings, and a
// failed comparison then prints which of them it was.
std::string FocusedHandler(MissionScene& t) {
    engine::Button* b = t.input.focusedButton();
    if (!b) {
        return "(nothing)";
    }
    const auto names = b->listenerNames();
    return names.empty() ? "(unnamed)" : names.front();
}

// Gives the press and the release a frame each, so a full tap takes two frames and no key is left
// held for the checks that follow.
void TapEnter(MissionScene& t) {
    t.input.HandleEvent(engine::KeyEvent{engine::Key::Enter, true});
    t.Frames(1);
    t.input.HandleEvent(engine::KeyEvent{engine::Key::Enter, false});
    t.Frames(1);
}

// Several labels may share a name, so the name alone does not decide: a label counts only if its
// inherited alpha is above 0, which passes over those on hidden panels. Null means that no label
// of that name is showing.
engine::Label* ShownLabel(engine::Scene& scene, const char* name) {
    for (engine::Label* l : scene.FindObjectsOfType<engine::Label>()) {
        if (l->gameObject().name() == name && engine::InheritedAlpha(l->gameObject()) > 0) {
            return l;
        }
    }
    return nullptr;
}

} // namespace

TEST(PanelFocus, EachPanelFocusesItsDefaultButtonAndOneEnterPressesIt) {
    struct Case {
        const char* panel;
        int cash;
        // Runs once the bus is driving; the briefing row never calls it, as its panel is up from
        // the start.
        std::function<void(MissionScene&)> open;
        const char* focused;
        // Tells whether the button's effect has happened. It must be false before Enter and true
        // after it, so an effect that came by itself fails the case.
        std::function<bool(MissionScene&)> pressed;
    };
    // The two refuel rows differ only in coins: 1000 are all spent by the press, leaving 0, while
    // with 400 the focus falls on the closing button instead.
    const Case cases[] = {
        {"briefing", 1000, [](MissionScene&) {}, "ContinueButton",
         [](MissionScene& t) { return MissionScene::Alpha(t.g().ObjectiveContainer) < 1; }},
        {"pause", 1000, [](MissionScene& t) { t.g().PauseButton(); }, "ResumeButton",
         [](MissionScene& t) { return t.rt.clock().timeScale() == 1.0f; }},
        {"refuel", 1000, [](MissionScene& t) { t.g().FuelBarButton(); }, "FillFuelButton",
         [](MissionScene& t) { return t.store.GetInt(test::keys::CASH) == 0; }},
        {"refuel, too few coins", 400, [](MissionScene& t) { t.g().FuelBarButton(); },
         "CloseFuelRefillPanel",
         [](MissionScene& t) { return MissionScene::Alpha(t.g().FuelContainer) < 1; }},
        {"wrecked", 1000, [](MissionScene& t) { t.SetHealth(0); }, "RepairBusButton",
         [](MissionScene& t) { return t.store.GetInt(test::keys::CASH) == 0; }},
        {"complete", 1000, [](MissionScene&) { General::_gameComplete = true; }, "NextButton",
         [](MissionScene&) { return brindor::LevelsManager::LevelToLoad == 2; }},
        {"failed", 1000, [](MissionScene&) { General::_gameOver = true; }, "RestartButton",
         [](MissionScene&) { return brindor::LevelsManager::LevelToLoad == 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        test::Setup s;
        s.cash = c.cash;
        // LevelToLoad outlives a scene: the "complete" row leaves it at 2, and the "failed" row
        // passes only if it is no longer 2 before Enter.
        MissionScene t(s);
        // The briefing has to be still fully shown when its case is checked, so that case skips
        // the start of driving.
        if (std::string(c.panel) != "briefing") {
            t.StartDriving();
            t.Frames(10);
            c.open(t);
        }
        t.Seconds(4); // the end screens come up after their moment
        EXPECT_EQ(FocusedHandler(t), c.focused);
        EXPECT_FALSE(c.pressed(t));
        TapEnter(t);
        EXPECT_TRUE(c.pressed(t)) << "one press of Enter";
    }
}

TEST(PanelFocus, NoFocusIsLeftOnAPanelThatHasGone) {
    MissionScene t;
    t.StartDriving();
    t.Seconds(3);
    EXPECT_EQ(FocusedHandler(t), "(nothing)");
}

TEST(PanelFocus, TheServicePanelsShowTheCoinsAndWhyAPaidChoiceIsMissing) {
    struct Case {
        const char* name;
        int cash;
        float fuel;
        bool repair;
        const char* reasonHas; // null: no reason shown
    };
    // The price named in the reason is 1000, so 1500 covers it and 999 falls one coin short.
    const Case cases[] = {
        {"refuel paid", 1500, 0.5f, false, nullptr},
        {"refuel short, fuel left", 400, 0.5f, false, "drive on"},
        {"refuel short, tank empty", 400, 0.0f, false, "end this mission"},
        {"repair short", 999, 0.5f, true, "Give up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::Setup s;
        s.cash = c.cash;
        s.level = 6;
        MissionScene t(s);
        t.StartDriving();
        t.Frames(5);
        if (c.repair) {
            t.SetHealth(0);
        } else {
            t.SetFuel(c.fuel);
            // With fuel left the panel is asked for through the fuel bar; with an empty tank
            // nothing is pressed, and it has to come up by itself.
            if (c.fuel > 0) {
                t.g().FuelBarButton();
            }
        }
        t.Seconds(1);
        engine::Label* cash = ShownLabel(t.scene(), "Cash");
        // A failed ASSERT ends the whole test, not just this row, and keeps the null label from
        // being read below.
        ASSERT_NE(cash, nullptr);
        EXPECT_EQ(cash->text, "You have " + std::to_string(c.cash) + " coins");
        engine::Label* reason = ShownLabel(t.scene(), "Reason");
        if (!c.reasonHas) {
            EXPECT_EQ(reason, nullptr);
            continue;
        }
        ASSERT_NE(reason, nullptr);
        EXPECT_NE(reason->text.find(c.reasonHas), std::string::npos) << reason->text;
        EXPECT_NE(reason->text.find("1000 needed"), std::string::npos) << reason->text;
    }
}
