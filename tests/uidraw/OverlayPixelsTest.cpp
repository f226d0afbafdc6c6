// The UI pass on a real GL context (llvmpipe, offscreen): the check scene (a sky camera with a
// bar filled to half, a label and a button), a notice and a caption, checked on the picture.
#include "OverlayWindow.h"
#include "UiDrawScene.h"
#include "content/demo/HudDemo.h"
#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/uidraw/UiOverlay.h"
#include "platform/speech/SpeechService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectLayout.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace engine;
using namespace test;

constexpr glm::vec4 kBarGreen{0.15f, 0.85f, 0.25f, 1};

struct Box {
    int x0, y0, x1, y1;
};

// Where a widget of the scene is, in window pixels.
Box Where(const Scene& scene, const char* name) {
    const GameObject* o = scene.Find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) {
        return {};
    }
    const ScreenRect r = o->GetComponent<RectLayout>()->screenRect();
    const CanvasFit fit = FitCanvasToWindow({kWindowWidth, kWindowHeight});
    const glm::ivec2 lo = glm::round(fit.ToWindow(r.min)), hi = glm::round(fit.ToWindow(r.max()));
    return {lo.x, lo.y, hi.x, hi.y};
}

glm::vec3 At(const Image& img, int x, int y) {
    return glm::vec3(img.at(x, y)) / 255.0f;
}
bool Greenish(glm::vec3 c) {
    return c.g > 0.45f && c.g > 1.5f * c.r && c.g > 1.5f * c.b;
}
bool Yellowish(glm::vec3 c) {
    return c.r > 0.7f && c.g > 0.55f && c.b < 0.35f;
}
bool Bluish(glm::vec3 c) {
    return c.b > 0.6f && c.b > 1.8f * c.r;
}
bool Gold(glm::vec3 c) {
    return c.r > 0.75f && c.g > 0.55f && c.b < 0.5f && c.r > c.b + 0.3f;
}
bool Magenta(glm::vec3 c) {
    return c.r > 0.7f && c.b > 0.6f && c.g < 0.35f;
}
bool White(glm::vec3 c) {
    return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f;
}
// Light grey or white: thin letters at small sizes are antialiased below pure white.
bool Light(glm::vec3 c) {
    return c.r > 0.65f && c.g > 0.65f && c.b > 0.65f;
}
float Diff(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = glm::abs(a - b);
    return std::max(d.r, std::max(d.g, d.b));
}
template <class Pred> int Count(const Image& img, Box b, Pred pred) {
    int n = 0;
    for (int y = b.y0; y < b.y1; ++y) {
        for (int x = b.x0; x < b.x1; ++x) {
            n += pred(At(img, x, y)) ? 1 : 0;
        }
    }
    return n;
}

class OverlayPixels : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window_ = OverlayWindow(&error);
        ASSERT_NE(window_, nullptr) << "no GL window for the overlay tests: " << error;
        ASSERT_TRUE(window_->hasGraphics());
        rt_.AddService(device_);
        rt_.AddService(Speech()); // moves the caption on
        input_ = std::make_unique<InputSystem>(rt_);
        renderer_ = std::make_unique<Renderer>(rt_, *window_);
        rt_.AddService(*renderer_);
    }
    void TearDown() override {
        overlay_.reset();
        if (renderer_) {
            rt_.RemoveService(*renderer_);
        }
        rt_.RemoveService(Speech());
        rt_.RemoveService(device_);
        Speech().captions().Clear();
    }

    void Open(UiOverlaySettings settings = {}) {
        overlay_ = std::make_unique<UiOverlay>(rt_, *renderer_, std::move(settings));
        rt_.scenes().Register(0, "hud check", brindor::content::BuildHudCheckScene);
        rt_.scenes().OpenNow(0);
        bar_ = Where(rt_.scene(), "FuelBar");
        label_ = Where(rt_.scene(), "Name");
        go_ = Where(rt_.scene(), "Go");
        dial_ = Where(rt_.scene(), "Dial");
        button_ = rt_.scene().Find("Go")->GetComponent<Button>();
    }

    Image Shot(int frames) {
        for (int i = 0; i < frames; ++i) {
            rt_.Frame(1.0 / 30);
        }
        Image img;
        EXPECT_TRUE(renderer_->CaptureNow(img));
        EXPECT_EQ(img.width, kWindowWidth);
        EXPECT_EQ(img.height, kWindowHeight);
        return img;
    }

    Runtime rt_;
    Device device_;
    Window* window_ = nullptr;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<UiOverlay> overlay_;
    Button* button_ = nullptr;
    Box bar_{}, label_{}, go_{}, dial_{}; // in window pixels
};

