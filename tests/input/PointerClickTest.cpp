// Hit-testing and clicks: the top-most pressable button under a pointer takes it, and a
// click needs the press and the release on the same button.
#include "InputScene.h"
#include "platform/input/HitTest.h"
#include "platform/ui/GroupAlpha.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Two buttons overlapping in the middle of the canvas: "Back" drawn first, "Front" over it
// (a later sibling), and "Badge" as a child of Back (drawn over its parent, under Front).
struct Overlap {
    // All three stay null until Build runs inside the InputScene constructor. The scene owns the
    // objects, so these pointers are good only while that scene is alive.
    Button *back = nullptr, *front = nullptr, *badge = nullptr;
    GameObject* panel = nullptr;
    // The listeners append here as they run, so the vector keeps the order of clicks as well as
    // their number.
    std::vector<std::string> clicks;

    // The listeners capture `this`, so an Overlap must not be moved or destroyed while its scene
    // can still call them. The tests keep to this by declaring the Overlap before the InputScene,
    // which makes the scene go first.
    void Build(Scene& s) {
        back = &test::AddButton(s, "Back", {400, 200}, {300, 200});
        // The badge's layout hangs from Back's: (0,0) is Back's top-left.
        badge = &test::AddButton(s, "Badge", {250, 0}, {50, 50}, &back->gameObject());
        // Front gets a parent of its own so that a case can hide or fade that parent without
        // touching Back or Badge.
        panel = &s.CreateObject("Panel");
        front = &test::AddButton(s, "Front", {600, 300}, {300, 200}, panel);
        back->AddListener("BackButton", [this] { clicks.push_back("Back"); });
        front->AddListener("FrontButton", [this] { clicks.push_back("Front"); });
        badge->AddListener("BadgeButton", [this] { clicks.push_back("Badge"); });
    }
};

// Back covers x 400 to 700 and y 200 to 400, Front covers x 600 to 900 and y 300 to 500, so they
// share x 600 to 700 and y 300 to 400.
constexpr glm::vec2 kOverlap{650, 350}; // on both Back and Front
constexpr glm::vec2 kBackOnly{450, 250};
constexpr glm::vec2 kFrontOnly{850, 450};
// Badge starts at (400 + 250, 200 + 0) and covers x 650 to 700 and y 200 to 250. This point is on
// Badge and on Back, but above Front's top edge at 300.
constexpr glm::vec2 kBadge{675, 210};
constexpr glm::vec2 kOutside{100, 650};

} // namespace

