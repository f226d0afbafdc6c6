// The typewriter: reveal rate on real time, reset, disable, the finished event.
#include "platform/ui/Typewriter.h"

#include "UiScene.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The label, its typewriter and a count of finishes, shared by the tests below.
struct ObjectiveText {
    Label* label = nullptr;
    Typewriter* typewriter = nullptr;
    int finished = 0;

    // A label typed at ten letters a second.
    void Build(Scene& s) {
        auto& o = s.CreateObject("ObjectiveText");
        label = &o.AddComponent<Label>("Hello, world");
        // At ten letters a second, each 0.1 s frame in these tests reveals one letter.
        typewriter = &o.AddComponent<Typewriter>(10.0f);
        // The listener keeps `this`, so the struct must not be copied, moved or destroyed while
        // the scene runs. The tests declare it before `ui` for that reason, as locals are
        // destroyed in reverse order.
        typewriter->AddOnFinished([this] { ++finished; });
    }
};

} // namespace

TEST(Typewriter, RevealsLetterByLetterOnRealTimeAndFinishesOnce) {
    ObjectiveText text;
    test::UiScene ui([&](Scene& s) { text.Build(s); });
    EXPECT_EQ(text.label->visibleText(), "") << "nothing shows before typing starts";
    EXPECT_EQ(text.label->text, "Hello, world") << "the full text stays in the label";

    ui.rt.clock().setTimeScale(0); // paused game: the text still types
    ui.Run(5, 0.1);
    EXPECT_EQ(text.typewriter->visibleText(), "Hello");
    EXPECT_EQ(text.label->visibleText(), "Hello");
    EXPECT_EQ(text.finished, 0);
    // 5 + 7 = 12 frames for the 12 characters of the text, so the last letter and the event both
    // fall within this call.
    ui.Run(7, 0.1);
    EXPECT_EQ(text.label->visibleText(), "Hello, world");
    EXPECT_TRUE(text.typewriter->finished());
    EXPECT_EQ(text.finished, 1);
    ui.Run(10, 0.1);
    EXPECT_EQ(text.finished, 1);
}

TEST(Typewriter, ResetStartsOverAndDisablingHoldsWhatIsShown) {
    ObjectiveText text;
    test::UiScene ui([&](Scene& s) { text.Build(s); });
    ui.Run(20, 0.1);
    ASSERT_EQ(text.finished, 1);

    // Highlighting a mission: reset and disable, put the new text in, enable.
    text.typewriter->ResetToBeginning();
    // Disabled before the text is swapped, so that no letter of the new text shows until it is
    // enabled again.
    text.typewriter->setEnabled(false);
    EXPECT_EQ(text.label->visibleText(), "");
    EXPECT_FALSE(text.typewriter->finished());
    text.label->text = "Drive to the bus stand";
    ui.Run(5, 0.1);
    EXPECT_EQ(text.label->visibleText(), "") << "a disabled typewriter reveals nothing more";
    text.typewriter->setEnabled(true);
    ui.Run(3, 0.1);
    EXPECT_EQ(text.label->visibleText(), "Dri");

    text.typewriter->setEnabled(false);
    // A full second passes while disabled. If that time were counted, ten more letters would
    // appear on enabling instead of two.
    ui.Run(10, 0.1);
    EXPECT_EQ(text.label->visibleText(), "Dri");
    text.typewriter->setEnabled(true);
    ui.Run(2, 0.1);
    EXPECT_EQ(text.label->visibleText(), "Drive");
    // 5 + 30 letters' worth of time for a text of 22, so typing must stop at its end.
    ui.Run(30, 0.1);
    EXPECT_EQ(text.label->visibleText(), "Drive to the bus stand");
    EXPECT_EQ(text.finished, 2) << "finished again after the reset";
}
