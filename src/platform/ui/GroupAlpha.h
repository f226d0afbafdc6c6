#pragma once

#include "platform/scene/Component.h"

namespace engine {

class GameObject;

// An alpha that applies to its object's widgets and to everything below it, so a whole panel
// fades as one. Panels are shown and hidden by an alpha tween on their group alpha; game code
// reads `alpha() == 1` as "fully shown".
class GroupAlpha : public Component {
public:
    explicit GroupAlpha(float alpha = 1) { setAlpha(alpha); }

    float alpha() const { return alpha_; }
    // Clamped to 0..1 (NaN reads 0).
    void setAlpha(float a);

private:
    float alpha_ = 1;
};

// The product of every enabled group alpha on the object and its ancestors (1 when there is
// none). A widget's drawn alpha is its own alpha times this.
float InheritedAlpha(const GameObject& object);

} // namespace engine
