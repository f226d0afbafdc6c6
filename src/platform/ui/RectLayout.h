#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Scene;

// Where a UI element sits on the canvas. Its parent is the nearest ancestor that has a
// RectLayout, or the whole canvas. All points are normalised with (0,0) at the top-left and
// (1,1) at the bottom-right:
//   anchor  the point of the parent the element hangs from;
//   pivot   the point of the element placed there (and the centre of its scaling);
//   offset  virtual pixels from the anchor to the pivot (+y is down);
//   size    the element's unscaled width and height in virtual pixels.
// The object's local scale (x, y) scales the element and its children about the pivot; a
// scale tween on a panel therefore grows it in place.
class RectLayout : public Component {
public:
    RectLayout() = default;
    RectLayout(glm::vec2 anchorPoint, glm::vec2 pivotPoint, glm::vec2 offsetPixels,
               glm::vec2 sizePixels)
        : anchor(anchorPoint), pivot(pivotPoint), offset(offsetPixels), size(sizePixels) {}

    glm::vec2 anchor{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 offset{0, 0};
    glm::vec2 size{100, 100};

    // The element's rectangle on the canvas, in virtual pixels, with every scale applied.
    ScreenRect screenRect() const;
    // The layout this one is placed in, or null for the canvas.
    const RectLayout* parentLayout() const;
};

// The scene's UI elements on active objects in drawing order, back to front: scene order for
// top-level objects, then depth first through each hierarchy, so children draw over their
// parent and later siblings over earlier ones.
std::vector<RectLayout*> DrawOrder(const Scene& scene);

} // namespace engine
