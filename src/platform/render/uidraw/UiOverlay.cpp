/*
 * Turns the current scene's UI into batched quads and draws them over the frame through an OpenGL
 * pass. The overlay registers itself with the renderer for its lifetime, and DrawOverlay runs the
 * whole path: Gather collects the extras, fills the shared quad list and groups it by kind, then
 * the pass draws that list with the glyph atlas. Atlas and pass are both made on first use, and
 * Gather must come before the draw because it creates the atlas the pass reads.
 */
#include "platform/render/uidraw/UiOverlay.h"

#include "platform/device/Device.h"
#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/uidraw/GlUiPass.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/speech/SpeechService.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenCover.h"

#include <chrono>

namespace engine {

UiOverlay::UiOverlay(Runtime& runtime, Renderer& renderer, UiOverlaySettings settings)
    : runtime_(runtime), renderer_(renderer), settings_(std::move(settings)) {
    renderer_.SetOverlay(this);
}

UiOverlay::~UiOverlay() {
    // Another overlay may have been set since; only this one's own registration is withdrawn.
    if (renderer_.overlay() == this) {
        renderer_.SetOverlay(nullptr);
    }
}

GlyphAtlas& UiOverlay::Atlas() {
    // The fonts are read on first use, so a run that never draws never reads them.
    if (!atlas_) {
        atlas_ = std::make_unique<GlyphAtlas>(settings_.fonts);
    }
    return *atlas_;
}

namespace {

// The walk starts at the object itself, so a button on the cover's own object counts as under it.
bool Under(const GameObject& o, const GameObject& ancestor) {
    for (const GameObject* p = &o; p; p = p->parent()) {
        if (p == &ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

OverlayExtras UiOverlay::Extras() const {
    OverlayExtras e;
    e.letterbox = settings_.letterbox;
    const Scene& scene = runtime_.scene();
    // A full-screen cover up in this scene hides the caption and any focus beneath it.
    const ScreenCover* cover = nullptr;
    // With several covers live in this scene, the last one listed wins. Toasts are not tested
    // against it and still show.
    for (const ScreenCover* c : ScreenCover::Live()) {
        if (&c->gameObject().scene() == &scene) {
            cover = c;
        }
    }
    if (const InputSystem* input = InputSystem::Current()) {
        const Button* b = input->focusedButton();
        if (b && &b->gameObject().scene() == &scene && b->isActiveAndEnabled() &&
            (!cover || Under(b->gameObject(), cover->gameObject()))) {
            e.focused = b;
        }
    }
    if (Device::HasCurrent()) {
        if (auto t = Device::Current().toasts().current()) {
            e.toast = OverlayExtras::Toast{t->text, t->shownFor, Toasts::kLongDuration};
        }
    }
    const Captions& captions = Speech().captions();
    if (!captions.text().empty() && !cover) {
        e.caption = OverlayExtras::Caption{std::string(captions.text()), captions.timeShown(),
                                           captions.duration()};
    }
    return e;
}

const UiDrawList& UiOverlay::Gather(glm::ivec2 windowSize) {
    fit_ = FitCanvasToWindow(glm::vec2(windowSize));
    GlyphAtlas& atlas = Atlas();
    const OverlayExtras extras = Extras();
    list_.Clear();
    UiGatherResult r = GatherUi(runtime_.scene(), extras, fit_, atlas, list_);
    if (r.atlasFull) {
        // Glyphs of earlier frames filled it: start it afresh with this frame's own.
        atlas.Clear();
        ++stats_.atlasResets;
        // The quads gathered so far hold coordinates into the atlas just cleared, so all are
        // gathered again. This happens once: if one frame's glyphs alone overflow the atlas, the
        // list goes out without some.
        list_.Clear();
        r = GatherUi(runtime_.scene(), extras, fit_, atlas, list_);
    }
    BatchByKind(list_);
    stats_.quads = list_.quads();
    stats_.glyphQuads = list_.glyphQuads;
    stats_.widgets = r.widgets;
    stats_.labels = r.labels;
    return list_;
}

void UiOverlay::DrawOverlay(glm::ivec2 windowSize) {
    // Reset before the early returns, so a skipped frame reports nothing drawn.
    stats_.drawn = false;
    stats_.drawCalls = 0;
    if (!renderer_.drawsFrames() || windowSize.x <= 0 || windowSize.y <= 0) {
        return;
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const UiDrawList& list = Gather(windowSize);
    const double gathered = std::chrono::duration<double>(Clock::now() - start).count();
    if (!pass_ && !passFailed_) {
        pass_ = std::make_unique<GlUiPass>(renderer_.window().isGLES());
        if (!pass_->ready()) {
            Log::Error("UI overlay: its shader does not build on this driver; no UI is drawn");
            pass_.reset();
            // Remembered so that later frames neither rebuild the shader nor repeat the log line.
            passFailed_ = true;
        }
    }
    if (!pass_) {
        return;
    }
    const GlUiPass::Result r = pass_->Draw(list, *atlas_, windowSize, settings_.timePass);
    stats_.drawCalls = r.drawCalls;
    stats_.drawn = r.drawCalls > 0;
    if (settings_.timePass) {
        stats_.gatherMilliseconds = gathered * 1000;
        // Gathering is included: 0.002 s gathered and 0.001 s in the pass give 2 and 3 ms.
        stats_.passMilliseconds = (gathered + r.seconds) * 1000;
    }
}

} // namespace engine
