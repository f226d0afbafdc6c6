/*
 * Finds what a pointer at a canvas point would press by walking the draw order from front to back.
 * The first element that takes pointers, contains the point and is not fully faded decides the
 * result.
 */
#include "platform/input/HitTest.h"

#include "platform/input/SteeringWheel.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/RectLayout.h"

namespace engine {

UiHit HitTest(const std::vector<RectLayout*>& drawOrder, glm::vec2 point) {
    for (auto it = drawOrder.rbegin(); it != drawOrder.rend(); ++it) {
        const RectLayout* layout = *it;
        const GameObject& object = layout->gameObject();
        UiHit hit;
        for (const auto& c : object.components()) {
            if (auto* b = dynamic_cast<Button*>(c.get()); b && b->clickable()) {
                hit.button = b;
            } else if (auto* w = dynamic_cast<SteeringWheel*>(c.get());
                       w && w->isActiveAndEnabled()) {
                hit.wheel = w;
            } else if (auto* p = dynamic_cast<PointerBlocker*>(c.get());
                       p && p->isActiveAndEnabled()) {
                hit.blocked = true;
            }
        }
        // An element with no target and no blocker is passed over even where it covers the point,
        // so it cannot swallow a press meant for what lies behind.
        if ((hit.empty() && !hit.blocked) || !layout->screenRect().Contains(point) ||
            InheritedAlpha(object) <= 0) {
            continue;
        }
        // A blocker on the same object as a button or wheel does not block it.
        if (hit.button || hit.wheel) {
            hit.blocked = false;
        }
        return hit;
    }
    return {};
}

UiHit HitTest(const Scene& scene, glm::vec2 point) {
    return HitTest(DrawOrder(scene), point);
}

} // namespace engine
