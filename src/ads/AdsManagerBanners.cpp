// AdsManager: the banner family. Every show destroys the slot's view, makes a new one with the
// slot's ad unit, size and position, attaches the banner handlers and loads it; the view shows
// itself once loaded.
#include "BuildSettings.h"
#include "ads/AdsManager.h"

namespace brindor {

namespace ads = engine::ads;
using ads::AdPosition;

// The slot is taken by reference, so the caller's choice of slot decides which banner is replaced.
// Positions that share a slot therefore exclude each other, while banners in different slots can
// be up together.
void AdsManager::ShowBannerIn(std::unique_ptr<ads::BannerView>& slot, std::string_view adUnit,
                              ads::AdSize size, ads::AdPosition position) {
    if (slot) {
        slot->Destroy();
        slot.reset();
    }
    // The view takes its ad unit as a string, so the string_view is copied into one here.
    slot = std::make_unique<ads::BannerView>(std::string(adUnit), size, position);
    auto& v = *slot;
    v.OnAdLoaded.Add([this] { HandleAdLoaded(); });
    v.OnAdFailedToLoad.Add([this](const std::string& message) { HandleAdFailedToLoad(message); });
    v.OnAdOpened.Add([this] { HandleAdOpened(); });
    v.OnAdClosed.Add([this] { HandleAdClosed(); });
    v.OnAdLeftApplication.Add([this] { HandleAdLeftApplication(); });
    // Loading comes last, with all handlers in place, so that no event of this load can be missed.
    v.LoadAd(CreateAdRequest());
}

// Shares its slot with the bottom variant: calling one after the other moves the full-width banner
// instead of adding a second.
void AdsManager::ShowAdaptiveBannerTop() {
    ShowBannerIn(bannerViewAdaptive, build::kAdUnitFullWidthBanner, ads::kFullWidthBanner,
                 AdPosition::Top);
}

void AdsManager::ShowAdaptiveBannerBottom() {
    ShowBannerIn(bannerViewAdaptive, build::kAdUnitFullWidthBanner, ads::kFullWidthBanner,
                 AdPosition::Bottom);
}

// Uses the same slot, ad unit, size and position as ShowBannerTopRight, so the two are
// interchangeable, and a later ShowBannerTop or ShowBannerTopLeft replaces the splash banner.
void AdsManager::ShowBannerSplash() {
    // Returning here leaves the slot untouched: a banner that was already up when the flag was set
    // stays until it is hidden. The same goes for the other guarded shows below.
    if (AdsRemoved()) {
        return;
    }
    ShowBannerIn(bannerViewTop, build::kAdUnitBanner, ads::kStandardBanner, AdPosition::TopRight);
}

void AdsManager::ShowBannerTop() {
    if (AdsRemoved()) {
        return;
    }
    ShowBannerIn(bannerViewTop, build::kAdUnitBanner, ads::kStandardBanner, AdPosition::Top);
}

void AdsManager::ShowBannerTopLeft() {
    if (AdsRemoved()) {
        return;
    }
    ShowBannerIn(bannerViewTop, build::kAdUnitBanner, ads::kStandardBanner, AdPosition::TopLeft);
}

void AdsManager::ShowBannerTopRight() {
    if (AdsRemoved()) {
        return;
    }
    ShowBannerIn(bannerViewTop, build::kAdUnitBanner, ads::kStandardBanner, AdPosition::TopRight);
}

// Has a slot of its own, shared only with the two bottom corners, so it leaves a top banner in
// place.
void AdsManager::ShowBannerBottom() {
    if (AdsRemoved()) {
        return;
    }
    ShowBannerIn(bannerViewBottom, build::kAdUnitBanner, ads::kStandardBanner, AdPosition::Bottom);
}

void AdsManager::ShowBannerBottomLeft() {
    if (AdsRemoved()) {
        return;
    }
    ShowBannerIn(bannerViewBottom, build::kAdUnitBanner, ads::kStandardBanner,
                 AdPosition::BottomLeft);
}

void AdsManager::ShowBannerBottomRight() {
    if (AdsRemoved()) {
        return;
    }
    ShowBannerIn(bannerViewBottom, build::kAdUnitBanner, ads::kStandardBanner,
                 AdPosition::BottomRight);
}

// Makes the same request as ShowRectanagleTopLeft. All rectangle shows share one slot, so at most
// one rectangle exists at a time, whichever corner was asked for last.
void AdsManager::ShowRectangleSplash() {
    if (AdsRemoved()) {
        return;
    }
    ShowBannerIn(bannerViewRectangle, build::kAdUnitRectangle, ads::kMediumRectangle,
                 AdPosition::TopLeft);
}

void AdsManager::ShowRectanagleTopLeft() {
    if (AdsRemoved()) {
        return;
    }
    ShowBannerIn(bannerViewRectangle, build::kAdUnitRectangle, ads::kMediumRectangle,
                 AdPosition::TopLeft);
}

void AdsManager::ShowRectanagleBottomLeft() {
    if (AdsRemoved()) {
        return;
    }
    ShowBannerIn(bannerViewRectangle, build::kAdUnitRectangle, ads::kMediumRectangle,
                 AdPosition::BottomLeft);
}

void AdsManager::ShowRectangleBottomRight() {
    if (AdsRemoved()) {
        return;
    }
    ShowBannerIn(bannerViewRectangle, build::kAdUnitRectangle, ads::kMediumRectangle,
                 AdPosition::BottomRight);
}

// Hiding keeps the view in its slot; it is destroyed only when the next show reuses that slot.
// With an empty slot this does nothing, so callers need not know whether a banner was ever shown.
// The other hides work the same way.
void AdsManager::HideAdaptiveBanner() {
    if (bannerViewAdaptive) {
        bannerViewAdaptive->Hide();
    }
}

// Covers the splash banner and both top corners too, since they live in the same slot.
void AdsManager::HideBannerTop() {
    if (bannerViewTop) {
        bannerViewTop->Hide();
    }
}

void AdsManager::HideBannerBottom() {
    if (bannerViewBottom) {
        bannerViewBottom->Hide();
    }
}

void AdsManager::HideRectangle() {
    if (bannerViewRectangle) {
        bannerViewRectangle->Hide();
    }
}

// The flag is read here and again inside the show, so this wrapper and a direct call to
// ShowBannerSplash have the same effect. That holds for each wrapper below, as every show they
// call tests the flag itself.
void AdsManager::BannerSplash() {
    if (!AdsRemoved()) {
        ShowBannerSplash();
    }
}

void AdsManager::RectangleSplash() {
    if (!AdsRemoved()) {
        ShowRectangleSplash();
    }
}

void AdsManager::TopBanner() {
    if (!AdsRemoved()) {
        ShowBannerTop();
    }
}

void AdsManager::TopLeftBanner() {
    if (!AdsRemoved()) {
        ShowBannerTopLeft();
    }
}

void AdsManager::BottomBanner() {
    if (!AdsRemoved()) {
        ShowBannerBottom();
    }
}

void AdsManager::BottomLeftBanner() {
    if (!AdsRemoved()) {
        ShowBannerBottomLeft();
    }
}

void AdsManager::BottomRightBanner() {
    if (!AdsRemoved()) {
        ShowBannerBottomRight();
    }
}

void AdsManager::RectangleBottomLeftBanner() {
    if (!AdsRemoved()) {
        ShowRectanagleBottomLeft();
    }
}

// The top-right banner and the top-left rectangle have no wrapper under their own names;
// BannerSplash and RectangleSplash reach those same placements.
void AdsManager::RectangleBottomRightBanner() {
    if (!AdsRemoved()) {
        ShowRectangleBottomRight();
    }
}

} // namespace brindor
