/*
 * Finds the widget under a window pixel by walking the drawing order from its end, so the first
 * hit is the one drawn last. Candidates that would show nothing are passed over, letting the point
 * reach what lies behind them.
 */
#include "platform/render/uidraw/WidgetPick.h"

#include "platform/render/uidraw/WidgetPlacement.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Sprite.h"

namespace engine {

namespace {

bool DrawsSomething(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (!c->enabled()) {
            continue;
        }
        if (const auto* s = dynamic_cast<const Sprite*>(c.get())) {
            if (s->effectiveAlpha() > 0 && s->fillAmount() > 0) {
                return true;
            }
        } else if (const auto* l = dynamic_cast<const Label*>(c.get())) {
            if (l->effectiveAlpha() > 0 && !l->visibleText().empty()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

RectLayout* WidgetAt(const Scene& scene, glm::vec2 windowPixel, const CanvasFit& fit) {
    if (!fit.canvasInWindow().Contains(windowPixel)) {
        return nullptr;
    }
    const auto order = DrawOrder(scene);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        RectLayout* layout = *it;
        if (!DrawsSomething(layout->gameObject())) {
            continue;
        }
        const WidgetPlacement at = PlaceWidget(*layout, fit);
        // Undoing the turn on the point keeps the test a plain rectangle check: for a 100 × 20 bar
        // turned 90 degrees about its centre, a point 40 below the centre becomes one 40 to the
        // right, which is inside.
        const glm::vec2 p = at.turn.identity() ? windowPixel : at.turn.Inverse()(windowPixel);
        if (at.rect.Contains(p)) {
            return layout;
        }
    }
    return nullptr;
}

} // namespace engine
