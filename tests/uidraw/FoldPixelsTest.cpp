// A soft layer folded into the body drawn over it (LayerFold), on a real GL context
// (llvmpipe, offscreen): the picture is the one the two layers give drawn one after the other,
// the shadow still shows round the body, and an opaque body's middle is its own colour.
#include "OverlayWindow.h"
#include "UiDrawScene.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/RenderOverlay.h"
#include "platform/render/Renderer.h"
#include "platform/render/uidraw/GlUiPass.h"
#include "platform/render/uidraw/LayerFold.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace engine;
using namespace test;

// Draws one list over the sky.
class ListOverlay final : public RenderOverlay {
public:
    explicit ListOverlay(bool gles) : pass_(gles) {}
    const UiDrawList* list = nullptr;
    void DrawOverlay(glm::ivec2 windowSize) override {
        if (list) {
            pass_.Draw(*list, SharedAtlas(), windowSize);
        }
    }
    bool ready() const { return pass_.ready(); }

private:
    GlUiPass pass_;
};

glm::ivec3 At(const Image& img, int x, int y) {
    return glm::ivec3(glm::ivec4(img.at(x, y)));
}

int MaxDifference(const Image& a, const Image& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i) {
        most = std::max(most, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
    }
    return most;
}

// A drop shadow under a body, as the panel and button styles make them (window pixels).
ShapeQuad Body(glm::vec4 top, glm::vec4 bottom) {
    ShapeQuad q;
    q.centre = {320, 170};
    q.half = {150, 60};
    q.corner = 18;
    q.top = top;
    q.bottom = bottom;
    return q;
}

ShapeQuad Shadow(const ShapeQuad& body, float drop, float blur, float alpha) {
    ShapeQuad q = body;
    q.centre.y += drop;
    q.half += blur * 0.25f;
    q.corner += blur * 0.25f;
    q.softness = blur;
    q.top = q.bottom = {0, 0, 0, alpha};
    return q;
}

class FoldPixels : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window_ = OverlayWindow(&error);
        ASSERT_NE(window_, nullptr) << "no GL window for the overlay tests: " << error;
        renderer_ = std::make_unique<Renderer>(rt_, *window_);
        rt_.AddService(*renderer_);
        overlay_ = std::make_unique<ListOverlay>(window_->isGLES());
        ASSERT_TRUE(overlay_->ready());
        renderer_->SetOverlay(overlay_.get());
        rt_.scenes().Register(0, "sky", [](Scene& s) {
            GameObject& eye = s.CreateObject("Eye");
            eye.LookAt({0, 0, -1});
            eye.AddComponent<Camera>();
        });
        rt_.scenes().OpenNow(0);
    }
    void TearDown() override {
        if (renderer_) {
            renderer_->SetOverlay(nullptr);
            rt_.RemoveService(*renderer_);
        }
    }
    Image Shot(UiDrawList& list) {
        BatchByKind(list);
        overlay_->list = &list;
        Image img;
        EXPECT_TRUE(renderer_->CaptureNow(img));
        overlay_->list = nullptr;
        return img;
    }

    Runtime rt_;
    Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<ListOverlay> overlay_;
};

TEST_F(FoldPixels, LooksAsTheTwoLayersDrawnInTurn) {
    struct Case {
        const char* what;
        ShapeQuad body, shadow;
        bool opaque;
    };
    const ShapeQuad glass = Body({0.06f, 0.08f, 0.12f, 0.72f}, {0.06f, 0.08f, 0.12f, 0.72f});
    const ShapeQuad button = Body({0.45f, 0.6f, 1, 1}, {0.11f, 0.22f, 0.52f, 1});
    const ShapeQuad pedal = Body({0.4f, 0.41f, 0.44f, 0.95f}, {0.14f, 0.15f, 0.17f, 0.95f});
    const Case cases[] = {
        {"glass panel", glass, Shadow(glass, 5, 12, 0.25f), false},
        {"shaded opaque button", button, Shadow(button, 4, 8, 0.4f), true},
        {"shaded see-through pedal", pedal, Shadow(pedal, 4, 8, 0.4f), false},
    };
    UiDrawList nothing;
    const Image sky = Shot(nothing);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiDrawList folded, inTurn;
        UiPainter f(folded), t(inTurn);
        ASSERT_TRUE(PaintFolded(f, c.shadow, c.body));
        EXPECT_GT(folded.quads(), 2) << "the shadow leaves its middle out";
        t.Shape(c.shadow);
        t.Shape(c.body);
        const Image a = Shot(folded), b = Shot(inTurn);
        EXPECT_LE(MaxDifference(a, b), 2);

        // The shadow still shows below the body, and not in the sky well away from it.
        const glm::ivec3 below = At(a, 320, 170 + 60 + 3), skyBelow = At(sky, 320, 170 + 60 + 3);
        EXPECT_LT(below.r + below.g + below.b, skyBelow.r + skyBelow.g + skyBelow.b - 30);
        EXPECT_EQ(At(a, 320, 300), At(sky, 320, 300));
        if (c.opaque) {
            // Its middle row is its own colour there, whatever was under it.
            const glm::vec4 mid = ShapeColourAt(c.body, 170.5f);
            const glm::ivec3 expected = glm::ivec3(glm::round(glm::vec3(mid) * 255.0f));
            const glm::ivec3 got = At(a, 320, 170);
            EXPECT_LE(std::max({std::abs(got.r - expected.r), std::abs(got.g - expected.g),
                                std::abs(got.b - expected.b)}),
                      2);
        }
    }
}

// Small soft layers (an icon's shadow) are not worth the extra quads; rims and sweeps do not
// fold at all.
TEST(Fold, OnlyWhereItPays) {
    const ShapeQuad glass = Body({0.06f, 0.08f, 0.12f, 0.72f}, {0.06f, 0.08f, 0.12f, 0.72f});
    UiDrawList list;
    UiPainter painter(list);
    ShapeQuad icon = glass;
    icon.half = {29, 29};
    icon.corner = 29;
    EXPECT_FALSE(PaintFolded(painter, Shadow(icon, 3, 6, 0.35f), icon));
    ShapeQuad rim = glass;
    rim.rim = 2;
    EXPECT_FALSE(PaintFolded(painter, Shadow(glass, 5, 12, 0.25f), rim));
    ShapeQuad swept = glass;
    swept.radial = 0.5f;
    EXPECT_FALSE(PaintFolded(painter, Shadow(glass, 5, 12, 0.25f), swept));
    EXPECT_TRUE(list.empty()) << "nothing is painted when they do not fold";
}

} // namespace
