#include "autopilot/Autopilot.h"

#include "autopilot/SceneReading.h"
#include "bus/BusScript.h"
#include "content/world/World.h"
#include "content/world/WorldRoads.h"
#include "mission/General.h"
#include "mission/RouteTarget.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeColliders.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Sprite.h"
#include "platform/vehicle/BusVehicle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace brindor::autopilot {

namespace {

// Half the size of a car (traffic and parked alike), across and along.
constexpr glm::vec2 kCarHalfSize{0.95f, 2.2f};
// How far ahead in time the driver sees where moving cars will be.
constexpr float kForesightSeconds = 1.5f;
// Metres around the bus that traffic is seen in: a fast car due at a junction while the bus
// turns there is farther off than the bus's own look ahead.
constexpr float kSeenReach = 150;
// Frames between walks of the whole scene for what changes seldom: the list of targets, and a
// button not found last time. A walk costs more than everything else the driver does.
constexpr int kRescanFrames = 300;
constexpr int kButtonRescanFrames = 15;
// Frames a shown button is left before it is pressed, as a person would read it first.
constexpr int kReadFrames = 10;

void AddBadge(engine::Scene& scene) {
    engine::GameObject& badge = scene.CreateObject("AutopilotBadge");
    // Bottom centre, clear of the HUD's readouts and buttons.
    badge.AddComponent<engine::RectLayout>(glm::vec2(0.5f, 1), glm::vec2(0.5f, 1),
                                           glm::vec2(0, -14), glm::vec2(170, 30));
    badge.AddComponent<engine::Sprite>("button").colour = {0.05f, 0.05f, 0.08f, 0.7f};
    engine::GameObject& text = scene.CreateObject("Caption", &badge);
    text.AddComponent<engine::RectLayout>(glm::vec2(0.5f, 0.5f), glm::vec2(0.5f, 0.5f),
                                          glm::vec2(0), glm::vec2(170, 30));
    auto& label = text.AddComponent<engine::Label>("AUTOPILOT");
    label.fontSize = 20;
    label.colour = {0.55f, 0.95f, 1.0f, 1.0f};
}

} // namespace

struct Autopilot::Mission {
    engine::Scene* scene = nullptr;
    General* general = nullptr;
    std::shared_ptr<const world::RoadNetwork> roads;
    Driver driver{nullptr};
    engine::GameObject* bus = nullptr;
    engine::BusVehicle* vehicle = nullptr;
    std::vector<RouteTarget*> targets;
    int targetsFrame = -1000000;
    const RouteTarget* lastTarget = nullptr;
    bool lastWasCurrent = false;
    struct KnownButton {
        std::string handler;
        engine::Button* button = nullptr;
        int lookedFor = -1000000; // the frame of the last walk for it
    };
    std::vector<KnownButton> buttons;
    struct Car {
        engine::GameObject* object;
        engine::Rigidbody* body; // null for a parked car
    };
    std::vector<Car> cars;
    std::vector<Obstacle> obstacles;
    std::vector<Obstacle> fixed; // buildings, street furniture and parked cars, as they stand
    int frame = 0;
    int shownFor = 0;      // frames the button the driver waits to press has been up
    int endedFor = 0;      // frames since the mission ended
    int sincePress = 1000; // frames since the last press
    bool badge = false;
};

Autopilot::Autopilot(engine::Runtime& runtime) : runtime_(runtime) {
    runtime_.AddService(*this);
}

Autopilot::~Autopilot() {
    runtime_.RemoveService(*this);
}

void Autopilot::SceneClosing(engine::Scene& scene) {
    if (mission_ && mission_->scene == &scene) {
        lastReason_ = mission_->driver.gaveUpReason();
        mission_.reset();
    }
}

void Autopilot::SceneOpened(engine::Scene&) {
    mission_.reset();
}

void Autopilot::Open(engine::Scene& scene) {
    mission_ = std::make_unique<Mission>();
    Mission& m = *mission_;
    m.scene = &scene;
    m.general = scene.FindObjectOfType<General>(true);
    if (!m.general) {
        return;
    }
    m.roads = world::WorldRoads::Of(scene);
    m.driver = Driver(m.roads.get());
    for (const char* tag : {world::WorldTags::kTraffic, world::WorldTags::kParkedCar}) {
        const bool moving = tag == std::string_view(world::WorldTags::kTraffic);
        for (engine::GameObject* car : scene.FindAllWithTag(tag)) {
            m.cars.push_back({car, moving ? car->GetComponent<engine::Rigidbody>() : nullptr});
        }
    }
    // What stands still, for a way planned over open ground to a target off the roads.
    for (const char* tag : {world::WorldTags::kBuilding, world::WorldTags::kParkedCar}) {
        for (engine::GameObject* o : scene.FindAllWithTag(tag)) {
            const auto* box = o->GetComponent<engine::BoxCollider>();
            if (box && !box->isTrigger) {
                m.fixed.push_back(
                    {GroundOf(*o), FacingOf(*o), {0.5f * box->size.x, 0.5f * box->size.z}});
            } else if (!box && tag == std::string_view(world::WorldTags::kParkedCar)) {
                m.fixed.push_back({GroundOf(*o), FacingOf(*o), kCarHalfSize});
            }
        }
    }
}

