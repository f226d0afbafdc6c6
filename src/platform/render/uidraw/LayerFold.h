#pragma once

#include "platform/render/uidraw/UiPainter.h"

namespace engine {

// A soft layer (a drop shadow, a glow) with a filled shape drawn straight over it, as most
// panels and buttons are. Where both are solid, the body hides or tints the soft layer
// evenly, so the soft layer leaves a box there out: under an opaque body it is simply not
// needed, and under a see-through one (glass) the body's quad over that box carries the two
// colours already blended. The picture is the same, with that box shaded once instead of
// twice.
//
// Paints both and returns true when they fold; returns false, painting nothing, when they do
// not: either is a rim or a radial sweep, or the box is too small to pay for the extra quads
// it takes (kPixelsPerQuad each).
bool PaintFolded(UiPainter& painter, const ShapeQuad& under, const ShapeQuad& body);

// `over` blended over `under` (straight alpha): the colour that does in one step what the
// two do one after the other.
glm::vec4 BlendOver(glm::vec4 over, glm::vec4 under);

} // namespace engine
