// Keyboard and gamepad focus for menus: moving to the nearest button in a direction,
// clicking the focused one, and staying out of the way while driving.
#include "platform/input/MenuFocus.h"

#include "InputScene.h"
#include "platform/input/HitTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A menu laid out like a level selection:
//
//        Title                         (top, wide)
//   L1     L2     L3                   (a row)
//   L4            L6                   (L5 missing)
//               Play                   (bottom right, a little lower)
//
// plus a non-interactable "Locked" button right of L3, and a "Hidden" one in an inactive
// panel between L4 and L6.
struct Menu {
    std::vector<std::string> clicks;
    Button* play = nullptr;

    void Build(Scene& s) {
        auto add = [&](const char* name, glm::vec2 at, glm::vec2 size = {100, 60},
                       GameObject* parent = nullptr) -> Button& {
            Button& b = test::AddButton(s, name, at, size, parent);
            b.AddListener(std::string(name) + "Button", [this, name] { clicks.push_back(name); });
            return b;
        };
        add("Title", {200, 40}, {700, 60});
        add("L1", {200, 200});
        add("L2", {500, 200});
        add("L3", {800, 200});
        add("L4", {200, 350});
        add("L6", {800, 350});
        play = &add("Play", {780, 520});
        add("Locked", {1100, 200}).interactable = false;
        auto& panel = s.CreateObject("Panel");
        add("Hidden", {500, 350}, {100, 60}, &panel);
        panel.SetActive(false);
    }
};

std::string NameOf(const Button* b) {
    return b ? b->gameObject().name() : "(none)";
}

} // namespace

TEST(MenuFocus, MovesToTheNearestButtonInTheDirection) {
    const struct {
        const char* from;
        FocusMove move;
        const char* to;
    } cases[] = {
        {"L1", FocusMove::Right, "L2"},
        {"L2", FocusMove::Right, "L3"},
        {"L3", FocusMove::Right, "L3"}, // Locked cannot be pressed: nothing further right
        {"L2", FocusMove::Left, "L1"},
        {"L1", FocusMove::Left, "L1"}, // nothing to the left: stays
        {"L1", FocusMove::Down, "L4"},
        {"L4", FocusMove::Right, "L6"}, // its row, over the gap (Hidden is inactive), beats L2
        {"L4", FocusMove::Up, "L1"},
        {"L2", FocusMove::Down, "L4"}, // none below in its column; L4 and L6 tie, first wins
        {"L3", FocusMove::Down, "L6"},
        {"L6", FocusMove::Down, "Play"},
        {"L4", FocusMove::Down, "Play"}, // the only thing below
        {"Play", FocusMove::Up, "L6"},
        {"L2", FocusMove::Up, "Title"},
        {"Title", FocusMove::Down, "L2"}, // straight below the title's centre
        {"Title", FocusMove::Up, "Title"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << static_cast<int>(c.move));
        Menu m;
        test::InputScene t([&](Scene& s) { m.Build(s); });
        MenuFocus focus;
        focus.SetFocus(t.scene().Find(c.from)->GetComponent<Button>());
        EXPECT_EQ(NameOf(focus.Move(t.scene(), c.move)), c.to);
    }
}

TEST(MenuFocus, ArrowKeysMoveItAndEnterClicks) {
    Menu m;
    test::InputScene t([&](Scene& s) { m.Build(s); });
    t.Frames(1);
    EXPECT_EQ(t.input.focusedButton(), nullptr) << "no focus until a key asks for it";

    t.KeyDown(Key::Down);
    t.Frames(1);
    EXPECT_EQ(NameOf(t.input.focusedButton()), "Title") << "the first key focuses the top";
    t.KeyUp(Key::Down);
    t.KeyDown(Key::Down);
    t.KeyUp(Key::Down);
    t.KeyDown(Key::Left);
    t.Frames(1);
    EXPECT_EQ(NameOf(t.input.focusedButton()), "L1") << "two moves in one frame";
    t.KeyUp(Key::Left);
    t.KeyDown(Key::Right);
    t.Frames(1);
    EXPECT_EQ(NameOf(t.input.focusedButton()), "L2");
    t.Frames(1);
    EXPECT_EQ(NameOf(t.input.focusedButton()), "L2") << "held without repeats: one step";
    // The system's repeat while the key is held steps again.
    t.Send(KeyEvent{Key::Right, true, true});
    t.Frames(1);
    EXPECT_EQ(NameOf(t.input.focusedButton()), "L3");

    EXPECT_TRUE(m.clicks.empty()) << "moving the focus clicks nothing";
    t.KeyDown(Key::Enter);
    t.Frames(1);
    EXPECT_EQ(m.clicks, (std::vector<std::string>{"L3"}));
    EXPECT_EQ(t.input.frame().presses, (std::vector<UiPress>{{"L3Button", false}}));
    t.Frames(3);
    EXPECT_EQ(m.clicks.size(), 1u) << "holding Enter clicks once";
}

