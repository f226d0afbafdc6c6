/*
 * Eases the garage camera towards the marker of the bus on show, reading the shared
 * BusSelectionGUI::counter afresh each frame.
 */
#include "menus/SelectionCameraScript.h"

#include "menus/BusSelectionGUI.h"
#include "platform/time/FrameClock.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace brindor {

void SelectionCameraScript::OnFrame() {
    // The glide begins the frame after it was scheduled.
    if (scheduled_ && !running_) {
        running_ = true;
        return;
    }
    const int i = BusSelectionGUI::counter;
    if (i < 0 || i >= int(EndMarker.size()) || !EndMarker[std::size_t(i)]) {
        return;
    }
    const engine::GameObject& to = *EndMarker[std::size_t(i)];
    // At Speed 5 a 0.02 s frame gives 0.1; a 0.5 s frame gives 2.5, clamped to 1 to prevent
    // overshooting.
    const float t = std::clamp(engine::FrameClock::Current().deltaTime() * Speed, 0.0f, 1.0f);
    engine::GameObject& cam = gameObject();
    cam.setPosition(glm::mix(cam.position(), to.position(), t));
    cam.setRotation(glm::slerp(cam.rotation(), to.rotation(), t));
}

} // namespace brindor
