#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Tween.h"

namespace brindor::switches {

// The mission manager's scene references are filled by the scene builder and any of them may
// be missing from a scene; these switch what is there and skip what is not.

// A panel is shown by playing its show tween forward and hidden by playing it backward.
inline void Show(engine::Tween* panel) {
    if (panel) {
        panel->PlayForward();
    }
}
inline void Hide(engine::Tween* panel) {
    if (panel) {
        panel->PlayBackward();
    }
}
// A scene object switched on or off.
inline void SetActive(engine::GameObject* object, bool on) {
    if (object) {
        object->SetActive(on);
    }
}
// A component enabled or disabled.
inline void SetEnabled(engine::Component* component, bool on) {
    if (component) {
        component->setEnabled(on);
    }
}
inline bool IsActive(const engine::GameObject* object) {
    return object && object->activeSelf();
}

} // namespace brindor::switches
