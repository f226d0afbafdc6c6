// Which widget is under a window pixel, with the same canvas fit the input facility is given.
#include "UiDrawScene.h"
#include "platform/input/HitTest.h"
#include "platform/input/InputSystem.h"
#include "platform/render/uidraw/WidgetPick.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Label.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace test;

TEST(WidgetAt, FindsTheFrontMostWidgetDrawnThere) {
    UiDrawScene s([](Scene& sc) {
        GameObject& panel = Element(sc, "Panel", {100, 100}, {600, 400});
        Paint(panel, "panel", {1, 1, 1, 1});
        GameObject& go = Element(sc, "Go", {50, 50}, {200, 80}, &panel);
        Paint(go, "button", {0.2f, 0.4f, 0.9f, 1});
        go.AddComponent<Button>();
        // A faded-out sheet over the right half of the panel: not drawn, so not picked.
        GameObject& sheet = Element(sc, "Sheet", {300, 0}, {300, 400}, &panel);
        sheet.AddComponent<GroupAlpha>(0.0f);
        Paint(sheet, "solid", {0, 0, 0, 1});
        // A holder with nothing to draw.
        Element(sc, "Holder", {800, 100}, {300, 300});
        // A thin bar turned upright about its centre.
        GameObject& bar = sc.CreateObject("Bar");
        bar.AddComponent<RectLayout>(glm::vec2{0, 0}, glm::vec2{0.5f, 0.5f}, glm::vec2{950, 600},
                                     glm::vec2{200, 20});
        bar.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
        Paint(bar, "solid", {1, 0, 0, 1});
        Element(sc, "Caption", {100, 560}, {300, 40}).AddComponent<Label>("");
    });

    // A 4:3 window: the canvas is scaled by 0.8 and sits 96 px down.
    const CanvasFit fit = FitCanvasToWindow({1024, 768});
    struct Case {
        glm::vec2 canvas; // where to look, on the canvas
        const char* expected;
    };
    const Case cases[] = {
        {{200, 200}, "Go"},  {{120, 300}, "Panel"},  {{600, 300}, "Panel"}, {{900, 200}, nullptr},
        {{950, 520}, "Bar"}, {{1030, 600}, nullptr}, {{200, 580}, nullptr}, {{20, 700}, nullptr},
    };
    for (const Case& c : cases) {
        const RectLayout* hit = WidgetAt(s.scene(), fit.ToWindow(c.canvas), fit);
        const char* name = hit ? hit->gameObject().name().c_str() : nullptr;
        if (c.expected) {
            EXPECT_STREQ(name, c.expected) << c.canvas.x << "," << c.canvas.y;
        } else {
            EXPECT_EQ(name, nullptr) << c.canvas.x << "," << c.canvas.y << " gave " << name;
        }
    }
    EXPECT_EQ(WidgetAt(s.scene(), {512, 40}, fit), nullptr) << "the bar above the canvas";

    // The input facility, given the same fit, maps the window onto the same canvas points and
    // presses the button picked there.
    InputSystem input(s.rt);
    input.SetCanvasTransform(fit.scale, fit.offset.x, fit.offset.y);
    for (const glm::vec2 p : {glm::vec2{0, 0}, glm::vec2{512, 384}, glm::vec2{260, 250}}) {
        const glm::vec2 a = input.WindowToCanvas(p), b = fit.ToCanvas(p);
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
    }
    const glm::vec2 onButton = fit.ToWindow({200, 200});
    const UiHit hit = HitTest(s.scene(), input.WindowToCanvas(onButton));
    ASSERT_NE(hit.button, nullptr);
    EXPECT_EQ(hit.button->gameObject().GetComponent<RectLayout>(),
              WidgetAt(s.scene(), onButton, fit));
}

} // namespace
