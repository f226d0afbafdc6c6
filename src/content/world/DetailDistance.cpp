/*
 * Switches mesh renderers on and off by their ground distance from the active camera. Late in each
 * frame the camera's position goes to Apply, which runs the same test over three lists, with the
 * far-only list inverted. The renderers are held as plain pointers, so each must outlive its
 * entry.
 */
#include "content/world/DetailDistance.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace brindor::world {

namespace {

void Switch(const std::vector<DetailDistance::Switched>& renderers, glm::vec3 eye,
            float nearDistance, float margin, bool nearOnly) {
    // Squared limits save a square root per renderer. With 140 and a margin of 20, a renderer at
    // 150 m lies between them and keeps its state, which stops flicker when the camera hovers near
    // the limit.
    const float in2 = nearDistance * nearDistance;
    const float out2 = (nearDistance + margin) * (nearDistance + margin);
    for (const DetailDistance::Switched& s : renderers) {
        // Distance on the ground: a camera high above still sees what lies below it.
        const glm::vec2 d = s.at - glm::vec2(eye.x, eye.z);
        const float d2 = glm::dot(d, d);
        engine::MeshRenderer* r = s.renderer;
        if (d2 < in2 && r->enabled() != nearOnly) {
            r->setEnabled(nearOnly);
        } else if (d2 > out2 && r->enabled() == nearOnly) {
            r->setEnabled(!nearOnly);
        }
    }
}

} // namespace

void DetailDistance::Apply(glm::vec3 eye) {
    Switch(nearOnly, eye, nearDistance, margin, true);
    Switch(farOnly, eye, nearDistance, margin, false);
    Switch(facades, eye, facadeDistance, margin, true);
}

void DetailDistance::OnLateFrame() {
    if (!engine::Renderer::HasCurrent()) {
        return;
    }
    const engine::Camera* camera = engine::Renderer::Current().ActiveCamera();
    if (camera) {
        Apply(camera->gameObject().position());
    }
}

} // namespace brindor::world
