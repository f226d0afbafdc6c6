/*
 * Writes each tween's interpolated value into its object. The target component is looked up on
 * every step, and alpha and colour tweens do nothing when they find none.
 */
#include "platform/ui/ShowTweens.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/RectLayout.h"

namespace engine {

void ScaleTween::Apply(float eased) {
    gameObject().setLocalScale(Mix(from, to, eased));
}

void AlphaTween::Apply(float eased) {
    const float a = Mix(from, to, eased);
    // A group takes precedence, leaving the widget's own alpha untouched.
    if (auto* group = gameObject().GetComponent<GroupAlpha>()) {
        group->setAlpha(a);
    } else if (auto* graphic = gameObject().GetComponent<Graphic>()) {
        graphic->setAlpha(a);
    }
}

void PositionTween::Apply(float eased) {
    const glm::vec3 p = Mix(from, to, eased);
    if (auto* layout = gameObject().GetComponent<RectLayout>()) {
        // The z component is dropped here.
        layout->offset = glm::vec2(p);
    } else {
        gameObject().setLocalPosition(p);
    }
}

void ColourTween::Apply(float eased) {
    if (auto* graphic = gameObject().GetComponent<Graphic>()) {
        // All four channels are mixed, so this overwrites the widget's own alpha too.
        graphic->colour = Mix(from, to, eased);
    }
}

} // namespace engine