// Checks one expectation in two ways for each case: by asking HitTest directly, then by sending a
// press and release through the input system and looking at which listener ran.
TEST(HitTest, TheTopMostPressableButtonTakesThePointer) {
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture anything and reach the scene
        // through the Overlap they are given. Null leaves the scene as Build made it.
        void (*change)(Overlap&);
        glm::vec2 at;
        const char* expected; // null: nothing
    } cases[] = {
        {"overlap goes to the one drawn last", nullptr, kOverlap, "Front"},
        {"outside Front", nullptr, kBackOnly, "Back"},
        {"a child is drawn over its parent", nullptr, kBadge, "Badge"},
        {"nothing there", nullptr, kOutside, nullptr},
        {"right and bottom edges are outside", nullptr, {900, 500}, nullptr},
        {"left and top edges are inside", nullptr, {600, 300}, "Front"},
        {"front inactive", [](Overlap& o) { o.front->gameObject().SetActive(false); }, kOverlap,
         "Back"},
        {"front's parent inactive", [](Overlap& o) { o.panel->SetActive(false); }, kOverlap,
         "Back"},
        {"front not interactable", [](Overlap& o) { o.front->interactable = false; }, kOverlap,
         "Back"},
        {"front's button disabled", [](Overlap& o) { o.front->setEnabled(false); }, kOverlap,
         "Back"},
        {"front's panel faded out", [](Overlap& o) { o.panel->AddComponent<GroupAlpha>(0.0f); },
         kOverlap, "Back"},
        {"front's panel half faded still takes it",
         [](Overlap& o) { o.panel->AddComponent<GroupAlpha>(0.5f); }, kOverlap, "Front"},
        {"front scaled to nothing",
         [](Overlap& o) { o.front->gameObject().setLocalScale(glm::vec3(0)); }, kOverlap, "Back"},
        {"a blocker in front stops it",
         [](Overlap& o) {
             // Covers the whole 1280x720 canvas and is placed after Back and the panel, so it is
             // drawn over both. A blocker has no button, so the pointer finds nothing although
             // Back lies below.
             auto& cover =
                 test::Place(o.front->gameObject().scene(), "Backdrop", {0, 0}, {1280, 720});
             cover.AddComponent<PointerBlocker>();
         },
         kBackOnly, nullptr},
        {"a disabled blocker does not",
         [](Overlap& o) {
             // The same cover in the same place as in the case above, so the disabled component is
             // the one difference and Back is reachable again.
             auto& cover =
                 test::Place(o.front->gameObject().scene(), "Backdrop", {0, 0}, {1280, 720});
             cover.AddComponent<PointerBlocker>().setEnabled(false);
         },
         kBackOnly, "Back"},
        {"a blocker behind does not",
         [](Overlap& o) {
             auto& cover =
                 test::Place(o.front->gameObject().scene(), "Backdrop", {0, 0}, {1280, 720});
             cover.AddComponent<PointerBlocker>();
             // A child of Back: drawn over Back, under the later panel with Front.
             cover.SetParent(&o.back->gameObject(), false);
         },
         kOverlap, "Front"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Overlap o;
        // A new scene for each case keeps a change such as a hidden panel from leaking into the
        // next one.
        test::InputScene t([&](Scene& s) { o.Build(s); });
        if (c.change) {
            c.change(o);
        }
        // No frame runs between the change and this query, so HitTest has to see the new state at
        // once.
        const UiHit hit = HitTest(t.scene(), c.at);
        // A miss is turned into a word because comparing a std::string with a null `const char*`
        // is undefined.
        const std::string got = hit.button ? hit.button->gameObject().name() : "(none)";
        EXPECT_EQ(got, c.expected ? c.expected : "(none)");

        // A pointer pressed and released there clicks exactly that one.
        t.Touch(kMousePointer, PointerPhase::Down, c.at);
        // Both events are sent before the frame runs, so a tap shorter than a frame still has to
        // count as a click.
        t.Touch(kMousePointer, PointerPhase::Up, c.at);
        t.Frames(1);
        const std::vector<std::string> expected =
            c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{};
        EXPECT_EQ(o.clicks, expected);
    }
}

