// Layout on the 1280×720 canvas: anchors, pivots, offsets, scale, nesting and drawing order.
#include "platform/ui/RectLayout.h"

#include "UiScene.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {
// The checks are non-fatal, so one wrong rectangle reports every edge and size that differs.
void ExpectRect(const ScreenRect& r, glm::vec2 min, glm::vec2 size) {
    EXPECT_FLOAT_EQ(r.min.x, min.x);
    EXPECT_FLOAT_EQ(r.min.y, min.y);
    EXPECT_FLOAT_EQ(r.size.x, size.x);
    EXPECT_FLOAT_EQ(r.size.y, size.y);
}
} // namespace

TEST(RectLayout, TopLevelElementsOnTheCanvas) {
    // The left edge is anchor.x * 1280 + offset.x - pivot.x * width * scale, and the top is found
    // the same way from 720, with y growing downwards. For the bottom-right corner that gives 1280
    // - 10 - 100 = 1170 and 720 - 10 - 40 = 670.
    const struct {
        const char* name;
        // Serves only as a holder for anchor, pivot, offset and size, in that order; the values
        // are handed to a component on a real object below.
        RectLayout layout;
        glm::vec3 scale;
        // The size is never negative. The mirrored element extends left from its pivot at x = 100
        // to 50, so its min is 50 and its width stays 50.
        glm::vec2 min, size;
    } cases[] = {
        {"centred",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
         {1, 1, 1},
         {540, 310},
         {200, 100}},
        {"top-left corner", {{0, 0}, {0, 0}, {10, 20}, {50, 50}}, {1, 1, 1}, {10, 20}, {50, 50}},
        {"bottom-right corner",
         {{1, 1}, {1, 1}, {-10, -10}, {100, 40}},
         {1, 1, 1},
         {1170, 670},
         {100, 40}},
        {"top edge, hanging down",
         {{0.5f, 0}, {0.5f, 0}, {0, 8}, {300, 60}},
         {1, 1, 1},
         {490, 8},
         {300, 60}},
        {"grown about its centre",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}},
         {2, 2, 1},
         {540, 260},
         {200, 200}},
        {"shrunk towards its top-left pivot",
         {{0, 0}, {0, 0}, {100, 100}, {200, 100}},
         {0.5f, 0.5f, 1},
         {100, 100},
         {100, 50}},
        {"scaled to nothing",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}},
         {0, 0, 1},
         {640, 360},
         {0, 0}},
        {"mirrored", {{0, 0}, {0, 0}, {100, 0}, {50, 10}}, {-1, 1, 1}, {50, 0}, {50, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectLayout* layout = nullptr;
        test::UiScene ui([&](Scene& s) {
            auto& o = s.CreateObject("Element");
            // Scale belongs to the object and not to the layout, so it is set here and
            // screenRect() has to pick it up from there.
            o.setLocalScale(c.scale);
            layout = &o.AddComponent<RectLayout>(c.layout.anchor, c.layout.pivot, c.layout.offset,
                                                 c.layout.size);
        });
        ExpectRect(layout->screenRect(), c.min, c.size);
    }
}

// A child is laid out inside its parent's rectangle and shares its parent's scale; objects
// without a layout in between pass it through.
TEST(RectLayout, ChildrenFollowTheirParentsPlaceAndScale) {
    GameObject* panel = nullptr;
    RectLayout *panelLayout = nullptr, *icon = nullptr, *title = nullptr;
    test::UiScene ui([&](Scene& s) {
        panel = &s.CreateObject("Panel");
        // Centred on the canvas, so its corner is at 640 - 200 = 440 and 360 - 150 = 210.
        panelLayout = &panel->AddComponent<RectLayout>(glm::vec2(0.5f), glm::vec2(0.5f),
                                                       glm::vec2(0), glm::vec2(400, 300));
        auto& group = s.CreateObject("Group", panel); // no layout of its own
        icon = &s.CreateObject("Icon", &group)
                    .AddComponent<RectLayout>(glm::vec2(0, 0), glm::vec2(0, 0), glm::vec2(20, 10),
                                              glm::vec2(100, 50));
        // Hangs from the middle of the panel's bottom edge, which is at y = 510: its top is 510 -
        // 10 - 40 = 460 and its left side is 640 - 100 = 540.
        title = &s.CreateObject("Title", panel)
                     .AddComponent<RectLayout>(glm::vec2(0.5f, 1), glm::vec2(0.5f, 1),
                                               glm::vec2(0, -10), glm::vec2(200, 40));
    });
    ExpectRect(panelLayout->screenRect(), {440, 210}, {400, 300});
    ExpectRect(icon->screenRect(), {460, 220}, {100, 50});
    ExpectRect(title->screenRect(), {540, 460}, {200, 40});
    // The object directly above the icon has no layout, so the search for a parent layout must go
    // on up to the panel.
    EXPECT_EQ(icon->parentLayout(), panelLayout);

    // Halfway through a scale show tween: everything shrinks towards the panel's centre.
    panel->setLocalScale({0.5f, 0.5f, 1});
    ExpectRect(panelLayout->screenRect(), {540, 285}, {200, 150});
    // The parent's scale applies to offsets as well as sizes: 540 + 20 * 0.5 = 550 and 285 + 10 *
    // 0.5 = 290.
    ExpectRect(icon->screenRect(), {550, 290}, {50, 25});
    ExpectRect(title->screenRect(), {590, 410}, {100, 20});
    // The icon now spans x from 550 to 600 and y from 290 to 315, so both points are within its
    // height and x alone decides.
    EXPECT_TRUE(icon->screenRect().Contains({560, 300}));
    EXPECT_FALSE(icon->screenRect().Contains({600, 300})) << "right edge is outside";
}

// Drawing order is hierarchy order, not creation order; inactive branches are left out.
TEST(RectLayout, DrawOrderFollowsTheHierarchy) {
    std::vector<RectLayout*> expected;
    test::UiScene ui([&](Scene& s) {
        auto& back = s.CreateObject("Back");
        // Created before Back's children, so drawing in creation order would wrongly put it ahead
        // of them.
        auto& front = s.CreateObject("Front");
        auto& child = s.CreateObject("BackChild", &back);
        auto& hidden = s.CreateObject("Hidden", &back);
        auto& grandchild = s.CreateObject("BackGrandchild", &child);
        auto& plain = s.CreateObject("NoLayout", &back);
        auto& underPlain = s.CreateObject("UnderNoLayout", &plain);
        // The object named NoLayout is left out on purpose, while the hidden one does get a
        // layout, so that only being inactive can keep it off the list.
        for (auto* o : {&back, &front, &child, &hidden, &grandchild, &underPlain}) {
            o->AddComponent<RectLayout>();
        }
        hidden.SetActive(false);
        // Depth first, with a parent ahead of its children and siblings in the order they were
        // added. The element under NoLayout keeps its place although its own parent is not drawn.
        expected = {back.GetComponent<RectLayout>(), child.GetComponent<RectLayout>(),
                    grandchild.GetComponent<RectLayout>(), underPlain.GetComponent<RectLayout>(),
                    front.GetComponent<RectLayout>()};
    });
    EXPECT_EQ(DrawOrder(ui.scene()), expected);
}
