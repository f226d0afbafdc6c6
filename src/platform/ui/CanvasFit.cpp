/*
 * Derives one uniform scale and a centring offset from the tighter window axis.
 */
#include "platform/ui/CanvasFit.h"

#include <algorithm>

namespace engine {

CanvasFit FitCanvasToWindow(glm::vec2 windowSize) {
    CanvasFit fit;
    // The negated test also sends NaN sizes to the identity fit.
    if (!(windowSize.x > 0 && windowSize.y > 0)) {
        return fit;
    }
    fit.windowSize = windowSize;
    fit.scale = std::min(windowSize.x / kCanvasSize.x, windowSize.y / kCanvasSize.y);
    fit.offset = (windowSize - kCanvasSize * fit.scale) * 0.5f;
    return fit;
}

} // namespace engine
