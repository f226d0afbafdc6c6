/*
 * Builds seven scene objects from a table of placements, each with a Camera and a ChaseCamera
 * following the same bus. BuildBusCameras pairs table rows with rig members by index and switches
 * off all but the first. SetTarget later points the whole rig at another bus, whether a view is
 * switched on or not.
 */
#include "platform/cameras/BusCameras.h"

#include "platform/cameras/ChaseCamera.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

namespace {

struct View {
    const char* name;
    glm::vec3 offset, lookAt; // in the bus's frame, +Z behind
    // Sharpness values for ChaseCamera, per second; 0 follows at once, as in the two views that
    // tilt with the bus.
    float heading, position, rotation;
    bool tilt;
    float fieldOfView;
};

// Distances suit a 12 m bus whose origin is on the ground under its middle.
constexpr View kViews[] = {
    {"MainCamera", {0, 5.5f, 16}, {0, 1.8f, -4}, 4, 12, 12, false, 60},
    {"SecondryCamera", {0, 3.8f, 10}, {0, 1.8f, -6}, 5, 14, 14, false, 60},
    {"TertiaryCamera", {-0.6f, 2.3f, -5.2f}, {-0.6f, 2.0f, -30}, 0, 0, 0, true, 70},
    {"QuaternaryCamera", {-7, 2.5f, 2}, {0, 1.5f, -1}, 6, 14, 14, false, 60},
    {"QuinaryCamera", {0, 26, 9}, {0, 0, -3}, 3, 10, 10, false, 55},
    {"SenaryCamera", {0, 9, 30}, {0, 2, -5}, 3, 10, 10, false, 55},
    {"ReverseCamera", {0, 2.6f, 6.3f}, {0, 1.0f, 25}, 0, 0, 0, true, 70},
};

GameObject& MakeView(Scene& scene, const View& v, GameObject* bus, int depth) {
    GameObject& o = scene.CreateObject(v.name);
    auto& camera = o.AddComponent<Camera>();
    camera.fieldOfView = v.fieldOfView;
    camera.depth = depth;
    auto& chase = o.AddComponent<ChaseCamera>();
    chase.offset = v.offset;
    chase.lookAt = v.lookAt;
    chase.headingSharpness = v.heading;
    chase.positionSharpness = v.position;
    chase.rotationSharpness = v.rotation;
    chase.followTilt = v.tilt;
    // The bus may be null: ChaseCamera then leaves its object where it is until a target is set.
    chase.setTarget(bus);
    return o;
}

} // namespace

void BusCameraRig::SetTarget(GameObject* bus) const {
    for (GameObject* o : {main, secondary, tertiary, quaternary, quinary, senary, reverse}) {
        // A default-built rig has null members, which are skipped.
        if (o) {
            if (auto* chase = o->GetComponent<ChaseCamera>()) {
                chase->setTarget(bus);
            }
        }
    }
}

BusCameraRig BuildBusCameras(Scene& scene, GameObject* bus) {
    BusCameraRig rig;
    // The order must match kViews, since row i fills slot i and row 6 has to be the reverse view.
    GameObject** slots[] = {&rig.main,    &rig.secondary, &rig.tertiary, &rig.quaternary,
                            &rig.quinary, &rig.senary,    &rig.reverse};
    for (int i = 0; i < 7; ++i) {
        // The reverse view draws over the ring while it is on.
        *slots[i] = &MakeView(scene, kViews[i], bus, i == 6 ? 1 : 0);
        if (i > 0) {
            (*slots[i])->SetActive(false);
        }
    }
    return rig;
}

} // namespace engine