std::string Autopilot::gaveUpReason() const {
    return mission_ ? mission_->driver.gaveUpReason() : lastReason_;
}

std::string Autopilot::state() const {
    if (!mission_ || !mission_->general) {
        return "waiting";
    }
    const Mission& m = *mission_;
    if (m.general->endScreen != General::EndScreen::None) {
        return "ended";
    }
    if (!m.general->_ignitionOn) {
        return "starting";
    }
    return m.driver.phaseName();
}

bool Autopilot::PressIfShown(engine::InputFrame& frame, std::string_view handler) {
    Mission& m = *mission_;
    auto known = std::find_if(m.buttons.begin(), m.buttons.end(),
                              [&](const Mission::KnownButton& k) { return k.handler == handler; });
    if (known == m.buttons.end()) {
        known = m.buttons.insert(m.buttons.end(), {std::string(handler), nullptr, -1000000});
    }
    if (known->button && known->button->gameObject().destroyed()) {
        known->button = nullptr;
    }
    // A button is looked for while it is not on an active object, now and then.
    if ((!known->button || !known->button->isActiveAndEnabled()) &&
        m.frame - known->lookedFor >= kButtonRescanFrames) {
        known->lookedFor = m.frame;
        if (engine::Button* found = engine::FindButtonHandler(*m.scene, handler)) {
            known->button = found;
        }
    }
    engine::Button* b = known->button;
    if (!b || !b->clickable()) {
        return false;
    }
    const float alpha = engine::InheritedAlpha(b->gameObject());
    if (alpha <= 0) {
        return false;
    }
    // Up: pressed once it is fully shown and has been read.
    if (alpha < 1 || ++m.shownFor < kReadFrames) {
        return true; // shown: read it first
    }
    frame.presses.push_back({std::string(handler), false});
    m.shownFor = 0;
    m.sincePress = 0;
    return true;
}

const RouteTarget* Autopilot::CurrentTarget() {
    Mission& m = *mission_;
    // The same choice as RouteTarget::Current, over a list looked up now and then: a walk of
    // the whole scene every frame would cost more than the rest of the driver.
    // Looked up again when the target the course showed is gone or no longer current (a
    // course may make its next one only then), and now and then.
    const bool lastGone = m.lastTarget && (m.lastTarget->gameObject().destroyed() ||
                                           !m.lastTarget->isActiveAndEnabled() ||
                                           (m.lastWasCurrent && !m.lastTarget->current));
    if (m.frame - m.targetsFrame >= kRescanFrames || (lastGone && m.frame - m.targetsFrame > 1) ||
        (!m.lastTarget && m.frame - m.targetsFrame >= kButtonRescanFrames)) {
        m.targets = m.scene->FindObjectsOfType<RouteTarget>(true);
        m.targetsFrame = m.frame;
    }
    const RouteTarget* first = nullptr;
    const RouteTarget* chosen = nullptr;
    for (const RouteTarget* t : m.targets) {
        if (t->gameObject().destroyed() || !t->isActiveAndEnabled()) {
            continue;
        }
        if (t->current) {
            chosen = t;
            break;
        }
        if (!first) {
            first = t;
        }
    }
    chosen = chosen ? chosen : first;
    m.lastTarget = chosen;
    m.lastWasCurrent = chosen && chosen->current;
    return chosen;
}

void Autopilot::GatherObstacles() {
    Mission& m = *mission_;
    m.obstacles.clear();
    const glm::vec2 at = GroundOf(*m.bus);
    const glm::vec2 facing = FacingOf(*m.bus);
    for (const Mission::Car& car : m.cars) {
        if (car.object->destroyed() || !car.object->activeInHierarchy()) {
            continue;
        }
        const glm::vec2 p = GroundOf(*car.object);
        const glm::vec2 d = p - at;
        if (glm::dot(d, d) > kSeenReach * kSeenReach) {
            continue;
        }
        const glm::vec2 way = FacingOf(*car.object);
        Obstacle seenCar{p, way, kCarHalfSize};
        if (car.body) {
            const glm::vec3 v = car.body->velocity();
            seenCar.velocity = {v.x, v.z};
            seenCar.driving = true;
        }
        m.obstacles.push_back(seenCar);
        // A car ahead that is moving is also where it will be a moment from now: one about to
        // cross the bus's way at a junction is waited for before it gets there.
        if (car.body && glm::dot(d, facing) > 0) {
            const glm::vec3 v = car.body->velocity();
            const glm::vec2 soon = p + glm::vec2(v.x, v.z) * kForesightSeconds;
            if (glm::length(soon - p) > 1) {
                m.obstacles.push_back({soon, way, kCarHalfSize});
            }
        }
    }
}

