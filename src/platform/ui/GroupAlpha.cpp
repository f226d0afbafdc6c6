/*
 * Multiplies group alphas up the parent chain afresh on each call; nothing is cached.
 */
#include "platform/ui/GroupAlpha.h"

#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GroupAlpha::setAlpha(float a) {
    // NaN needs its own test, since std::clamp would let it through.
    alpha_ = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f);
}

float InheritedAlpha(const GameObject& object) {
    float alpha = 1;
    for (const GameObject* o = &object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            // A disabled group counts as 1; enabled groups of 0.5 and 0.5 give 0.25.
            if (const auto* g = dynamic_cast<const GroupAlpha*>(c.get()); g && g->enabled()) {
                alpha *= g->alpha();
            }
        }
    }
    return alpha;
}

} // namespace engine
