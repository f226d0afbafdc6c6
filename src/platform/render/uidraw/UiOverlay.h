#pragma once

#include "platform/render/RenderOverlay.h"
#include "platform/render/uidraw/GlyphAtlas.h"
#include "platform/render/uidraw/UiDrawList.h"
#include "platform/render/uidraw/UiGather.h"
#include "platform/ui/CanvasFit.h"

#include <memory>

namespace engine {

class GlUiPass;
class Renderer;
class Runtime;

struct UiOverlaySettings {
    FontFiles fonts;
    // The bars beside (or above and below) the canvas when the window is not 16:9. A clear
    // colour lets the 3D picture show through them.
    glm::vec4 letterbox{0, 0, 0, 1};
    // Waits for the GPU before and after the pass to time it alone (benchmarks); this stalls
    // the pipeline, so leave it off in the game.
    bool timePass = false;
};

// What the last frame's overlay drew.
struct UiOverlayStats {
    bool drawn = false; // false headless, or when there was nothing to draw
    int drawCalls = 0;
    int quads = 0;
    int glyphQuads = 0;
    int widgets = 0; // sprites and labels
    int labels = 0;
    int atlasResets = 0; // times the glyph atlas was emptied and refilled (since made)
    // With UiOverlaySettings::timePass: the pass's own time, its GPU work included, and the
    // gathering (CPU) part of it.
    double passMilliseconds = 0;
    double gatherMilliseconds = 0;
};

// The 2D UI pass: after the 3D scene of every frame, the active scene's widgets in drawing
// order, in the 1280 × 720 canvas fitted to the window (FitCanvasToWindow), then the keyboard
// and gamepad focus outline (InputSystem::Current()), the letterbox bars, the caption line
// (Speech().captions(), when captions are on) and the device's notice bubble
// (Device::Current().toasts()). A few draw calls a frame: one per run of shapes or of glyphs
// (BatchByKind).
//
// Make it after the renderer and destroy it before: it sets itself as the renderer's overlay.
// With a null window the renderer draws nothing, and neither does this.
class UiOverlay final : public RenderOverlay {
public:
    UiOverlay(Runtime& runtime, Renderer& renderer, UiOverlaySettings settings = {});
    ~UiOverlay() override;
    UiOverlay(const UiOverlay&) = delete;
    UiOverlay& operator=(const UiOverlay&) = delete;

    UiOverlaySettings& settings() { return settings_; }
    // The fit of the last frame drawn.
    const CanvasFit& canvasFit() const { return fit_; }
    const UiOverlayStats& stats() const { return stats_; }

    // What the overlay would draw now over a window of this size, without GL: the same
    // gathering and batching a frame does (tools and benchmarks read the quads).
    const UiDrawList& Gather(glm::ivec2 windowSize);

    void DrawOverlay(glm::ivec2 windowSize) override;

private:
    OverlayExtras Extras() const;
    GlyphAtlas& Atlas();

    Runtime& runtime_;
    Renderer& renderer_;
    UiOverlaySettings settings_;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::unique_ptr<GlUiPass> pass_;
    bool passFailed_ = false;
    UiDrawList list_;
    CanvasFit fit_;
    UiOverlayStats stats_;
};

} // namespace engine
