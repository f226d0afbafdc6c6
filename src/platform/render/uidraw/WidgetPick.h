#pragma once

#include "platform/ui/CanvasFit.h"

#include <glm/glm.hpp>

namespace engine {

class RectLayout;
class Scene;

// The widget drawn front-most at a window pixel: the last element in drawing order that draws
// something (an enabled sprite or a label with text, not faded out) and whose rectangle, as
// drawn (turns included), holds the point. Null over empty canvas and over the letterbox bars.
// `fit` maps the window onto the canvas; give it the same FitCanvasToWindow result the input
// facility's SetCanvasTransform was given.
RectLayout* WidgetAt(const Scene& scene, glm::vec2 windowPixel, const CanvasFit& fit);

} // namespace engine
