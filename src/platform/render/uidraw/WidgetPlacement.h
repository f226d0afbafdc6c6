#pragma once

#include "platform/ui/CanvasFit.h"

#include <glm/glm.hpp>

namespace engine {

class RectLayout;

// A 2D affine map of window pixels (y down).
struct Affine2 {
    glm::mat2 linear{1};
    glm::vec2 shift{0};

    glm::vec2 operator()(glm::vec2 p) const { return linear * p + shift; }
    bool identity() const { return linear == glm::mat2(1) && shift == glm::vec2(0); }
    Affine2 Inverse() const;
};

// A turn of `degrees` about a point; positive turns clockwise on the screen, as a positive
// rotation about +Z (into the canvas) does.
Affine2 TurnAbout(glm::vec2 pivot, float degrees);

// Where a UI element is drawn in the window: its rectangle as the layout puts it (scaled to
// the window, not yet turned), and the turn of the element and its ancestors about their
// pivots (the steering wheel and whatever hangs under it).
struct WidgetPlacement {
    ScreenRect rect;    // window pixels, before the turn
    Affine2 turn;       // from that unturned frame to the window
    glm::vec2 scale{1}; // every object scale along the chain of layouts (size of text, corners)
};

WidgetPlacement PlaceWidget(const RectLayout& layout, const CanvasFit& fit);

// The turn of an object about Z in degrees, read from its local rotation.
float TurnDegrees(const glm::quat& rotation);

} // namespace engine
