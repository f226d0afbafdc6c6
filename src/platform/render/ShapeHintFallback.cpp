/*
 * Keeps a list of objects paired with their shape hints and turns it into draw calls. Collect
 * refreshes the list through Rescan when it may be out of date, then emits a unit mesh, a colour
 * and a world matrix for each enabled hint. Without the physics header the scan and the drawing
 * compile away.
 */
#include "platform/render/ShapeHintFallback.h"

#include "platform/render/MeshBuilders.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

// The hint is the physics facility's header-only component; nothing of physics is linked.
#if __has_include("platform/physics/ShapeHint.h")
#include "platform/physics/ShapeHint.h"
#define BRINDOR_HAS_SHAPE_HINT 1
#endif

namespace engine {

namespace {
constexpr std::uint64_t kRescanFrames = 30;
} // namespace

void ShapeHintFallback::Clear() {
    scene_ = nullptr;
    hints_.clear();
}

void ShapeHintFallback::Rescan([[maybe_unused]] const Scene& scene) {
    hints_.clear();
#ifdef BRINDOR_HAS_SHAPE_HINT
    for (const auto& o : scene.objects()) {
        for (const auto& c : o->components()) {
            if (const auto* hint = dynamic_cast<const ShapeHint*>(c.get())) {
                hints_.emplace_back(o.get(), hint);
            }
        }
    }
#endif
}

void ShapeHintFallback::Collect(const Scene& scene, [[maybe_unused]] const Emit& emit) {
    // A hint added to an existing object leaves the count unchanged, so the periodic scan at
    // frames 0, 30, 60 and so on picks it up.
    if (&scene != scene_ || scene.objects().size() != objectCount_ ||
        frames_ % kRescanFrames == 0) {
        scene_ = &scene;
        objectCount_ = scene.objects().size();
        Rescan(scene);
    }
    ++frames_;
#ifdef BRINDOR_HAS_SHAPE_HINT
    for (const auto& [object, hint] : hints_) {
        if (!hint->isActiveAndEnabled() || object->GetComponent<MeshRenderer>()) {
            continue;
        }
        const bool box = hint->kind == ShapeHint::Kind::Box;
        // Full size for scaling a unit mesh: a cylinder of radius 0.5 and height 2 gives (1, 2,
        // 1).
        const glm::vec3 size = box ? hint->halfExtents * 2.0f
                                   : glm::vec3(hint->radius * 2, hint->height, hint->radius * 2);
        const glm::mat4 world =
            glm::scale(glm::translate(object->localToWorld(), hint->center), size);
        Material m;
        m.color = hint->colour;
        emit(box ? UnitBox() : UnitCylinder(), m, world);
    }
#endif
}

} // namespace engine