TEST(PointerClick, NeedsThePressAndTheReleaseOnTheSameButton) {
    const struct {
        const char* name;
        // Each event gives the pointer's id, its phase and its canvas position, in that order. The
        // id is what ties a release to its own press when two fingers are down.
        std::vector<PointerEvent> events;
        std::vector<std::string> clicks;
    } cases[] = {
        {"press and release on Front",
         {{1, PointerPhase::Down, kFrontOnly}, {1, PointerPhase::Up, kFrontOnly}},
         {"Front"}},
        {"released on another button",
         {{1, PointerPhase::Down, kFrontOnly}, {1, PointerPhase::Up, kBackOnly}},
         {}},
        {"released off every button",
         {{1, PointerPhase::Down, kFrontOnly}, {1, PointerPhase::Up, kOutside}},
         {}},
        {"pressed elsewhere, released on Front",
         {{1, PointerPhase::Down, kOutside}, {1, PointerPhase::Up, kFrontOnly}},
         {}},
        {"slid off and back before lifting",
         {{1, PointerPhase::Down, kFrontOnly},
          {1, PointerPhase::Move, kOutside},
          {1, PointerPhase::Move, kFrontOnly},
          {1, PointerPhase::Up, kFrontOnly}},
         {"Front"}},
        {"cancelled",
         {{1, PointerPhase::Down, kFrontOnly}, {1, PointerPhase::Cancel, kFrontOnly}},
         {}},
        {"two fingers, each on its own button",
         {{1, PointerPhase::Down, kFrontOnly},
          {2, PointerPhase::Down, kBackOnly},
          {2, PointerPhase::Up, kBackOnly},
          {1, PointerPhase::Up, kFrontOnly}},
         {"Back", "Front"}},
        {"a second finger lifting on Front does not click for the first",
         {{1, PointerPhase::Down, kBackOnly},
          {2, PointerPhase::Down, kOutside},
          {2, PointerPhase::Up, kFrontOnly},
          {1, PointerPhase::Up, kOutside}},
         {}},
        {"mouse moving with no button held clicks nothing",
         {{kMousePointer, PointerPhase::Move, kFrontOnly},
          {kMousePointer, PointerPhase::Up, kFrontOnly}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Overlap o;
        test::InputScene t([&](Scene& s) { o.Build(s); });
        // One frame per event, as a slow player would: state carries across frames.
        for (const PointerEvent& e : c.events) {
            t.Send(e);
            // A frame after each event means the press must be remembered between frames, unlike
            // in the hit test above, where press and release share one.
            t.Frames(1);
        }
        // Compares order too: with two fingers, finger 2 lifts from Back first, so the list must
        // be Back and then Front, although Front was pressed first.
        EXPECT_EQ(o.clicks, c.clicks);
    }
}

// Losing the ability to be pressed while held ends the press for good. Restoring the button
// afterwards does not bring the press back.
TEST(PointerClick, AButtonThatStopsBeingPressableBeforeTheReleaseIsNotClicked) {
    const struct {
        const char* name;
        void (*change)(Overlap&);
    } cases[] = {
        {"made non-interactable", [](Overlap& o) { o.front->interactable = false; }},
        {"hidden", [](Overlap& o) { o.front->gameObject().SetActive(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Overlap o;
        test::InputScene t([&](Scene& s) { o.Build(s); });
        t.Touch(1, PointerPhase::Down, kFrontOnly);
        t.Frames(1);
        c.change(o);
        // This frame runs with the button unpressable. Without it the change would be undone
        // before any frame had run with it.
        t.Frames(1);
        // Back to normal before the release: the press was still lost.
        o.front->interactable = true;
        o.front->gameObject().SetActive(true);
        t.Touch(1, PointerPhase::Up, kFrontOnly);
        t.Frames(1);
        EXPECT_TRUE(o.clicks.empty());
    }
}

TEST(PointerClick, ClicksAreRecordedByHandlerName) {
    Overlap o;
    test::InputScene t([&](Scene& s) { o.Build(s); });
    // A second listener on the same button. The record below still holds one entry, under the name
    // of the listener added first.
    o.front->AddListener("AlsoFront", [] {});
    t.Touch(1, PointerPhase::Down, kFrontOnly);
    t.Touch(1, PointerPhase::Up, kFrontOnly);
    t.Frames(1);
    EXPECT_EQ(t.input.frame().presses, (std::vector<UiPress>{{"FrontButton", false}}));
    // No events are sent for this frame, so a press left over from the last one would show up
    // here.
    t.Frames(1);
    EXPECT_TRUE(t.input.frame().presses.empty()) << "presses belong to one frame";
}

// A press that began in a scene that has since closed clicks nothing in the next one, even
// where a button of the new scene lies under the finger.
TEST(PointerClick, ASceneSwitchDropsWhatPointersWereOn) {
    Overlap o;
    test::InputScene t([&](Scene& s) { o.Build(s); });
    std::vector<std::string> next;
    // NextFront has the same rectangle as Front, so a finger still resting at kFrontOnly lies on
    // it once the scene has changed.
    t.rt.scenes().Register(1, "next", [&](Scene& s) {
        auto& b = test::AddButton(s, "NextFront", {600, 300}, {300, 200});
        b.AddListener("Next", [&] { next.push_back("Next"); });
    });
    // Runs on the same click as the listener from Build, so one tap on Back both records "Back"
    // and asks for the switch.
    o.back->AddListener("Switch", [&] { t.rt.scenes().LoadScene(1); });
    t.Touch(2, PointerPhase::Down, kFrontOnly); // held on the old scene's Front
    t.Touch(1, PointerPhase::Down, kBackOnly);
    t.Touch(1, PointerPhase::Up, kBackOnly); // asks for the switch at the end of the frame
    t.Frames(1);
    ASSERT_EQ(t.rt.scenes().activeBuildIndex(), 1);
    // The click list lives in the Overlap, not in the scene, so it can still be read here. The
    // button pointers in `o` belong to the closed scene and must not be used from now on.
    EXPECT_EQ(o.clicks, (std::vector<std::string>{"Back"}));
    // Pointer 2 went down on the old Front and lifts over NextFront, which never saw its press.
    t.Touch(2, PointerPhase::Up, kFrontOnly);
    t.Frames(1);
    EXPECT_TRUE(next.empty());
    // A fresh press at the same point does click, which shows that the empty list above was not
    // down to NextFront being out of reach.
    t.Touch(3, PointerPhase::Down, kFrontOnly);
    t.Touch(3, PointerPhase::Up, kFrontOnly);
    t.Frames(1);
    EXPECT_EQ(next, (std::vector<std::string>{"Next"}));
}
