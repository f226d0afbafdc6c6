#include "content/GameplayViews.h"

#include "content/world/MeshKit.h"
#include "platform/cameras/ChaseCamera.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace brindor::content {

namespace {

using world::Rgb;

// Holds a view's camera off until its object is first switched off, then lets it draw again
// whenever the view is switched on.
class CameraWakesWhenSwitchedOff : public engine::Component {
public:
    void OnDisabled() override {
        if (auto* camera = gameObject().GetComponent<engine::Camera>()) {
            camera->setEnabled(true);
        }
    }
};

// The driver's cab as seen from the seat, in the camera's space (it looks down -Z): the
// dashboard along the bottom of the view with its dials, the wheel's upper rim, and the
// pillars and roof edge that frame the windscreen.
const engine::MeshPtr& CabMesh() {
    static const engine::MeshPtr mesh = [] {
        world::MeshKit kit;
        const glm::vec4 dash = Rgb(72, 74, 82), top = Rgb(96, 98, 108), trim = Rgb(20, 20, 24);
        kit.Box({0.45f, -0.62f, -0.95f}, {2.6f, 0.34f, 0.6f}, dash);
        kit.Box({0.45f, -0.44f, -1.05f}, {2.6f, 0.04f, 0.5f}, top);
        // The instrument cluster: a hood with two dials and a row of lamps.
        kit.Box({0, -0.43f, -0.78f}, {0.62f, 0.14f, 0.06f}, trim);
        for (float x : {-0.15f, 0.15f}) {
            const glm::mat4 face = glm::rotate(glm::translate(glm::mat4(1), {x, -0.43f, -0.745f}),
                                               glm::radians(90.0f), {1, 0, 0});
            kit.Cylinder(face, 0.055f, 0.01f, Rgb(230, 232, 236), 16);
            kit.Box(glm::rotate(glm::translate(glm::mat4(1), {x, -0.42f, -0.738f}),
                                glm::radians(x < 0 ? 35.0f : -20.0f), {0, 0, 1}),
                    {0.008f, 0.045f, 0.004f}, Rgb(220, 40, 30));
        }
        for (int i = 0; i < 4; ++i) {
            kit.Box({-0.09f + 0.06f * float(i), -0.485f, -0.745f}, {0.03f, 0.015f, 0.005f},
                    i == 1 ? Rgb(60, 200, 80) : Rgb(240, 170, 30));
        }
        // The wheel's rim as a ring of short bars, its lower half hidden by the dashboard.
        const glm::vec3 hub{0, -0.58f, -0.62f};
        for (int i = 0; i < 18; ++i) {
            const float a = glm::radians(20.0f * float(i));
            glm::mat4 m = glm::translate(
                glm::mat4(1), hub + glm::vec3(0.3f * std::cos(a), 0.3f * std::sin(a), 0));
            m = glm::rotate(m, a, {0, 0, 1});
            kit.Box(m, {0.035f, 0.11f, 0.035f}, trim);
        }
        kit.Box(hub + glm::vec3(0, 0.15f, 0), {0.03f, 0.3f, 0.03f}, trim);
        // Pillars either side of the windscreen and the roof's edge above it.
        for (float x : {-1.2f, 1.9f}) {
            kit.Box(glm::rotate(glm::translate(glm::mat4(1), {x, 0.1f, -1.1f}),
                                glm::radians(x < 0 ? -6.0f : 6.0f), {0, 0, 1}),
                    {0.08f, 1.6f, 0.1f}, trim);
        }
        kit.Box({0.45f, 0.76f, -1.1f}, {3.2f, 0.1f, 0.3f}, trim);
        return engine::MakeMesh(std::move(kit.data), "driver's cab");
    }();
    return mesh;
}

void AddCab(engine::GameObject& view) {
    engine::GameObject& cab = view.scene().CreateObject("Cab", &view);
    auto& r = cab.AddComponent<engine::MeshRenderer>(CabMesh(), engine::Material{}, false);
    r.castShadows = false;
}

} // namespace

engine::BusCameraRig BuildGameplayViews(engine::Scene& s) {
    engine::BusCameraRig rig = engine::BuildBusCameras(s);
    rig.main->setTag("MainCamera");
    for (engine::GameObject* view : rig.views()) {
        view->GetComponent<engine::Camera>()->farClip = kViewDistance;
    }
    rig.reverse->GetComponent<engine::Camera>()->farClip = kViewDistance;
    // The driver's seat: on the left, just ahead of the windscreen of the longest bus, so that
    // the bus's own body is never in the view.
    auto& seat = *rig.tertiary->GetComponent<engine::ChaseCamera>();
    seat.offset = {-0.6f, 2.25f, -6.45f};
    seat.lookAt = {-0.6f, 1.95f, -30};
    rig.tertiary->GetComponent<engine::Camera>()->nearClip = 0.2f;
    AddCab(*rig.tertiary);

    const std::pair<engine::GameObject*, const char*> tagged[] = {
        {rig.secondary, "C2"},  {rig.tertiary, "C3"}, {rig.reverse, "C4"},
        {rig.quaternary, "C5"}, {rig.quinary, "C6"},  {rig.senary, "C7"}};
    for (auto [view, tag] : tagged) {
        view->setTag(tag);
        view->GetComponent<engine::Camera>()->setEnabled(false);
        view->AddComponent<CameraWakesWhenSwitchedOff>();
        view->SetActive(true);
    }
    return rig;
}

} // namespace brindor::content
