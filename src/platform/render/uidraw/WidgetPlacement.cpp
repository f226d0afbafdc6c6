/*
 * Works out where a UI element lands in the window. The rectangle is scaled by the fit but left
 * unturned, while a walk up the parent layouts gathers the turns into one affine map and
 * multiplies the object scales, which are handed back without being applied to the rectangle.
 */
#include "platform/render/uidraw/WidgetPlacement.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectLayout.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

Affine2 Affine2::Inverse() const {
    const glm::mat2 inv = glm::inverse(linear);
    return {inv, -(inv * shift)};
}

Affine2 TurnAbout(glm::vec2 pivot, float degrees) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), s = std::sin(r);
    // Columns: where x and y go. With y pointing down, this turns clockwise as seen.
    const glm::mat2 m{c, s, -s, c};
    // This shift keeps the pivot fixed: 90 degrees about (10, 0) gives (10, -10), and (20, 0) goes
    // to (10, 10).
    return {m, pivot - m * pivot};
}

float TurnDegrees(const glm::quat& rotation) {
    const glm::vec3 x = rotation * glm::vec3(1, 0, 0);
    // An x axis pointing along Z has no direction in the plane, and its angle would be rounding
    // noise.
    if (std::abs(x.x) < 1e-6f && std::abs(x.y) < 1e-6f) {
        return 0;
    }
    return glm::degrees(std::atan2(x.y, x.x));
}

WidgetPlacement PlaceWidget(const RectLayout& layout, const CanvasFit& fit) {
    WidgetPlacement p;
    const ScreenRect canvas = layout.screenRect();
    p.rect = {fit.ToWindow(canvas.min), canvas.size * fit.scale};
    Affine2 turn;
    glm::vec2 scale(1);
    for (const RectLayout* l = &layout; l; l = l->parentLayout()) {
        const GameObject& o = l->gameObject();
        scale *= glm::abs(glm::vec2(o.localScale()));
        const float degrees = TurnDegrees(o.localRotation());
        // Skipping zero turns leaves the map exactly the identity, which identity() tests for
        // without tolerance.
        if (degrees == 0) {
            continue;
        }
        const ScreenRect r = l == &layout ? canvas : l->screenRect();
        const glm::vec2 pivot = fit.ToWindow(r.min + l->pivot * r.size);
        // Outer turns apply after inner ones.
        const Affine2 outer = TurnAbout(pivot, degrees);
        turn = {outer.linear * turn.linear, outer.linear * turn.shift + outer.shift};
    }
    p.turn = turn;
    p.scale = scale;
    return p;
}

} // namespace engine
