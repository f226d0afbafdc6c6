// What the UI pass gathers from a scene, read back from its quads without GL: the canvas fit
// and letterbox bars, fills, alpha, turns, styles, the focus outline and the bubbles.
#include "UiDrawScene.h"
#include "content/styles/GameStyles.h"
#include "platform/render/uidraw/SpriteStyles.h"
#include "platform/render/uidraw/UiGather.h"
#include "platform/render/uidraw/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Label.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace test;

constexpr glm::vec4 kOpaque{0.2f, 0.6f, 0.9f, 1};

UiDrawList Gather(const Scene& scene, glm::vec2 window, OverlayExtras extras = {}) {
    UiDrawList list;
    GatherUi(scene, extras, FitCanvasToWindow(window), SharedAtlas(), list);
    return list;
}

OverlayExtras NoBars() {
    OverlayExtras e;
    e.letterbox = {0, 0, 0, 0};
    return e;
}

void ExpectNear(glm::vec2 actual, glm::vec2 expected, float slack, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, slack) << what;
    EXPECT_NEAR(actual.y, expected.y, slack) << what;
}

// The canvas keeps its shape in any window: bars go where the window has room to spare, and
// the bars and the canvas together cover the window exactly.
TEST(Gather, FitsTheCanvasAndBarsTheRest) {
    struct Case {
        glm::vec2 window;
        float scale;
        glm::vec2 offset;
        int bars;
    };
    const Case cases[] = {
        {{1280, 720}, 1, {0, 0}, 0},   {{640, 360}, 0.5f, {0, 0}, 0},
        {{1280, 800}, 1, {0, 40}, 2},  {{1024, 768}, 0.8f, {0, 96}, 2},
        {{1680, 720}, 1, {200, 0}, 2}, {{2560, 1080}, 1.5f, {320, 0}, 2},
    };
    UiDrawScene s([](Scene&) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.window.x << "x" << c.window.y);
        const CanvasFit fit = FitCanvasToWindow(c.window);
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        ExpectNear(fit.offset, c.offset, 1e-3f, "offset");
        ExpectNear(fit.ToWindow(kCanvasSize), c.window - c.offset, 1e-3f, "canvas corner");
        ExpectNear(fit.ToCanvas(fit.ToWindow({123, 456})), {123, 456}, 1e-3f, "round trip");

        const auto bars = ShapeQuads(Gather(s.scene(), c.window));
        ASSERT_EQ(static_cast<int>(bars.size()), c.bars);
        float area = 0;
        for (const QuadView& b : bars) {
            area += 4 * b.half.x * b.half.y;
            const bool outside = b.centre.x + b.half.x <= fit.offset.x + 1e-3f ||
                                 b.centre.x - b.half.x >= c.window.x - fit.offset.x - 1e-3f ||
                                 b.centre.y + b.half.y <= fit.offset.y + 1e-3f ||
                                 b.centre.y - b.half.y >= c.window.y - fit.offset.y - 1e-3f;
            EXPECT_TRUE(outside) << "a bar reaches into the canvas";
            EXPECT_EQ(b.first.colour, glm::u8vec4(0, 0, 0, 255));
        }
        const glm::vec2 canvas = kCanvasSize * fit.scale;
        EXPECT_NEAR(area + canvas.x * canvas.y, c.window.x * c.window.y, 1.0f);
    }
}

// A bar's fill cuts it from the left, from the bottom, or as a sweep from the top.
TEST(Gather, FillAmountCutsTheSprite) {
    struct Case {
        FillMethod method;
        float amount;
        int quads;
        float right, top; // the cut quad's right and top edges, canvas = window here
        float radial;
    };
    // The rectangle spans x 100..300 and y 100..150; quads reach 2 px past it for the edge.
    const Case cases[] = {
        {FillMethod::Horizontal, 1, 1, 302, 98, -1},
        {FillMethod::Horizontal, 0.25f, 1, 150, 98, -1},
        {FillMethod::Vertical, 0.25f, 1, 302, 137.5f, -1},
        {FillMethod::Radial, 0.4f, 1, 302, 98, 0.4f},
        {FillMethod::Horizontal, 0, 0, 0, 0, 0},
        {FillMethod::Radial, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.method) << " " << c.amount);
        UiDrawScene s([&](Scene& sc) {
            Sprite& bar = Paint(Element(sc, "Bar", {100, 100}, {200, 50}), "solid", kOpaque);
            bar.fillMethod = c.method;
            bar.setFillAmount(c.amount);
        });
        const auto quads = ShapeQuads(Gather(s.scene(), kCanvasSize));
        ASSERT_EQ(static_cast<int>(quads.size()), c.quads);
        if (c.quads == 0) {
            continue;
        }
        const QuadView& q = quads.front();
        EXPECT_NEAR(q.hi.x, c.right, 1e-3f);
        EXPECT_NEAR(q.lo.y, c.top, 1e-3f);
        EXPECT_NEAR(q.lo.x, 98, 1e-3f) << "the left end is never cut";
        EXPECT_NEAR(q.hi.y, 152, 1e-3f) << "the bottom is never cut";
        EXPECT_FLOAT_EQ(q.first.kind.y, c.radial);
        ExpectNear(q.centre, {200, 125}, 1e-3f, "the shape stays whole; only the quad is cut");
        ExpectNear(q.half, {100, 25}, 1e-3f, "half size");
    }
}