TEST_F(OverlayPixels, DrawsTheHudOverTheSky) {
    Open();
    // First without the notice and caption, to know the sky under them.
    const Image before = Shot(1);
    input_->focus().SetFocus(button_);
    device_.ShowToast("Fuel tank refilled");
    Speech().captions().Show("Turn left at the lights", 30);
    const Image img = Shot(12); // 0.4 s: both have faded in
    const SkyMaterial& sky = renderer_->sky();

    // Sky above the widgets, between its horizon and zenith colours.
    const glm::vec3 top = At(img, 320, 4);
    EXPECT_GT(top.b, top.r) << "sky";
    EXPECT_LT(Diff(top, glm::mix(sky.horizonColor, sky.zenithColor, 0.5f)), 0.3f);
    EXPECT_LT(Diff(At(img, 600, 20), At(before, 600, 20)), 0.01f) << "no widget there";

    // The bar's colour in its left half, and not in its right half.
    const int midY = (bar_.y0 + bar_.y1) / 2, cut = (bar_.x0 + bar_.x1) / 2;
    EXPECT_TRUE(Greenish(At(img, bar_.x0 + 60, midY)));
    EXPECT_TRUE(Greenish(At(img, cut - 4, midY)));
    EXPECT_FALSE(Greenish(At(img, cut + 4, midY)));
    EXPECT_FALSE(Greenish(At(img, bar_.x1 - 60, midY)));
    EXPECT_EQ(Count(img, {cut + 2, bar_.y0, bar_.x1 + 4, bar_.y1}, Greenish), 0);

    // The label's letters inside its rectangle, and nowhere round it.
    EXPECT_GT(Count(img, label_, Yellowish), 150);
    const Box around{label_.x0 - 20, label_.y0 - 20, label_.x1 + 20, label_.y1 + 20};
    EXPECT_EQ(Count(img, around, Yellowish), Count(img, label_, Yellowish));

    // The button's panel, its white label, and the focus ring just outside it.
    EXPECT_TRUE(Bluish(At(img, go_.x0 + 10, (go_.y0 + go_.y1) / 2)));
    EXPECT_GT(Count(img, go_, White), 20);
    EXPECT_GT(Count(img, {go_.x1, go_.y0, go_.x1 + 6, go_.y1}, Gold), 10);
    EXPECT_EQ(Count(before, {go_.x1, go_.y0, go_.x1 + 6, go_.y1}, Gold), 0);

    // The dial swept clockwise from the top through three eighths of a turn: the top-right
    // quarter and the right half of the bottom-right one, nothing on the left.
    const glm::ivec2 hub{(dial_.x0 + dial_.x1) / 2, (dial_.y0 + dial_.y1) / 2};
    const int r = (dial_.x1 - dial_.x0) / 4; // half way out
    struct Look {
        int degrees; // clockwise from the top
        bool swept;
    };
    for (const Look l : {Look{20, true}, Look{80, true}, Look{120, true}, Look{160, false},
                         Look{200, false}, Look{290, false}, Look{340, false}}) {
        const float a = glm::radians(static_cast<float>(l.degrees));
        const glm::ivec2 p =
            hub +
            glm::ivec2(glm::round(glm::vec2(std::sin(a), -std::cos(a)) * static_cast<float>(r)));
        EXPECT_EQ(Magenta(At(img, p.x, p.y)), l.swept) << l.degrees << " degrees";
    }

    // The notice's bubble at the bottom centre: its dark glass over the sky, white text on it,
    // and as far to the left of the centre as to the right.
    const int bubbleRow = 328;
    const glm::vec3 glass{0.1f, 0.11f, 0.14f};
    int left = -1, right = -1;
    for (int x = 0; x < kWindowWidth; ++x) {
        const glm::vec3 expected = glm::mix(At(before, x, bubbleRow), glass, 0.9f);
        if (Diff(At(img, x, bubbleRow), expected) < 0.06f) {
            left = left < 0 ? x : left;
            right = x;
        }
    }
    ASSERT_GE(left, 0) << "no bubble at the bottom";
    EXPECT_NEAR((left + right) / 2.0, kWindowWidth / 2.0, 3.0);
    EXPECT_GT(right - left, 100);
    const Box toastText{left, 300, right, 334};
    EXPECT_GT(Count(img, toastText, White), 40);

    // The caption line above it.
    const Box captionRows{100, 262, 540, 292};
    EXPECT_GT(Count(img, captionRows, Light), 60);
    EXPECT_EQ(Count(before, captionRows, Light), 0);
    EXPECT_EQ(Count(img, {100, 293, 540, 299}, Light), 0) << "a gap between the two";

    // Nothing here overlaps text drawn before it: one run of shapes, the swept dial (at the end
    // of the shapes, which do not cover it) and one run of glyphs.
    EXPECT_TRUE(overlay_->stats().drawn);
    EXPECT_EQ(overlay_->stats().drawCalls, 3);
    EXPECT_GT(overlay_->stats().quads, 30);
    EXPECT_EQ(overlay_->stats().labels, 2);
    EXPECT_EQ(overlay_->stats().widgets, 5);
}

