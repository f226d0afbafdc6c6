#pragma once

#include "platform/render/Image.h"
#include "platform/render/Quality.h"
#include "platform/render/Sky.h"
#include "platform/scene/Runtime.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Camera;
class RenderOverlay;
class Window;
class RenderBackend;
class FrameGather;

// What the last frame cost.
struct RenderStats {
    int drawCalls = 0; // every draw call of the frame, shadows and sky included
    int shadowDrawCalls = 0;
    int objectsDrawn = 0;  // renderers in view (static and moving)
    int staticBatches = 0; // merged static batches drawn
    int triangles = 0;
    // Left out although in view, for lying wholly behind occluders.
    int piecesOccluded = 0;  // pieces of static batches
    int objectsOccluded = 0; // moving meshes
    glm::ivec2 sceneSize{0}; // resolution the scene was drawn at (after the render scale)
    bool hadCamera = false;
};

// The drawing facility. Added to the runtime as a service, it draws the active scene in the
// Draw phase of every frame through the scene's active camera: merged static batches,
// instanced moving meshes, the sun with shadows, distance fog and the sky, then shows the
// frame. With a null window (headless) it keeps every setting but draws nothing.
class Renderer : public FrameService {
public:
    Renderer(Runtime& runtime, Window& window);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer& Current();
    static bool HasCurrent();

    // True when frames are really drawn (a window with GL).
    bool drawsFrames() const { return backend_ != nullptr; }
    Window& window() const { return window_; }

    // The environment sky. Each scene starts with the first preset ("Day").
    void SetSky(const SkyMaterial& sky);
    // A built-in sky by index or name; false (and no change) when there is none.
    bool SetSky(int presetIndex);
    bool SetSky(std::string_view presetName);
    const SkyMaterial& sky() const { return sky_; }

    // Graphics quality: an index into QualityPresets(), clamped to the list.
    void SetQualityLevel(int level);
    int qualityLevel() const { return qualityLevel_; }
    const QualityPreset& quality() const;
    // Whether what lies wholly behind occluders (Occluder.h) is left out of the view (on
    // unless switched off; the picture is the same either way).
    void SetOcclusionCulling(bool on) { occlusionCulling_ = on; }
    bool occlusionCulling() const { return occlusionCulling_; }
    // Mipmap levels dropped from every texture (0..2, clamped).
    void SetMipmapLimit(int limit);
    int mipmapLimit() const { return mipmapLimit_; }

    // Graphics memory in megabytes as the driver reports it (or estimates it), -1 if unknown.
    int graphicsMemoryMB() const;
    // Installed system memory in megabytes, -1 if unknown.
    int systemMemoryMB() const;

    // The camera the next frame is drawn through: the enabled camera on an active object of
    // the active scene with the highest depth (the later one on a tie), or null.
    Camera* ActiveCamera() const;

    // Calls `onCaptured` with the next frame drawn, read before it is shown.
    void CaptureNextFrame(std::function<void(const Image&)> onCaptured);
    // Draws the scene as it is now without showing it and reads the picture. False headless.
    bool CaptureNow(Image& out);
    // CaptureNow, written as a PNG. On failure says why in `error`.
    bool SaveScreenshot(const std::filesystem::path& path, std::string* error = nullptr);

    const RenderStats& stats() const { return stats_; }

    // What is drawn over the 3D scene every frame, after it and before the frame is read or
    // shown (the UI overlay sets itself here); null for nothing. The renderer does not own it.
    void SetOverlay(RenderOverlay* overlay) { overlay_ = overlay; }
    RenderOverlay* overlay() const { return overlay_; }

    // FrameService
    void Draw() override;
    void SceneClosing(Scene& scene) override;

private:
    void Render(bool present);

    Runtime& runtime_;
    Window& window_;
    std::unique_ptr<RenderBackend> backend_;
    std::unique_ptr<FrameGather> gather_;
    SkyMaterial sky_;
    int qualityLevel_ = 3;
    int mipmapLimit_ = 0;
    bool occlusionCulling_ = true;
    std::function<void(const Image&)> onCaptured_;
    RenderStats stats_;
    RenderOverlay* overlay_ = nullptr;
    Renderer* previous_ = nullptr;
};

} // namespace engine