// Drawn alpha is the widget's own times every group alpha above it; widgets that are faded
// out, disabled or inactive draw nothing.
TEST(Gather, AlphaAndVisibility) {
    struct Case {
        const char* what;
        float own, group;
        bool spriteEnabled, active;
        int expectAlpha; // -1: nothing drawn
    };
    const Case cases[] = {
        {"opaque", 1, 1, true, true, 255},
        {"own alpha", 0.5f, 1, true, true, 128},
        {"group times own", 0.8f, 0.5f, true, true, 102},
        {"faded group", 1, 0, true, true, -1},
        {"transparent", 0, 1, true, true, -1},
        {"disabled sprite", 1, 1, false, true, -1},
        {"inactive object", 1, 1, true, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiDrawScene s([&](Scene& sc) {
            GameObject& panel = Element(sc, "Panel", {0, 0}, kCanvasSize);
            panel.AddComponent<GroupAlpha>(c.group);
            GameObject& o = Element(sc, "Lamp", {10, 10}, {40, 40}, &panel);
            Sprite& lamp = Paint(o, "solid", {1, 0, 0, c.own});
            lamp.setEnabled(c.spriteEnabled);
            o.SetActive(c.active);
        });
        const auto quads = ShapeQuads(Gather(s.scene(), kCanvasSize));
        if (c.expectAlpha < 0) {
            EXPECT_TRUE(quads.empty());
            continue;
        }
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].first.colour, glm::u8vec4(255, 0, 0, c.expectAlpha));
    }
}

// A widget turned about Z (the steering wheel) turns about its pivot, clockwise for a
// positive angle, and takes its children with it.
TEST(Gather, TurnsWidgetsAboutTheirPivot) {
    UiDrawScene s([](Scene& sc) {
        GameObject& wheel = sc.CreateObject("Wheel");
        wheel.AddComponent<RectLayout>(glm::vec2{0, 0}, glm::vec2{0.5f, 0.5f}, glm::vec2{640, 360},
                                       glm::vec2{200, 100});
        wheel.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
        Paint(wheel, "solid", kOpaque);
        // A marker at the wheel's top edge.
        Paint(Element(sc, "Marker", {90, 0}, {20, 10}, &wheel), "solid", kOpaque);
    });
    const auto quads = ShapeQuads(Gather(s.scene(), kCanvasSize));
    ASSERT_EQ(quads.size(), 2u);
    // The 200 × 100 body (plus its 2 px edge) stands upright now, round the same centre.
    ExpectNear(quads[0].lo, {640 - 52, 360 - 102}, 1e-3f, "body lo");
    ExpectNear(quads[0].hi, {640 + 52, 360 + 102}, 1e-3f, "body hi");
    // The first corner written is the unturned top-left one: a clockwise quarter turn takes
    // it to the top-right.
    ExpectNear(quads[0].first.position, {640 + 52, 360 - 102}, 1e-3f, "turned corner");
    // The marker at the top has gone round to the right-hand side.
    const glm::vec2 marker = (quads[1].lo + quads[1].hi) * 0.5f;
    ExpectNear(marker, {640 + 45, 360}, 1e-3f, "marker");
}

// Sprite names pick their look from the table (the engine's own and the game's); anything
// else is a plain rounded panel in the sprite's own colour.
TEST(Gather, SpriteNamesPickTheirStyle) {
    brindor::content::UseGameStyles();
    for (const char* name : {"house_ad_banner", "house_ad_backdrop", "house_ad_close",
                             "house_ad_bar", "house_ad_bar_fill"}) {
        EXPECT_TRUE(HasSpriteStyle(name)) << name;
    }
    EXPECT_EQ(&FindSpriteStyle("no such sprite"), &DefaultSpriteStyle());
    EXPECT_EQ(&FindSpriteStyle(""), &DefaultSpriteStyle());

    struct Case {
        const char* name;
        std::size_t shapes;
        float corner; // of the quad in the sprite's colour
    };
    // At scale 0.5 (a 640 × 360 window): a 200 × 80 sprite is 100 × 40.
    const Case cases[] = {
        {"no such sprite", 1, 6}, {"solid", 1, 0}, {"circle", 1, 20}, {"button", 4, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiDrawScene s([&](Scene& sc) {
            Paint(Element(sc, "Sprite", {100, 100}, {200, 80}), c.name, kOpaque);
        });
        const auto quads = ShapeQuads(Gather(s.scene(), {640, 360}, NoBars()));
        ASSERT_EQ(quads.size(), c.shapes);
        const auto body = std::find_if(quads.begin(), quads.end(), [](const QuadView& q) {
            return q.first.colour.b > 150 && q.first.colour.a == 255;
        });
        ASSERT_NE(body, quads.end()) << "no quad in the sprite's colour";
        EXPECT_FLOAT_EQ(body->first.shape.z, c.corner);
    }

    // Every icon's glyphs are in the font, so none falls back to a stand-in.
    GlyphAtlas& atlas = SharedAtlas();
    ASSERT_TRUE(atlas.hasFont());
    for (const SpriteStyle& style : SpriteStyles()) {
        for (const StyleLayer& l : style.layers) {
            if (l.shape != LayerShape::Glyph) {
                continue;
            }
            for (char32_t cp : DecodeUtf8(l.glyph)) {
                EXPECT_TRUE(atlas.HasGlyph(FontWeight::Bold, cp))
                    << style.name << " U+" << std::hex << static_cast<unsigned>(cp);
            }
        }
    }
}

} // namespace
