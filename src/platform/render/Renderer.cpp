/*
 * Turns the runtime's scene into a frame. Render picks the active camera, has the gatherer fill a
 * frame plan from the scene and the current settings, gives the plan to the back end and then lets
 * the overlay draw on top. Draw also shows the result, while CaptureNow and SaveScreenshot read it
 * back without showing it. A window without graphics gets no back end: settings can still be
 * changed, but nothing is drawn.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"
#include "platform/render/FrameGather.h"
#include "platform/render/MemoryInfo.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderOverlay.h"
#include "platform/render/Window.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <cassert>

namespace engine {

namespace {
Renderer* g_current = nullptr;
} // namespace

Renderer::Renderer(Runtime& runtime, Window& window)
    : runtime_(runtime), window_(window), gather_(std::make_unique<FrameGather>()),
      sky_(SkyPresets().front()), previous_(g_current) {
    if (window.hasGraphics()) {
        backend_ = MakeGlBackend(window);
    }
    g_current = this;
}

Renderer::~Renderer() {
    // Renderers nest like a stack: destroying the current one brings back the one before it, so
    // they must go in reverse order of creation.
    if (g_current == this) {
        g_current = previous_;
    }
}

Renderer& Renderer::Current() {
    assert(g_current && "no renderer");
    return *g_current;
}

bool Renderer::HasCurrent() {
    return g_current != nullptr;
}

void Renderer::SetSky(const SkyMaterial& sky) {
    sky_ = sky;
}

bool Renderer::SetSky(int presetIndex) {
    const auto& skies = SkyPresets();
    // A bad index leaves the present sky in place, as an unknown name does in the overload below.
    if (presetIndex < 0 || presetIndex >= static_cast<int>(skies.size())) {
        return false;
    }
    sky_ = skies[static_cast<std::size_t>(presetIndex)];
    return true;
}

bool Renderer::SetSky(std::string_view presetName) {
    const SkyMaterial* s = FindSky(presetName);
    if (!s) {
        return false;
    }
    sky_ = *s;
    return true;
}

void Renderer::SetQualityLevel(int level) {
    // Clamping here is what lets quality() index the presets unchecked: with six presets, level 9
    // is stored as 5.
    qualityLevel_ = ClampQualityLevel(level);
}

const QualityPreset& Renderer::quality() const {
    return QualityPresets()[static_cast<std::size_t>(qualityLevel_)];
}

void Renderer::SetMipmapLimit(int limit) {
    mipmapLimit_ = ClampMipmapLimit(limit);
}

int Renderer::systemMemoryMB() const {
    static const int mb = SystemMemoryMB();
    return mb;
}

int Renderer::graphicsMemoryMB() const {
    return backend_ ? backend_->GraphicsMemoryMB(systemMemoryMB()) : -1;
}

Camera* Renderer::ActiveCamera() const {
    const Scene* scene = &runtime_.scene();
    Camera* best = nullptr;
    for (Camera* c : Camera::All()) {
        if (&c->gameObject().scene() != scene || !c->isActiveAndEnabled()) {
            continue;
        }
        // On equal depth the camera later in the list wins: depths 0, 2, 2 pick the third.
        if (!best || c->depth >= best->depth) {
            best = c;
        }
    }
    return best;
}

void Renderer::CaptureNextFrame(std::function<void(const Image&)> onCaptured) {
    onCaptured_ = std::move(onCaptured);
}

void Renderer::Render(bool present) {
    Camera* camera = ActiveCamera();
    // Reset before the early return, so a frame that draws nothing doesn't keep the last frame's
    // counts.
    stats_ = RenderStats{};
    stats_.hadCamera = camera != nullptr;
    const glm::ivec2 size = window_.drawableSize();
    if (!backend_ || size.x <= 0 || size.y <= 0) {
        return; // headless, or a minimised window: nothing to draw into
    }
    FramePlan plan;
    FrameGather::Settings settings;
    settings.outputSize = size;
    settings.sky = &sky_;
    settings.quality = &quality();
    settings.mipmapLimit = mipmapLimit_;
    settings.occlusionCulling = occlusionCulling_;
    gather_->Gather(runtime_.scene(), camera, settings, plan);
    const BackendCounts counts = backend_->Render(plan);
    stats_.drawCalls = counts.drawCalls;
    stats_.shadowDrawCalls = counts.shadowDrawCalls;
    stats_.triangles = counts.triangles;
    stats_.sceneSize = counts.sceneSize;
    stats_.objectsDrawn = plan.objectsInView;
    stats_.staticBatches = plan.staticBatchesInView;
    stats_.piecesOccluded = plan.piecesOccluded;
    stats_.objectsOccluded = plan.objectsOccluded;
    if (overlay_) {
        overlay_->DrawOverlay(size);
    }
    if (present) {
        if (onCaptured_) {
            // Moved out and cleared before the call, so the callback can itself ask for the next
            // capture. The request is used up even if the read fails, and then the callback never
            // runs.
            auto callback = std::move(onCaptured_);
            onCaptured_ = nullptr;
            Image img;
            if (backend_->ReadPixels(img)) {
                callback(img);
            }
        }
        // Shown only after the read, because a swap may leave the back buffer's contents
        // undefined.
        window_.Present();
    }
}

void Renderer::Draw() {
    Render(true);
}

bool Renderer::CaptureNow(Image& out) {
    if (!backend_) {
        return false;
    }
    // Not presenting keeps the drawn frame in the back buffer for the read, and leaves a pending
    // CaptureNextFrame request waiting for the next shown frame.
    Render(false);
    return backend_->ReadPixels(out);
}

bool Renderer::SaveScreenshot(const std::filesystem::path& path, std::string* error) {
    Image img;
    if (!CaptureNow(img)) {
        if (error) {
            *error = backend_ ? "the frame could not be read back"
                              : "there is no picture to save without a window (headless)";
        }
        return false;
    }
    return WritePng(img, path, error);
}

// Quality level, mipmap limit and overlay are left alone here and carry over to the next scene.
void Renderer::SceneClosing(Scene& /*scene*/) {
    // Each scene starts from the default sky; the next scene's builder sets its own.
    sky_ = SkyPresets().front();
    gather_->Clear();
}

} // namespace engine
