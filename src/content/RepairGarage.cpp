#include "content/RepairGarage.h"

#include "mission/General.h"
#include "platform/physics/ShapeHint.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/vehicle/BusProfile.h"

#include <string>

namespace brindor::content {

namespace {

constexpr glm::vec3 kGarage{-400, 0, 0}; // beyond the west end of the test ground

void Hint(engine::GameObject& o, glm::vec3 size, glm::vec3 centre, glm::vec4 colour) {
    auto& hint = o.AddComponent<engine::ShapeHint>();
    hint.halfExtents = 0.5f * size;
    hint.center = centre;
    hint.colour = colour;
}

} // namespace

void BuildRepairGarage(engine::Scene& s, General& general) {
    engine::GameObject& garage = s.CreateObject("BusGarage");
    garage.setPosition(kGarage);
    Hint(garage, {30, 0.2f, 30}, {0, -0.1f, 0}, {0.45f, 0.45f, 0.48f, 1});
    engine::GameObject& back = s.CreateObject("Back Wall", &garage);
    back.setLocalPosition({0, 4, -12});
    Hint(back, {30, 8, 0.4f}, {0, 0, 0}, {0.6f, 0.58f, 0.55f, 1});

    // Three quarters from the front, looking at the bus in the middle.
    engine::GameObject& view = s.CreateObject("BusGarageCamera", &garage);
    view.setLocalPosition({11, 5, 13});
    view.LookAt(kGarage + glm::vec3(0, 1.5f, 0));
    auto& camera = view.AddComponent<engine::Camera>();
    camera.depth = 2;
    view.SetActive(false);

    const auto& profiles = engine::GarageBusProfiles();
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        const engine::BusProfile& p = profiles[i];
        engine::GameObject& model = s.CreateObject("DamagedBus" + std::to_string(i), &garage);
        // Dented and dulled: the garage colour, darker, sitting a little low on one side.
        model.setLocalEulerAngles({0, 30, 2.5f});
        Hint(model, p.size, {0, p.groundClearance + 0.5f * p.size.y - 0.1f, 0},
             glm::vec4(glm::vec3(p.colour) * 0.55f, 1));
        model.SetActive(false);
        general.DamagedBus[i] = &model;
    }
    garage.SetActive(false);
    general.BusGarage = &garage;
    general.BusGarageCamera = &view;
}

} // namespace brindor::content