engine::InputFrame Autopilot::NextFrame() {
    engine::InputFrame frame;
    frame.driving.brake = 1;
    if (!runtime_.scenes().hasActive()) {
        return frame;
    }
    engine::Scene& scene = runtime_.scene();
    if (!mission_ || mission_->scene != &scene) {
        Open(scene);
    }
    Mission& m = *mission_;
    ++m.frame;
    ++m.sincePress;
    if (!m.general) {
        return frame; // not a mission: nothing to drive
    }
    if (showBadge && !m.badge) {
        AddBadge(scene);
        m.badge = true;
    }
    General& g = *m.general;
    if (g._ignitionOn) {
        // Each damaging hit takes its share of health at once.
        if (BusScript::health < lastHealth_ - 1e-4f) {
            ++hits_;
            if (m.bus && !m.bus->destroyed()) {
                const glm::vec2 at = GroundOf(*m.bus);
                char text[120];
                std::snprintf(text, sizeof text, "autopilot: hit %d at (%.1f, %.1f) while %s",
                              hits_, at.x, at.y, m.driver.phaseName());
                engine::Log::Info(text);
            }
        }
        lastHealth_ = BusScript::health;
        fuelUsed_ = std::max(0.0f, fuelAtStart_ - BusScript::fuel);
    }
    if (g.endScreen != General::EndScreen::None || g.once) {
        // The mission is over, whatever the driver was doing: let go and stand.
        if (++m.endedFor >= kEndFrames) {
            finished_ = true;
        }
        return frame;
    }
    if (m.sincePress < 3) {
        return frame; // a press takes a frame or two to show
    }
    // A wreck or an empty tank offers a paid repair or refuel: the driver declines, so the
    // mission ends as the course left it.
    if (PressIfShown(frame, "CloseDamageRepairPanel") ||
        PressIfShown(frame, "CloseFuelRefillPanel")) {
        return frame;
    }
    if (!g._ignitionOn) {
        // The briefing first, then the engine: the countdown starts with it.
        if (!PressIfShown(frame, "ContinueButton") && PressIfShown(frame, "IgnitionOnButton") &&
            !frame.presses.empty()) {
            countdownTotal_ = g.gamePlayTimer;
            fuelAtStart_ = BusScript::fuel;
            lastHealth_ = BusScript::health;
        }
        return frame;
    }
    if (!m.bus || m.bus->destroyed()) {
        m.bus = g.activePlayerBus;
        m.vehicle = m.bus ? m.bus->GetComponent<engine::BusVehicle>() : nullptr;
        if (!m.vehicle) {
            return frame;
        }
    }
    Observation seen;
    seen.bus = PoseOf(*m.bus, *m.vehicle);
    seen.handling = Handling::Of(m.vehicle->profile);
    seen.dt = static_cast<float>(runtime_.clock().targetFrameSeconds());
    if (const RouteTarget* t = CurrentTarget()) {
        TargetView view;
        view.id = t;
        view.kind = t->kind;
        view.pose = {GroundOf(t->gameObject()), FacingOf(t->gameObject())};
        view.size = t->size;
        view.reverse = t->reverse;
        view.stop = t->stopInside();
        seen.target = view;
    }
    GatherObstacles();
    seen.obstacles = &m.obstacles;
    seen.fixed = &m.fixed;
    frame.driving = m.driver.Step(seen);
    if (engine::Log::verbose() && m.frame % 10 == 0) {
        const auto& line = m.driver.route().line;
        const float off =
            line.empty()
                ? 0
                : line.Project(seen.bus.at, m.driver.along() - 2, m.driver.along() + 2).lateral;
        char text[220];
        std::snprintf(text, sizeof text,
                      "autopilot: %s at (%.1f, %.1f) %.2f m/s, %.1f of %.1f m, %.2f m off the "
                      "line, throttle %.2f brake %.2f steer %.2f",
                      m.driver.phaseName(), seen.bus.at.x, seen.bus.at.y, seen.bus.forwardSpeed,
                      m.driver.along(), m.driver.route().goalAlong, off, frame.driving.throttle,
                      frame.driving.brake, frame.driving.steer);
        engine::Log::Debug(text);
    }
    if (m.driver.phase() == Driver::Phase::GaveUp) {
        finished_ = true;
    }
    return frame;
}

} // namespace brindor::autopilot
