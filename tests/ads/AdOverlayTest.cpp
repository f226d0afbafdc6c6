// The widgets that draw the house adverts: banners where the network puts them, the
// full-screen advert with its close button and progress bar, and always over the scene's UI.
#include "platform/ads/AdOverlay.h"

#include "AdsFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasFit.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using brindor::AdsManager;
using engine::ads::AdOverlay;
using Kind = engine::ads::FullScreenAd::Kind;

namespace {

// A scene panel of the game's own UI, covering the screen.
void AddPanel(engine::Scene& s) {
    s.CreateObject("MenuPanel")
        .AddComponent<engine::RectLayout>(glm::vec2{0, 0}, glm::vec2{0, 0}, glm::vec2{0, 0},
                                          engine::kCanvasSize);
}

// Insists on exactly one overlay in the open scene. With none, at(0) throws and ends the test
// instead of reading outside the list.
AdOverlay& OverlayOf(test::AdsFixture& f) {
    auto overlays = f.rt.scene().FindObjectsOfType<AdOverlay>(true);
    EXPECT_EQ(overlays.size(), 1u);
    return *overlays.at(0);
}

// The pointers lead into the overlay's own widget list, so tests ask again after a change instead
// of keeping an old answer.
std::vector<const AdOverlay::BannerWidget*> ActiveBanners(const AdOverlay& o) {
    std::vector<const AdOverlay::BannerWidget*> up;
    for (const auto& w : o.banners()) {
        if (w.object->activeInHierarchy()) {
            up.push_back(&w);
        }
    }
    return up;
}

// Whether every layout of the overlay comes after every other layout in drawing order.
bool DrawnOnTop(const engine::Scene& scene, const AdOverlay& overlay) {
    const auto order = engine::DrawOrder(scene);
    const auto* root = overlay.gameObject().GetComponent<engine::RectLayout>();
    const auto at = std::find(order.begin(), order.end(), root);
    if (at == order.end()) {
        return false;
    }
    // Everything drawn from the overlay's root onward must belong to the overlay; a single foreign
    // layout after it would cover an advert.
    for (auto it = at; it != order.end(); ++it) {
        if ((*it)->gameObject().root() != &overlay.gameObject()) {
            return false;
        }
    }
    // Something must also be drawn before the root, so a scene without any other UI cannot pass by
    // default.
    return at != order.begin();
}

} // namespace

TEST(AdOverlay, BannersShowAtTheirPlaceWithTheirPromotionAndGoWhenHidden) {
    test::AdsFixture f;
    auto& m = f.OpenWithManager(AddPanel);
    m.ShowBannerTop();
    m.ShowRectanagleBottomLeft();
    // Loads are answered on a worker, so the banners exist for certain only after Settle has
    // waited and run the frame that handles the answers.
    f.Settle();
    auto& overlay = OverlayOf(f);
    auto up = ActiveBanners(overlay);
    ASSERT_EQ(up.size(), 2u);
    for (const auto* w : up) {
        ASSERT_NE(w->banner, nullptr);
        const auto r = w->banner->rect();
        const auto drawn = w->layout->screenRect();
        // Exact equality is meant: the widget takes the banner's canvas rectangle as it is, with
        // no rounding or margin.
        EXPECT_EQ(drawn.min, glm::vec2(r.x, r.y));
        EXPECT_EQ(drawn.size, glm::vec2(r.width, r.height));
        EXPECT_EQ(w->text->text, w->banner->promotion()->text);
        EXPECT_FALSE(w->text->text.empty());
    }

    // Tapping the rectangle's widget taps that banner.
    const auto rectangle = std::find_if(
        up.begin(), up.end(), [&](auto* w) { return w->banner == m.bannerViewRectangle.get(); });
    ASSERT_NE(rectangle, up.end());
    EXPECT_TRUE((*rectangle)->button->Click());
    f.rt.RunFrames(1);
    // Two banners are up, so a count of one shows that the tap reached a single banner.
    EXPECT_EQ(f.Count("HandleAdOpened event received"), 1);

    m.HideBannerTop();
    f.rt.RunFrames(1);
    // The earlier list still holds the hidden banner's widget, so it is collected afresh.
    up = ActiveBanners(overlay);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0]->banner, m.bannerViewRectangle.get());
}