// Without its font the overlay says so once and draws everything but the text.
TEST_F(OverlayPixels, WithoutTheFontDrawsShapesButNoText) {
    LogCapture log;
    UiOverlaySettings settings;
    settings.fonts = {"/nonexistent/DejaVuSans.ttf", "/nonexistent/DejaVuSans-Bold.ttf"};
    Open(settings);
    const Image img = Shot(2);
    const int midY = (bar_.y0 + bar_.y1) / 2;
    EXPECT_TRUE(Greenish(At(img, bar_.x0 + 60, midY)));
    EXPECT_EQ(Count(img, label_, Yellowish), 0);
    EXPECT_EQ(overlay_->stats().glyphQuads, 0);
    int said = 0;
    for (const std::string& line : log.lines()) {
        said += line.find("labels are not drawn") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(said, 1);
}

// Headless: the overlay hangs on the renderer, draws nothing, and lets go when it goes.
TEST(HeadlessOverlay, DrawsNothingAndNeverFails) {
    auto window = OpenNullWindow();
    Runtime rt;
    Device device;
    rt.AddService(device);
    Renderer renderer(rt, *window);
    rt.AddService(renderer);
    {
        UiOverlay overlay(rt, renderer);
        EXPECT_EQ(renderer.overlay(), &overlay);
        rt.scenes().Register(0, "hud", [](Scene& s) {
            Paint(Element(s, "Bar", {10, 10}, {100, 20}), "bar_fill", kBarGreen);
            Element(s, "Name", {10, 40}, {100, 20}).AddComponent<Label>("Brindor");
        });
        rt.scenes().OpenNow(0);
        device.ShowToast("A notice");
        rt.RunFrames(3);
        EXPECT_FALSE(overlay.stats().drawn);
        EXPECT_EQ(overlay.stats().drawCalls, 0);
    }
    EXPECT_EQ(renderer.overlay(), nullptr);
    rt.RunFrames(1);
    rt.RemoveService(renderer);
    rt.RemoveService(device);
}

} // namespace
