// The overlay's own marks: the focus outline round a button, the notice bubble at the bottom
// centre and the caption line above it, with their fades.
#include "UiDrawScene.h"
#include "platform/render/uidraw/UiGather.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace test;

constexpr glm::vec4 kBlue{0.2f, 0.4f, 0.95f, 1};

TEST(Bubbles, FadeInAndOutOverTheirTime) {
    struct Case {
        double shown, duration;
        float alpha;
    };
    // Notices: 0.25 s in, 0.4 s out, 3.5 s in all.
    const Case cases[] = {{0, 3.5, 0},     {0.125, 3.5, 0.5}, {0.25, 3.5, 1}, {2.0, 3.5, 1},
                          {3.3, 3.5, 0.5}, {3.5, 3.5, 0},     {4.0, 3.5, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(BubbleAlpha(c.shown, c.duration, kToastFadeIn, kToastFadeOut), c.alpha, 1e-5f)
            << c.shown;
    }
}

// The notice is centred at the bottom of the canvas, wherever the canvas sits in the window;
// the caption sits above it; both are as opaque as their fades say.
TEST(Bubbles, SitAtTheBottomCentreOfTheCanvas) {
    ASSERT_TRUE(SharedAtlas().hasFont());
    UiDrawScene s([](Scene&) {});
    for (const glm::vec2 window :
         {glm::vec2{1280, 720}, glm::vec2{1024, 768}, glm::vec2{1680, 720}}) {
        SCOPED_TRACE(::testing::Message() << window.x << "x" << window.y);
        const CanvasFit fit = FitCanvasToWindow(window);
        OverlayExtras toastOnly;
        toastOnly.letterbox = {0, 0, 0, 0};
        toastOnly.toast = OverlayExtras::Toast{"Fuel tank refilled", 1.0f, 3.5f};
        UiDrawList list;
        GatherUi(s.scene(), toastOnly, fit, SharedAtlas(), list);
        const auto shapes = ShapeQuads(list);
        // Its drop shadow, its body, its rim; then the text.
        ASSERT_EQ(shapes.size(), 3u);
        const QuadView& body = shapes[1];
        EXPECT_NEAR(body.centre.x, window.x / 2, 1.0f);
        EXPECT_NEAR(body.centre.y + body.half.y, fit.ToWindow({0, 720 - kToastBottomMargin}).y,
                    1.0f);
        EXPECT_EQ(body.first.colour.a, 230) << "fully shown a second in";
        const auto glyphs = GlyphQuads(list);
        ASSERT_FALSE(glyphs.empty());
        for (const QuadView& g : glyphs) {
            EXPECT_GE(g.lo.x, body.centre.x - body.half.x);
            EXPECT_LE(g.hi.x, body.centre.x + body.half.x);
        }

        OverlayExtras both = toastOnly;
        both.toast->shownFor = 0.125f; // half faded in
        both.caption = OverlayExtras::Caption{"Turn left at the lights", 1.0, 5.0};
        list.Clear();
        GatherUi(s.scene(), both, fit, SharedAtlas(), list);
        const auto all = ShapeQuads(list);
        ASSERT_EQ(all.size(), 4u) << "the caption strip, then the notice's three";
        const QuadView& strip = all[0];
        const QuadView& toast = all[2];
        EXPECT_NEAR(strip.centre.x, window.x / 2, 1.0f);
        EXPECT_LT(strip.centre.y + strip.half.y, toast.centre.y - toast.half.y)
            << "the caption is above the notice";
        EXPECT_NEAR(toast.first.colour.a, 115, 1) << "half of 0.9";
    }
}

// The focused button gets a ring just outside it, rounded like the button (a round one for a
// round button).
TEST(Focus, OutlinesTheFocusedButton) {
    struct Case {
        const char* style;
        glm::vec2 size;
        glm::vec2 ringHalf; // at scale 1: the button's half plus 5
        float corner;
    };
    const Case cases[] = {{"button", {200, 60}, {105, 35}, 21},
                          {"button_round", {80, 80}, {45, 45}, 45},
                          {"solid", {100, 40}, {55, 25}, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Button* button = nullptr;
        UiDrawScene s([&](Scene& sc) {
            GameObject& o = Element(sc, "Go", {400, 300}, c.size);
            Paint(o, c.style, kBlue);
            button = &o.AddComponent<Button>();
        });
        OverlayExtras e;
        e.letterbox = {0, 0, 0, 0};
        UiDrawList plain, focused;
        GatherUi(s.scene(), e, FitCanvasToWindow(kCanvasSize), SharedAtlas(), plain);
        e.focused = button;
        GatherUi(s.scene(), e, FitCanvasToWindow(kCanvasSize), SharedAtlas(), focused);
        const auto before = ShapeQuads(plain);
        const auto after = ShapeQuads(focused);
        ASSERT_EQ(after.size(), before.size() + 2) << "a glow and a ring";
        const QuadView& ring = after.back();
        EXPECT_NEAR(ring.centre.x, 400 + c.size.x / 2, 1e-3f);
        EXPECT_NEAR(ring.centre.y, 300 + c.size.y / 2, 1e-3f);
        EXPECT_NEAR(ring.half.x, c.ringHalf.x, 1e-3f);
        EXPECT_NEAR(ring.half.y, c.ringHalf.y, 1e-3f);
        EXPECT_NEAR(ring.first.shape.z, c.corner, 1e-3f);
        EXPECT_GT(ring.first.shape.w, 0) << "a ring, not a filled panel";
    }
}

} // namespace
