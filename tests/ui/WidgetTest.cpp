// Sprites, labels and group alpha: fill clamping, alpha composition, visible text.
#include "UiScene.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace engine;

TEST(Sprite, FillAmountIsClampedOnEverySet) {
    const float inf = std::numeric_limits<float>::infinity();
    // The values include both infinities and NaN. NaN needs care because every ordered comparison
    // with it is false, so a plain clamp can let it through; here it must read as 0.
    const struct {
        float set;
        float reads;
    } cases[] = {
        {1.0025f, 1.0f}, {-0.1f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f},
        {1.0f, 1.0f},    {inf, 1.0f},   {-inf, 0.0f}, {std::nanf(""), 0.0f},
    };
    Sprite bar;
    // The same sprite is used for every case, so each set also has to replace what the last one
    // left.
    for (const auto& c : cases) {
        bar.setFillAmount(c.set);
        EXPECT_EQ(bar.fillAmount(), c.reads) << "set " << c.set;
    }
}

// A loading bar adds 0.0025 a frame and waits for a reading of exactly 1.0: steps past the
// top must saturate rather than drift.
TEST(Sprite, BarSteppedPastFullReadsExactlyOne) {
    Sprite bar;
    bar.setFillAmount(0);
    int frames = 0;
    // Compares with exactly 1.0 on purpose, as the waiting code would. The 1000 frame cap ends the
    // loop if the bar never reads full.
    while (bar.fillAmount() != 1.0f && frames < 1000) {
        bar.setFillAmount(bar.fillAmount() + 0.0025f);
        ++frames;
    }
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    // 1 / 0.0025 is 400 steps. Rounding in the running sum may leave step 400 just short of 1, and
    // then one more step reaches the clamp.
    EXPECT_GE(frames, 400);
    EXPECT_LE(frames, 401);
    bar.setFillAmount(bar.fillAmount() + 0.0025f);
    EXPECT_EQ(bar.fillAmount(), 1.0f);
}

// The drawn alpha of a widget is its own alpha times every enabled group alpha above it
// (including one on its own object).
TEST(GroupAlpha, ComposesDownTheHierarchy) {
    GroupAlpha *panelGroup = nullptr, *rowGroup = nullptr;
    Sprite *icon = nullptr, *loose = nullptr;
    Label* caption = nullptr;
    test::UiScene ui([&](Scene& s) {
        auto& panel = s.CreateObject("Panel");
        panelGroup = &panel.AddComponent<GroupAlpha>(0.5f);
        auto& row = s.CreateObject("Row", &panel);
        rowGroup = &row.AddComponent<GroupAlpha>(0.4f);
        auto& iconObject = s.CreateObject("Icon", &row);
        icon = &iconObject.AddComponent<Sprite>("icon");
        icon->setAlpha(0.5f);
        caption = &s.CreateObject("Caption", &panel).AddComponent<Label>("Fuel");
        loose = &s.CreateObject("Elsewhere").AddComponent<Sprite>();
        loose->setAlpha(0.25f);
    });
    // Own alpha 0.5, row 0.4 and panel 0.5 multiply to 0.1.
    EXPECT_FLOAT_EQ(icon->effectiveAlpha(), 0.5f * 0.4f * 0.5f);
    // The caption hangs directly under the panel, so the row's 0.4 must not touch it.
    EXPECT_FLOAT_EQ(caption->effectiveAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(loose->effectiveAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(icon->effectiveColour().a, icon->effectiveAlpha());

    // Takes out the 0.4 and leaves 0.5 * 0.5 = 0.25. The test runs no frames between its changes
    // and its readings, so each change must count at once.
    rowGroup->setEnabled(false);
    EXPECT_FLOAT_EQ(icon->effectiveAlpha(), 0.25f) << "a disabled group does not count";
    rowGroup->setEnabled(true);

    panelGroup->setAlpha(0);
    EXPECT_EQ(icon->effectiveAlpha(), 0.0f);
    EXPECT_EQ(caption->effectiveAlpha(), 0.0f);

    panelGroup->setAlpha(1.5f);
    EXPECT_EQ(panelGroup->alpha(), 1.0f) << "group alpha is clamped";
    // A group on the icon's own object counts too, even when added after the scene is open: 1.0 *
    // 0.4 * 0.5 * 0.5 = 0.1.
    icon->gameObject().AddComponent<GroupAlpha>(0.5f);
    EXPECT_FLOAT_EQ(icon->effectiveAlpha(), 1.0f * 0.4f * 0.5f * 0.5f);
}

TEST(Label, VisibleTextKeepsWholeCharacters) {
    Label label("Café au lait");
    // In UTF-8 the é takes two bytes, so the text is 13 bytes long but 12 characters.
    EXPECT_EQ(label.characterCount(), 12u);
    EXPECT_EQ(label.visibleText(), "Café au lait");
    // Limits count characters, not bytes: a cut after four bytes would split the é in half. Limits
    // beyond the length show the whole text.
    const struct {
        std::size_t limit;
        const char* shows;
    } cases[] = {{0, ""},      {3, "Caf"},           {4, "Café"},
                 {5, "Café "}, {12, "Café au lait"}, {40, "Café au lait"}};
    for (const auto& c : cases) {
        // The limit rises from case to case on one label, so a small limit must hide characters
        // without removing them from the text.
        label.setVisibleCharacterLimit(c.limit);
        EXPECT_EQ(label.visibleText(), c.shows) << "limit " << c.limit;
    }
}
