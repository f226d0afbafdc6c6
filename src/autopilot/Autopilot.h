#pragma once

#include "autopilot/Driver.h"
#include "platform/input/InputFrame.h"
#include "platform/scene/Runtime.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BusVehicle;
class GameObject;
class Scene;
} // namespace engine

namespace brindor {
class General;
class RouteTarget;
} // namespace brindor

namespace brindor::autopilot {

// The built-in driver: an input source that plays the open mission through the inputs a
// player has. Each frame it reads the scene (the briefing and ignition buttons, the bus's
// place and speed, the course's current target, the traffic) and answers with that frame's
// input, as a recording would: a press of an on-screen button by its handler (only when the
// button is shown and can be pressed), and the throttle, brake, steering, hand brake and
// reverse gear. It never moves the bus or changes the mission.
//
// Construct it after the runtime and destroy it before: it adds itself to the runtime's
// services to learn of scene switches.
class Autopilot : public engine::FrameService {
public:
    explicit Autopilot(engine::Runtime& runtime);
    ~Autopilot() override;
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    // This frame's input for the active scene.
    engine::InputFrame NextFrame();

    // The mission has ended (won or lost) and the end screen has had its moment, or the
    // driver gave up: a headless run can stop.
    bool finished() const { return finished_; }
    // Why the driver gave up, or empty.
    std::string gaveUpReason() const;
    // Where the driver is: "briefing", "starting", "driving", "holding", "ended", ...
    std::string state() const;

    // The countdown the mission had when the driver started the engine (0 before).
    float countdownTotal() const { return countdownTotal_; }
    // Damaging hits the bus took and the share of a tank it burnt since the engine started.
    int hits() const { return hits_; }
    float fuelUsed() const { return fuelUsed_; }

    // Show the "AUTOPILOT" badge in a mission's HUD (windowed runs).
    bool showBadge = true;

    void SceneClosing(engine::Scene& scene) override;
    void SceneOpened(engine::Scene& scene) override;

    // Frames the end screen is left up before the run counts as finished.
    static constexpr int kEndFrames = 60;

private:
    struct Mission;
    void Open(engine::Scene& scene);
    bool PressIfShown(engine::InputFrame& frame, std::string_view handler);
    const RouteTarget* CurrentTarget();
    void GatherObstacles();

    engine::Runtime& runtime_;
    std::unique_ptr<Mission> mission_;
    bool finished_ = false;
    float countdownTotal_ = 0;
    int hits_ = 0;
    float fuelUsed_ = 0;
    float fuelAtStart_ = 0;
    float lastHealth_ = 1;
    std::string lastReason_;
};

} // namespace brindor::autopilot
