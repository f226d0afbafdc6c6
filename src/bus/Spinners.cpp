/*
 * Turns props by constant steps, unscaled by elapsed time: at 30 frames a second, 5 degrees makes
 * 150.
 */
#include "bus/Spinners.h"

#include "platform/scene/GameObject.h"

namespace brindor {

void CheckPointRotationScript::OnFrame() {
    gameObject().Rotate({5, 0, 0});
}

void PlatformRotationScript::OnFrame() {
    gameObject().Rotate({0, -0.5f, 0});
}

void Rotation::OnFrame() {
    gameObject().Rotate({0, -0.5f, 0});
}

} // namespace brindor