TEST(AdOverlay, EveryOpenedSceneGetsOneOverlayDrawnOverItsOwnUi) {
    test::AdsFixture f;
    f.OpenWithManager(AddPanel);
    EXPECT_TRUE(DrawnOnTop(f.rt.scene(), OverlayOf(f)));

    f.rt.scenes().Register(1, "menu", [](engine::Scene& s) {
        s.CreateObject("AdsManager").AddComponent<AdsManager>(); // a second manager, inert
        AddPanel(s);
    });
    f.rt.scenes().LoadScene(1);
    // The new scene is checked only after a frame has run, which gives the requested load time to
    // take effect.
    f.rt.RunFrames(1);
    ASSERT_EQ(f.rt.scenes().activeBuildIndex(), 1);
    // The surviving manager comes first in the new scene; its adverts must not draw under.
    EXPECT_TRUE(DrawnOnTop(f.rt.scene(), OverlayOf(f)));
}

TEST(AdOverlay, FullScreenWidgetsFollowTheAdvertAndItsCloseButtonCloses) {
    struct Case {
        const char* name;
        Kind kind;
        double seconds;
        bool closeShown;
        bool barShown;
        float fill;
        int grants; // after closing with the button
    };
    // The interstitial's close button must appear somewhere between 1 s and 3.1 s, while both
    // videos show theirs throughout. Half a bar at 7.5 s means a 15 s video, so 15.5 s lies past
    // the end: the bar stays at 1 and closing pays the reward.
    const Case cases[] = {
        {"interstitial at 1 s", Kind::Interstitial, 1, false, false, 0, 0},
        {"interstitial at 3.1 s", Kind::Interstitial, 3.1, true, false, 0, 0},
        {"rewarded at the start", Kind::RewardedVideo, 0, true, true, 0, 0},
        {"rewarded half way", Kind::RewardedVideo, 7.5, true, true, 0.5f, 0},
        {"rewarded at the end", Kind::RewardedVideo, 15.5, true, true, 1, 1},
        {"service video half way", Kind::ServiceVideo, 7.5, true, true, 0.5f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::AdsFixture f;
        auto& m = f.OpenWithManager();
        if (c.kind == Kind::Interstitial) {
            m.RequestInterstitialSplash();
            f.Settle();
            m.ShowInterstitialSplash();
        } else if (c.kind == Kind::RewardedVideo) {
            m.RequestRewardBasedVideo();
            f.Settle();
            m.ShowRewardedVideo();
        } else {
            // The service video comes up straight from GameComplete, without a request and a
            // Settle as for the other two kinds.
            m.GameComplete();
        }
        ASSERT_TRUE(f.FullScreenIs(c.kind));
        f.rt.RunFrames(1);
        // The frame just run counts towards the time. For 3.1 s, Seconds gets about 3.067 and runs
        // 92 frames, 93 in all; for 0 s it gets a negative value that rounds to no frames.
        f.Seconds(c.seconds - 1.0 / 30);
        const auto& w = OverlayOf(f).fullScreen();
        ASSERT_TRUE(w.object->activeInHierarchy());
        EXPECT_EQ(w.text->text, f.fullScreen()->promotion.text);
        EXPECT_EQ(w.close->activeInHierarchy(), c.closeShown);
        EXPECT_EQ(w.bar->activeInHierarchy(), c.barShown);
        if (c.barShown) {
            // One frame is 1/450 of a 15 s video, about 0.002, so the tolerance allows a few
            // frames of drift but not a wrong length.
            EXPECT_NEAR(w.barFill->fillAmount(), c.fill, 0.01);
        }
        // A hidden close button cannot be pressed; a shown one takes the advert down.
        EXPECT_EQ(w.closeButton->Click(), c.closeShown);
        // The advert is gone from the network as soon as the click returns; its widget is checked
        // only after Settle has run another frame.
        EXPECT_EQ(f.fullScreen() == nullptr, c.closeShown);
        f.Settle();
        EXPECT_EQ(w.object->activeInHierarchy(), !c.closeShown);
        // Only the rewarded video watched to its end pays. Closing it half way, or closing the
        // service video, must leave the count at 0.
        EXPECT_EQ(f.grants, c.grants);
    }
}

namespace {

// The corner goes through the fit's full mapping, while a size has no position and is only scaled.
engine::ScreenRect ToWindow(const engine::CanvasFit& fit, engine::ScreenRect canvas) {
    return {fit.ToWindow(canvas.min), canvas.size * fit.scale};
}

// Being clear on one axis is enough, and shared edges count as apart: a box ending at x = 980 does
// not overlap one starting there.
bool Apart(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    return a.max().x <= b.min.x || b.max().x <= a.min.x || a.max().y <= b.min.y ||
           b.max().y <= a.min.y;
}

} // namespace

TEST(AdOverlay, TheCloseButtonIsWholeLargeAndClearOfEveryBannerAt16x9And4x3) {
    struct Case {
        const char* name;
        std::function<void(AdsManager&)> banners;
    };
    const Case cases[] = {
        {"no banner", [](AdsManager&) {}},
        {"top", [](AdsManager& m) { m.ShowBannerTop(); }},
        {"top, full width", [](AdsManager& m) { m.ShowAdaptiveBannerTop(); }},
        {"top right", [](AdsManager& m) { m.ShowBannerTopRight(); }},
        {"top right and a rectangle top left",
         [](AdsManager& m) {
             m.ShowBannerTopRight();
             m.ShowRectanagleTopLeft();
         }},
        {"bottom right rectangle", [](AdsManager& m) { m.ShowRectangleBottomRight(); }},
    };
    // Two 16:9 and three 4:3 sizes. They only feed the fit's arithmetic and no window is resized,
    // so one scene serves all five.
    const glm::vec2 windows[] = {{1280, 720}, {1920, 1080}, {960, 720}, {1024, 768}, {640, 480}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::AdsFixture f;
        auto& m = f.OpenWithManager(AddPanel);
        c.banners(m);
        f.Settle();
        // The rectangles are copied out before the video opens, because ActiveBanners finds
        // nothing once the full-screen advert is up.
        std::vector<engine::ads::AdRect> up;
        for (const auto* w : ActiveBanners(OverlayOf(f))) {
            up.push_back(w->banner->rect());
        }
        m.RequestRewardBasedVideo();
        f.Settle();
        m.ShowRewardedVideo();
        f.rt.RunFrames(2);
        const auto& full = OverlayOf(f).fullScreen();
        ASSERT_TRUE(full.close->activeInHierarchy());
        // The full-screen advert covers the banners: none is drawn while it is up.
        EXPECT_TRUE(ActiveBanners(OverlayOf(f)).empty());
        const engine::ScreenRect close =
            full.close->GetComponent<engine::RectLayout>()->screenRect();
        for (glm::vec2 window : windows) {
            SCOPED_TRACE(std::to_string(int(window.x)) + "x" + std::to_string(int(window.y)));
            const engine::CanvasFit fit = engine::FitCanvasToWindow(window);
            const engine::ScreenRect drawn = ToWindow(fit, close);
            EXPECT_GE(drawn.min.x, 0);
            EXPECT_GE(drawn.min.y, 0);
            EXPECT_LE(drawn.max().x, window.x);
            EXPECT_LE(drawn.max().y, window.y);
            // A 64-unit button needs a scale of at least 0.6875 to measure 44 pixels, so the
            // smallest window is held only to the checks on staying inside and clear of banners.
            if (window.y >= 720) { // the phone-sized and larger screens the game is made for
                EXPECT_GE(drawn.size.x, 44);
                EXPECT_GE(drawn.size.y, 44);
            }
            for (const auto& b : up) {
                const engine::ScreenRect banner =
                    ToWindow(fit, {{float(b.x), float(b.y)}, {float(b.width), float(b.height)}});
                EXPECT_TRUE(Apart(drawn, banner)) << b.x << "," << b.y;
            }
        }
    }
}

TEST(AdOverlay, TheCloseButtonStepsBelowBannersStackedInTheCorner) {
    using engine::ads::AdRect;
    const AdRect full{0, 0, 1280, 50}, rectangle{980, 0, 300, 250}, strip{0, 670, 1280, 50};
    const AdRect alone = AdOverlay::CloseButtonRect({});
    // The margin is 16 units from the top and the right: 1200 + 64 + 16 = 1280.
    EXPECT_EQ(alone, (AdRect{1200, 16, 64, 64}));
    EXPECT_EQ(AdOverlay::CloseButtonRect({full}).y, 66);
    // The lowest edge in the corner decides, not the last banner given: the rectangle ends at 250,
    // and 250 + 16 = 266, although the strip ending at 50 comes after it.
    EXPECT_EQ(AdOverlay::CloseButtonRect({rectangle, full}).y, 266);
    // A strip along the bottom starts at y = 670, far below the button, and must not move it.
    EXPECT_EQ(AdOverlay::CloseButtonRect({strip}), alone);
}
