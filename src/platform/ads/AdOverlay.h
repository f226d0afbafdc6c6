#pragma once

#include "platform/ads/AdTypes.h"
#include "platform/scene/Component.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Label;
class RectLayout;
class Sprite;
} // namespace engine

namespace engine::ads {

class AdNetwork;
class BannerView;

// Draws the house adverts with UI widgets, so the renderer shows them like any panel: a
// tappable strip or rectangle for each banner up, and the full-screen advert with its
// promotion, its close button (an interstitial's after the close delay, a video's at once)
// and, for videos, a progress bar. The full-screen advert covers everything else: banners
// are hidden under it, and the UI pass draws no caption over it (ScreenCover). The network puts one
// on top of every scene it opens; the widgets follow the network's state every late frame.
class AdOverlay : public Component {
public:
    static constexpr float kCloseButtonSize = 64;
    static constexpr float kProgressBarHeight = 12;

    explicit AdOverlay(AdNetwork& network);

    void OnCreated() override;
    void OnLateFrame() override { Refresh(); }
    // Brings the widgets in line with the network now.
    void Refresh();
    // Where a full-screen advert's close button goes on the canvas: the top-right corner,
    // moved down below any of `banners` in its way, always whole on the canvas.
    static AdRect CloseButtonRect(const std::vector<AdRect>& banners);

    struct BannerWidget {
        GameObject* object = nullptr;
        RectLayout* layout = nullptr;
        Label* text = nullptr;
        Button* button = nullptr;
        BannerView* banner = nullptr; // shown now, or null when the widget is spare
    };
    struct FullScreenWidget {
        GameObject* object = nullptr;
        Label* text = nullptr;
        Button* tap = nullptr; // the advert itself
        GameObject* close = nullptr;
        Button* closeButton = nullptr;
        GameObject* bar = nullptr;
        Sprite* barFill = nullptr;
    };
    const std::vector<BannerWidget>& banners() const { return banners_; }
    const FullScreenWidget& fullScreen() const { return full_; }

private:
    BannerWidget& AddBannerWidget();
    void BuildFullScreen();

    AdNetwork& network_;
    GameObject* root_ = nullptr;
    std::vector<BannerWidget> banners_;
    FullScreenWidget full_;
};

} // namespace engine::ads
