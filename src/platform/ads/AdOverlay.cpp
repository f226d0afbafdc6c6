/*
 * Mirrors the ad network's state into UI widgets and passes taps back to it. OnCreated builds the
 * full-screen panel once; Refresh, run then and again each late frame, reads the visible banners
 * and the full-screen advert and rewrites the widgets from them. Banner widgets form a pool that
 * grows on demand and is reused by position. A tap changes no widget directly: it goes to the
 * banner or the network, and its effect shows at a later Refresh.
 */
#include "platform/ads/AdOverlay.h"

#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScreenCover.h"
#include "platform/ui/Sprite.h"

#include <algorithm>

namespace engine::ads {

namespace {

constexpr glm::vec4 kBannerColour{0.12f, 0.32f, 0.62f, 1};
constexpr glm::vec4 kBackdropColour{0.05f, 0.07f, 0.12f, 0.94f};
constexpr glm::vec4 kBarColour{1, 1, 1, 0.25f};
constexpr glm::vec4 kBarFillColour{1.0f, 0.78f, 0.2f, 1};

// Where a widget hangs in its parent (see RectLayout).
struct Place {
    glm::vec2 anchor, pivot, offset, size;
};

GameObject& Child(GameObject& parent, const char* name, Place p) {
    GameObject& o = parent.scene().CreateObject(name, &parent);
    o.AddComponent<RectLayout>(p.anchor, p.pivot, p.offset, p.size);
    return o;
}

// From the parent's top-left corner.
Place TopLeft(glm::vec2 size) {
    return {{0, 0}, {0, 0}, {0, 0}, size};
}

// A gap smaller than the margin counts as an overlap, while a gap of exactly the margin does not;
// CloseButtonRect relies on this to stop moving.
bool Overlaps(const AdRect& a, const AdRect& b, int margin) {
    return a.x < b.x + b.width + margin && b.x < a.x + a.width + margin &&
           a.y < b.y + b.height + margin && b.y < a.y + a.height + margin;
}

} // namespace

// On a canvas 1280 wide the button starts at x 1200, y 16. A 300 by 250 banner at x 980, y 0 is in
// its way and moves it to y 266, which is 250 plus the margin.
AdRect AdOverlay::CloseButtonRect(const std::vector<AdRect>& banners) {
    constexpr int kMargin = 16;
    const int size = int(kCloseButtonSize);
    AdRect r{int(kCanvasSize.x) - kMargin - size, kMargin, size, size};
    // Below every banner in its way (banners stack from the top, so one pass down the list,
    // again after each move, settles it).
    for (bool moved = true; moved;) {
        moved = false;
        for (const AdRect& b : banners) {
            // Each move goes strictly downwards to just clear of one banner, so no banner can push
            // the button twice and the loop ends.
            if (Overlaps(r, b, kMargin) && r.y < b.y + b.height + kMargin) {
                r.y = b.y + b.height + kMargin;
                moved = true;
            }
        }
    }
    // Never off the screen: at worst over the progress bar's corner, still whole.
    r.y = std::min(r.y, int(kCanvasSize.y) - int(kProgressBarHeight) - kMargin - size);
    return r;
}

AdOverlay::AdOverlay(AdNetwork& network) : network_(network) {}

void AdOverlay::OnCreated() {
    root_ = &gameObject();
    if (!root_->GetComponent<RectLayout>()) {
        root_->AddComponent<RectLayout>(glm::vec2{0, 0}, glm::vec2{0, 0}, glm::vec2{0, 0},
                                        kCanvasSize);
    }
    // The panel hangs from root_ and Refresh uses its widgets unchecked, so root_ comes first and
    // Refresh last.
    BuildFullScreen();
    Refresh();
}

AdOverlay::BannerWidget& AdOverlay::AddBannerWidget() {
    BannerWidget w;
    w.object = &Child(*root_, "Banner", TopLeft({0, 0}));
    w.layout = w.object->GetComponent<RectLayout>();
    w.object->AddComponent<Sprite>("house_ad_banner").colour = kBannerColour;
    w.button = &w.object->AddComponent<Button>();
    // The listener keeps the widget's index, not its address, because banners_ may move its
    // elements as it grows. This is the slot the push_back below fills.
    const std::size_t index = banners_.size();
    w.button->AddListener("AdBannerClick", [this, index] {
        // The banner the widget showed may have gone since: only a banner still up is tapped.
        const auto up = network_.VisibleBanners();
        BannerView* shown = banners_[index].banner;
        if (shown && std::find(up.begin(), up.end(), shown) != up.end()) {
            shown->Click();
        }
    });
    // Centred with no size yet; Refresh gives it the size of the banner shown.
    GameObject& text = Child(*w.object, "Text", Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    w.text = &text.AddComponent<Label>();
    w.text->fontSize = 16;
    w.object->SetActive(false);
    banners_.push_back(w);
    return banners_.back();
}

void AdOverlay::BuildFullScreen() {
    auto& f = full_;
    f.object = &Child(*root_, "FullScreenAd", TopLeft(kCanvasSize));
    f.object->AddComponent<Sprite>("house_ad_backdrop").colour = kBackdropColour;
    f.object->AddComponent<ScreenCover>();
    f.tap = &f.object->AddComponent<Button>();
    f.tap->AddListener("AdClick", [this] { network_.ClickFullScreen(); });

    GameObject& text =
        Child(*f.object, "Text", Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 200}});
    f.text = &text.AddComponent<Label>();
    f.text->fontSize = 48;

