#pragma once

#include "platform/ui/Canvas.h"

#include <glm/glm.hpp>

namespace engine {

// How the 1280 × 720 canvas sits in a window: scaled by the largest factor that still fits it
// whole, and centred, so the spare room becomes bars left and right (a window wider than 16:9)
// or top and bottom (a narrower one). Window points map onto the canvas as
// canvas = (window - offset) / scale, which is what InputSystem::SetCanvasTransform takes.
struct CanvasFit {
    float scale = 1;
    glm::vec2 offset{0}; // window pixels from the window's top-left to the canvas's
    glm::vec2 windowSize = kCanvasSize;

    glm::vec2 ToCanvas(glm::vec2 windowPoint) const { return (windowPoint - offset) / scale; }
    glm::vec2 ToWindow(glm::vec2 canvasPoint) const { return offset + canvasPoint * scale; }
    // The canvas's own area in window pixels.
    ScreenRect canvasInWindow() const { return {offset, kCanvasSize * scale}; }
};

// The fit for a window of this size (in the units its pointer events use). A window with no
// area gets the identity fit.
CanvasFit FitCanvasToWindow(glm::vec2 windowSize);

} // namespace engine