TEST(MenuFocus, GamepadDpadStickAndAButton) {
    Menu m;
    test::InputScene t([&](Scene& s) { m.Build(s); });
    t.Pad(GamepadButton::DpadDown, true);
    t.Frames(1);
    t.Pad(GamepadButton::DpadDown, false);
    t.Pad(GamepadButton::DpadDown, true);
    t.Frames(1);
    EXPECT_EQ(NameOf(t.input.focusedButton()), "L2");
    // The stick steps once each time it is pushed over, not every frame it stays there.
    t.Axis(GamepadAxis::LeftX, 0.9f);
    t.Frames(3);
    EXPECT_EQ(NameOf(t.input.focusedButton()), "L3");
    t.Axis(GamepadAxis::LeftX, 0.0f);
    t.Frames(1);
    t.Axis(GamepadAxis::LeftY, 0.8f);
    t.Frames(1);
    EXPECT_EQ(NameOf(t.input.focusedButton()), "L6");
    t.Pad(GamepadButton::A, true);
    t.Frames(1);
    EXPECT_EQ(m.clicks, (std::vector<std::string>{"L6"}));
}

TEST(MenuFocus, OnlyButtonsAPointerCouldPressTakeTheFocus) {
    Menu m;
    GameObject* backdrop = nullptr;
    test::InputScene t([&](Scene& s) {
        m.Build(s);
        // A panel over the bottom half with its own button: what is under it cannot be
        // focused any more, and a hold button on it is not a menu button.
        backdrop = &test::Place(s, "Backdrop", {0, 300}, {1280, 420});
        backdrop->AddComponent<PointerBlocker>();
        test::AddButton(s, "Ok", {40, 20}, {100, 60}, backdrop);
        test::AddHold(s, "Horn", DriveRole::None, {300, 20}, {100, 60}, backdrop);
    });
    std::vector<std::string> names;
    for (const auto& k : MenuFocus::Candidates(t.scene())) {
        names.push_back(k.button->gameObject().name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Title", "L1", "L2", "L3", "Ok"}));

    // A focused button that gets covered loses the focus.
    t.input.focus().SetFocus(m.play);
    backdrop->SetActive(false);
    t.Frames(1);
    EXPECT_EQ(t.input.focusedButton(), m.play);
    backdrop->SetActive(true);
    t.Frames(1);
    EXPECT_EQ(t.input.focusedButton(), nullptr);
}

TEST(MenuFocus, PointingClearsItAndDrivingControlsPutItToSleep) {
    Menu m;
    HoldButton* throttle = nullptr;
    test::InputScene t([&](Scene& s) {
        m.Build(s);
        throttle = &test::AddHold(s, "throttle", DriveRole::Throttle, {1100, 560}, {120, 120});
    });
    throttle->gameObject().SetActive(false); // engine off: no driving controls yet
    t.KeyDown(Key::Down);
    t.Frames(1);
    ASSERT_EQ(NameOf(t.input.focusedButton()), "Title");
    t.Touch(1, PointerPhase::Down, {10, 10});
    t.Frames(1);
    EXPECT_EQ(t.input.focusedButton(), nullptr) << "a pointer press hides the focus";
    t.Touch(1, PointerPhase::Up, {10, 10});
    t.KeyUp(Key::Down);

    // The controls come on: arrows steer, Enter and the pad's A do not click.
    throttle->gameObject().SetActive(true);
    t.KeyDown(Key::Down);
    t.Frames(1);
    EXPECT_TRUE(t.input.drivingControlsOnScreen());
    EXPECT_EQ(t.input.focusedButton(), nullptr);
    EXPECT_EQ(t.controls().brake, 1.0f);
    t.KeyDown(Key::Enter);
    t.Pad(GamepadButton::A, true);
    t.Frames(1);
    EXPECT_TRUE(m.clicks.empty());
    EXPECT_TRUE(t.controls().handbrake);
}