    f.close = &Child(*f.object, "Close", TopLeft({kCloseButtonSize, kCloseButtonSize}));
    f.close->AddComponent<Sprite>("house_ad_close");
    f.closeButton = &f.close->AddComponent<Button>();
    f.closeButton->AddListener("AdClose", [this] { network_.CloseFullScreen(); });
    Child(*f.close, "X", TopLeft({kCloseButtonSize, kCloseButtonSize}))
        .AddComponent<Label>("X")
        .colour = {0, 0, 0, 1};

    // Anchor and pivot at {0, 1} pin the bar to the bottom-left corner, since y runs down.
    f.bar = &Child(*f.object, "Progress",
                   Place{{0, 1}, {0, 1}, {0, 0}, {kCanvasSize.x, kProgressBarHeight}});
    f.bar->AddComponent<Sprite>("house_ad_bar").colour = kBarColour;
    GameObject& fill = Child(*f.bar, "Fill", TopLeft({kCanvasSize.x, kProgressBarHeight}));
    f.barFill = &fill.AddComponent<Sprite>("house_ad_bar_fill");
    f.barFill->colour = kBarFillColour;
    f.barFill->fillMethod = FillMethod::Horizontal;
    f.object->SetActive(false);
}

void AdOverlay::Refresh() {
    if (!root_) {
        return;
    }
    const auto up = network_.VisibleBanners();
    while (banners_.size() < up.size()) {
        AddBannerWidget();
    }
    const FullScreenAd* ad = network_.fullScreen();
    for (std::size_t i = 0; i < banners_.size(); ++i) {
        auto& w = banners_[i];
        // Widgets follow the order of the list, not a particular banner: with two up, hiding the
        // first moves the second into widget 0 and leaves widget 1 spare, kept for later.
        w.banner = i < up.size() ? up[i] : nullptr;
        // A full-screen advert covers the banners (they stay up and come back after it).
        if (!w.banner || ad) {
            w.object->SetActive(false);
            continue;
        }
        const AdRect r = w.banner->rect();
        w.layout->offset = {float(r.x), float(r.y)};
        w.layout->size = {float(r.width), float(r.height)};
        if (auto* textLayout = w.text->gameObject().GetComponent<RectLayout>()) {
            textLayout->size = w.layout->size;
        }
        w.text->text = w.banner->promotion() ? w.banner->promotion()->text : std::string();
        w.object->SetActive(true);
    }

    full_.object->SetActive(ad != nullptr);
    if (ad) {
        std::vector<AdRect> banners;
        // Banners hidden under the advert still count as up, so the close button keeps clear of
        // their places too.
        for (BannerView* b : up) {
            banners.push_back(b->rect());
        }
        const AdRect close = CloseButtonRect(banners);
        auto* closeLayout = full_.close->GetComponent<RectLayout>();
        closeLayout->offset = {float(close.x), float(close.y)};
        full_.text->text = ad->promotion.text;
        full_.close->SetActive(ad->closeButtonShown());
        full_.bar->SetActive(ad->isVideo());
        full_.barFill->setFillAmount(ad->progress());
    }
}

} // namespace engine::ads
