#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Button;
class RectLayout;
class Scene;
class SteeringWheel;

// Stops pointers from reaching anything drawn under its element (a modal panel's backdrop).
// Needs a RectLayout on the same object.
class PointerBlocker : public Component {};

// What a pointer at a point of the canvas would press: the front-most element there that
// takes pointers. Only buttons that can be pressed now (interactable, enabled, on an active
// object), steering wheels and pointer blockers take pointers, and only while they are not
// faded out entirely (group alpha 0); anything else lets the pointer through to what is
// behind. A blocker in front yields nothing.
struct UiHit {
    Button* button = nullptr;
    SteeringWheel* wheel = nullptr;
    bool blocked = false;
    bool empty() const { return !button && !wheel; }
};

// `drawOrder` is DrawOrder(scene), back to front.
UiHit HitTest(const std::vector<RectLayout*>& drawOrder, glm::vec2 point);
UiHit HitTest(const Scene& scene, glm::vec2 point);

} // namespace engine
