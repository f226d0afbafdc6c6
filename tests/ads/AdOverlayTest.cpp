// The widgets that draw the house adverts: banners where the network puts them, the
// full-screen advert with its close button and progress bar, and always over the scene's UI.
#include "platform/ads/AdOverlay.h"

#include "AdsFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Sprite.h"

#include <algorithm>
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

// EXPECT_EQ only records a wrong count and carries on, so at(0) is what stops an empty result: it
// throws instead of handing back a bad reference. The overlay belongs to the scene that is open
// now, so ask again after a scene switch.
AdOverlay& OverlayOf(test::AdsFixture& f) {
    auto overlays = f.rt.scene().FindObjectsOfType<AdOverlay>(true);
    EXPECT_EQ(overlays.size(), 1u);
    return *overlays.at(0);
}

// The pointers lead into the overlay's own widgets rather than to copies, but which ones are
// listed is fixed at the moment of the call. Ask again after a show or hide has had its frame.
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
    // With the order panel, overlay, banner the walk starts at the overlay and meets only its own
    // layouts, so the answer is true. With overlay, panel it meets the panel's different root and
    // the answer is false.
    const auto at = std::find(order.begin(), order.end(), root);
    if (at == order.end()) {
        return false;
    }
    for (auto it = at; it != order.end(); ++it) {
        if ((*it)->gameObject().root() != &overlay.gameObject()) {
            return false;
        }
    }
    // An overlay that is first in the order has nothing beneath it, so the check would prove
    // nothing; it counts as a failure. That is why the drawing-order test adds a panel to both
    // scenes.
    return at != order.begin();
}

} // namespace

TEST(AdOverlay, BannersShowAtTheirPlaceWithTheirPromotionAndGoWhenHidden) {
    test::AdsFixture f;
    auto& m = f.OpenWithManager(AddPanel);
    m.ShowBannerTop();
    m.ShowRectanagleBottomLeft();
    f.Settle();
    auto& overlay = OverlayOf(f);
    auto up = ActiveBanners(overlay);
    ASSERT_EQ(up.size(), 2u);
    for (const auto* w : up) {
        ASSERT_NE(w->banner, nullptr);
        const auto r = w->banner->rect();
        const auto drawn = w->layout->screenRect();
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
    EXPECT_EQ(f.Count("HandleAdOpened event received"), 1);

    m.HideBannerTop();
    f.rt.RunFrames(1);
    // The old list still points at the hidden widget, so it is gathered afresh. The one left must
    // be the rectangle, which proves that the hide reached the right widget.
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
    f.rt.RunFrames(1);
    // Without this stop, a switch that never happened would leave scene 0 open, and the check
    // below would merely repeat the one above.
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
            m.GameComplete();
        }
        ASSERT_TRUE(f.FullScreenIs(c.kind));
        f.rt.RunFrames(1);
        // The frame above is taken off the wait, so the total matches the case: 7.5 s becomes
        // int(224 + 0.5) = 224 frames plus one, 225 at 30 a second. At 0 s the sum is int(-0.5) =
        // 0, leaving just the one frame that lets the widgets catch up.
        f.Seconds(c.seconds - 1.0 / 30);
        const auto& w = OverlayOf(f).fullScreen();
        ASSERT_TRUE(w.object->activeInHierarchy());
        EXPECT_EQ(w.text->text, f.fullScreen()->promotion.text);
        EXPECT_EQ(w.close->activeInHierarchy(), c.closeShown);
        EXPECT_EQ(w.bar->activeInHierarchy(), c.barShown);
        if (c.barShown) {
            // Half full at 7.5 s puts the whole video at about 15 s, so one frame moves the bar by
            // roughly 0.002. The tolerance of 0.01 absorbs that, which lets the start case expect
            // 0 after its first frame.
            EXPECT_NEAR(w.barFill->fillAmount(), c.fill, 0.01);
        }
        // A hidden close button cannot be pressed; a shown one takes the advert down.
        EXPECT_EQ(w.closeButton->Click(), c.closeShown);
        EXPECT_EQ(f.fullScreen() == nullptr, c.closeShown);
        f.Settle();
        EXPECT_EQ(w.object->activeInHierarchy(), !c.closeShown);
        EXPECT_EQ(f.grants, c.grants);
    }
}
