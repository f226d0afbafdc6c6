#pragma once

// The drawing back end behind Renderer. Only the GL one exists; the renderer has none when
// the window has no GL (headless).

#include "platform/render/FramePlan.h"
#include "platform/render/Image.h"

#include <memory>

namespace engine {

class Window;

struct BackendCounts {
    int drawCalls = 0;
    int shadowDrawCalls = 0;
    int triangles = 0;
    glm::ivec2 sceneSize{0};
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws the plan into the window's back buffer (not shown yet).
    virtual BackendCounts Render(const FramePlan& plan) = 0;
    // Reads the back buffer drawn by the last Render.
    virtual bool ReadPixels(Image& out) = 0;
    // Graphics memory in megabytes, -1 if unknown.
    virtual int GraphicsMemoryMB(int systemMB) const = 0;
};

// A GL back end for a window with a current context.
std::unique_ptr<RenderBackend> MakeGlBackend(Window& window);

} // namespace engine
