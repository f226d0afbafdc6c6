#pragma once

#include "autopilot/LaneDriving.h"
#include "autopilot/RoutePlanner.h"
#include "mission/RouteTarget.h"
#include "platform/input/DrivingControls.h"

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace brindor::world {
class RoadNetwork;
}

namespace brindor::autopilot {

// The place the course leads to, as the driver reads it off its RouteTarget.
struct TargetView {
    const void* id = nullptr; // which target it is (a new one means a new plan)
    RouteTarget::Kind kind = RouteTarget::Kind::Stand;
    Pose pose;                // its centre and the way a bus faces there
    glm::vec2 size{4.6f, 14}; // width across, length along
    bool reverse = false;     // backed into: the bus drives on past it, then reverses in
    bool stop = true;         // stood in, not driven through
    bool stopInside() const { return stop; }
};

// What the driver sees in a frame.
struct Observation {
    BusPose bus;
    Handling handling;
    std::optional<TargetView> target;
    const std::vector<Obstacle>* obstacles = nullptr;
    // What stands still off the roads (buildings, walls, parked cars): a way to a target off
    // the roads is planned clear of them.
    const std::vector<Obstacle>* fixed = nullptr;
    float dt = 1.0f / 30;
};

// The driving part of the autopilot: plans a route on the road network to each target the
// course shows, follows its lane at a safe speed, keeps its distance to what is ahead, stops
// inside targets that must be stood in and holds there until the course moves on, and backs
// off and tries again when it is stuck. It reads only what it is given and answers with the
// controls a player has.
class Driver {
public:
    enum class Phase { Idle, Driving, Holding, BackingOff, GaveUp };

    explicit Driver(const world::RoadNetwork* roads) : roads_(roads) {}

    engine::DrivingControls Step(const Observation& seen);

    Phase phase() const { return phase_; }
    const char* phaseName() const;
    // Why the driver stopped trying; empty while it has not.
    const std::string& gaveUpReason() const { return reason_; }
    const PlannedRoute& route() const { return route_; }
    float along() const { return along_; }
    // Standing to give way at a turn.
    bool givingWay() const { return givingWay_; }
    int retries() const { return retries_; }

    static constexpr int kMaxRetries = 3;
    static constexpr float kStuckSeconds = 3;
    static constexpr float kBackOffSeconds = 2;
    static constexpr float kStandingGap = 5;   // metres to the car ahead when waiting
    static constexpr float kStillSpeed = 0.1f; // m/s: under a speed reading of 0.5
    static constexpr float kPastBay = 15;      // metres a reversing bus stops beyond its bay
    static constexpr float kOnTheMark = 0.5f;  // metres from the target's centre that count
    // Giving way at a turn: a car due at the junction within this many seconds is waited for,
    // and a wait lasts at most kLongestWait (then the bus goes, as a person would edge out).
    static constexpr float kGapSeconds = 6;
    static constexpr float kLongestWait = 10;
    // Standing this long in the way of a car that stands in the bus's own way, the bus backs
    // off to let it by, at most kMostYields times a target.
    static constexpr float kFaceToFaceSeconds = 4;
    static constexpr int kMostYields = 4;
    // Metres a bus waiting to turn stands back from where its path leaves its lane (the
    // swing out before a tight turn, or the turn itself), clear of the corner a car turning
    // out of the other road cuts.
    static constexpr float kGiveWayStandBack = 2;
    // Metres kept clear behind the tail when backing off: no backing starts with less room,
    // and backing stops at this gap.
    static constexpr float kRoomBehind = 2;

private:
    void Plan(const Observation& seen);
    void GiveUp(std::string reason);
    engine::DrivingControls Follow(const Observation& seen);
    // The speed that keeps the gap to what is in the path; `blocker` is what sets it.
    float TrafficLimit(const Observation& seen, const Obstacle** blocker = nullptr) const;
    float GiveWayLimit(const Observation& seen);
    // Where along the line the way in to a turn stops running straight along its road.
    float LeavesLane(const PlannedRoute::GiveWay& g) const;
    // Metres from the tail to the nearest thing behind it in the bus's way back.
    float RoomBehind(const Observation& seen) const;

    const world::RoadNetwork* roads_;
    Phase phase_ = Phase::Idle;
    std::string reason_;
    PlannedRoute route_;
    const void* plannedFor_ = nullptr;
    glm::vec2 plannedAt_{0};
    float along_ = 0;
    float stuckFor_ = 0;
    float backingFor_ = 0;
    bool backForward_ = false; // backing off by driving forwards (stuck while reversing)
    bool reversingIn_ = false; // past a reverse bay: backing into it
    int retries_ = 0;
    std::vector<int> closed_;
    std::size_t giveWay_ = 0; // the next turn to give way at
    float waitedFor_ = 0;     // seconds waited there
    bool givingWay_ = false;
    float faceToFace_ = 0; // seconds standing nose to nose with a car that waits for the bus
    int yields_ = 0;       // times backed off for one this target
};

} // namespace brindor::autopilot
