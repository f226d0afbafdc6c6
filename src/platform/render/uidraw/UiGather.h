#pragma once

#include "platform/render/uidraw/GlyphAtlas.h"
#include "platform/render/uidraw/UiDrawList.h"
#include "platform/ui/CanvasFit.h"

#include <optional>
#include <string>

namespace engine {

class Button;
class Scene;

// What the overlay draws besides the scene's widgets.
struct OverlayExtras {
    const Button* focused = nullptr; // outlined (keyboard and gamepad focus)
    struct Toast {
        std::string text;
        float shownFor = 0; // seconds it has been up
        float duration = 3.5f;
    };
    std::optional<Toast> toast; // the notice bubble at the bottom centre
    struct Caption {
        std::string text;
        double shownFor = 0;
        double duration = 0;
    };
    std::optional<Caption> caption;  // the caption line, above the notices
    glm::vec4 letterbox{0, 0, 0, 1}; // the bars beside or above and below the canvas
};

// Where the overlay's own bubbles sit on the canvas.
inline constexpr float kToastBottomMargin = 56; // canvas pixels from the bottom edge
inline constexpr float kToastFontSize = 24;
// The caption strip's top edge: a line there sits just below the HUD's centred cards, and
// longer captions grow down into the free middle of the bottom row.
inline constexpr float kCaptionTop = 720 - 184;
inline constexpr float kCaptionFontSize = 26;
// Fades of the bubbles, in seconds.
inline constexpr float kToastFadeIn = 0.25f, kToastFadeOut = 0.4f;
inline constexpr float kCaptionFadeIn = 0.15f, kCaptionFadeOut = 0.25f;

// How opaque a bubble is `shownFor` seconds into its `duration`: fading in, fully shown,
// fading out by the end.
float BubbleAlpha(double shownFor, double duration, double fadeIn, double fadeOut);

struct UiGatherResult {
    int widgets = 0; // sprites and labels drawn
    int labels = 0;
    bool atlasFull = false; // some glyphs found no room in the atlas
};

// Turns the active scene's UI (DrawOrder, back to front) into quads in window pixels, then the
// focus outline, the letterbox bars, the caption line and the notice bubble. Sprites take
// their look from the sprite style table; labels are set in DejaVu Sans Bold through the
// atlas (none are drawn when it has no font).
UiGatherResult GatherUi(const Scene& scene, const OverlayExtras& extras, const CanvasFit& fit,
                        GlyphAtlas& atlas, UiDrawList& out);

} // namespace engine
