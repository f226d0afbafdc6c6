#include "content/world/DetailDistance.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace brindor::world {

namespace {

void Switch(const std::vector<engine::MeshRenderer*>& renderers, std::vector<glm::vec3>& centres,
            glm::vec3 eye, float nearDistance, float margin, bool nearOnly) {
    if (centres.size() != renderers.size()) {
        centres.clear();
        for (const engine::MeshRenderer* r : renderers) {
            centres.push_back(
                r->mesh->bounds().Transformed(r->gameObject().localToWorld()).center());
        }
    }
    const float in2 = nearDistance * nearDistance;
    const float out2 = (nearDistance + margin) * (nearDistance + margin);
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        // Distance on the ground: a camera high above still sees what lies below it.
        const glm::vec2 d{centres[i].x - eye.x, centres[i].z - eye.z};
        const float d2 = glm::dot(d, d);
        engine::MeshRenderer* r = renderers[i];
        if (d2 < in2 && r->enabled() != nearOnly) {
            r->setEnabled(nearOnly);
        } else if (d2 > out2 && r->enabled() == nearOnly) {
            r->setEnabled(!nearOnly);
        }
    }
}

} // namespace

void DetailDistance::Apply(glm::vec3 eye) {
    Switch(nearOnly, nearCentres_, eye, nearDistance, margin, true);
    Switch(farOnly, farCentres_, eye, nearDistance, margin, false);
    Switch(facades, facadeCentres_, eye, facadeDistance, margin, true);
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
