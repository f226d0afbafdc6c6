#include "autopilot/Driver.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace brindor::autopilot {

namespace {

engine::DrivingControls Hold() {
    engine::DrivingControls c;
    c.brake = 1;
    c.handbrake = true;
    return c;
}

} // namespace

const char* Driver::phaseName() const {
    switch (phase_) {
    case Phase::Idle:
        return "idle";
    case Phase::Driving:
        return "driving";
    case Phase::Holding:
        return "holding";
    case Phase::BackingOff:
        return "backing off";
    case Phase::GaveUp:
        return "gave up";
    }
    return "";
}

void Driver::GiveUp(std::string reason) {
    engine::Log::Info("autopilot: " + reason);
    phase_ = Phase::GaveUp;
    reason_ = std::move(reason);
}

void Driver::Plan(const Observation& seen) {
    plannedFor_ = seen.target->id;
    plannedAt_ = seen.target->pose.at;
    if (!roads_) {
        GiveUp("There is no road network to plan on.");
        return;
    }
    PlanOptions options;
    options.closedEdges = closed_;
    options.bus = seen.handling;
    options.fixed = seen.fixed;
    route_ = PlanRoute(*roads_, {seen.bus.at, seen.bus.facing}, seen.target->pose, options);
    if (!route_.ok()) {
        GiveUp(route_.error);
        return;
    }
    along_ = route_.startAlong;
    giveWay_ = 0;
    waitedFor_ = 0;
    givingWay_ = false;
    stuckFor_ = 0;
    reversingIn_ = false;
    phase_ = Phase::Driving;
    char text[160];
    std::snprintf(
        text, sizeof text,
        "autopilot: route of %.0f m through %zu junctions from (%.0f, %.0f) to (%.0f, %.0f)",
        route_.goalAlong - route_.startAlong, route_.nodes.size(), seen.bus.at.x, seen.bus.at.y,
        seen.target->pose.at.x, seen.target->pose.at.y);
    engine::Log::Debug(text);
}

float Driver::TrafficLimit(const Observation& seen, const Obstacle** blocker) const {
    if (!seen.obstacles) {
        return 1e30f;
    }
    const Handling& h = seen.handling;
    constexpr float kLookAhead = 60;
    float limit = 1e30f;
    constexpr float kSideRoom = 0.4f; // metres kept clear beside the bus
    const glm::vec2 nose = seen.bus.at + seen.bus.facing * h.halfLength;
    for (const Obstacle& o : *seen.obstacles) {
        const glm::vec2 rel = o.at - nose;
        if (glm::dot(rel, rel) > kLookAhead * kLookAhead || glm::dot(rel, seen.bus.facing) < -2) {
            continue;
        }
        const auto on = route_.line.Project(o.at, along_, along_ + kLookAhead + h.halfLength);
        // The obstacle's reach across the path and along it, as it stands.
        const glm::vec2 dir = route_.line.DirectionAt(on.s);
        const float c = std::abs(glm::dot(dir, o.facing)), s = std::sqrt(1 - std::min(1.0f, c * c));
        const float across = o.halfSize.x * c + o.halfSize.y * s;
        const float along = o.halfSize.y * c + o.halfSize.x * s;
        if (std::abs(on.lateral) > h.halfWidth + kSideRoom + across) {
            continue;
        }
        const float gap = on.s - along_ - h.halfLength - along;
        const float room = gap - kStandingGap;
        const float here = room <= 0 ? 0.0f : std::sqrt(2 * 2.5f * room);
        if (here < limit) {
            limit = here;
            if (blocker) {
                *blocker = &o;
            }
        }
    }
    return limit;
}

float Driver::RoomBehind(const Observation& seen) const {
    if (!seen.obstacles) {
        return 1e30f;
    }
    const Handling& h = seen.handling;
    constexpr float kSideRoom = 0.4f;
    const glm::vec2 tail = seen.bus.at - seen.bus.facing * h.halfLength;
    const glm::vec2 side{-seen.bus.facing.y, seen.bus.facing.x};
    float room = 1e30f;
    for (const Obstacle& o : *seen.obstacles) {
        const glm::vec2 rel = o.at - tail;
        const float behind = -glm::dot(rel, seen.bus.facing);
        const float c = std::abs(glm::dot(seen.bus.facing, o.facing));
        const float s = std::sqrt(1 - std::min(1.0f, c * c));
        const float across = o.halfSize.x * c + o.halfSize.y * s;
        const float along = o.halfSize.y * c + o.halfSize.x * s;
        if (behind < -along || std::abs(glm::dot(rel, side)) > h.halfWidth + kSideRoom + across) {
            continue;
        }
        room = std::min(room, std::max(0.0f, behind - along));
    }
    return room;
}

float Driver::LeavesLane(const PlannedRoute::GiveWay& g) const {
    constexpr float kStep = 0.5f, kReach = 40, kStraight = 0.9995f;
    float leaves = g.at;
    bool swinging = false;
    for (float s = g.at - kStep; s > g.at - kReach && s > route_.startAlong; s -= kStep) {
        if (glm::dot(route_.line.DirectionAt(s), g.in) < kStraight) {
            swinging = true;
            leaves = s;
        } else if (swinging) {
            break;
        }
    }
    // From there, how far it runs on before it is off its lane's middle by kOffLane.
    constexpr float kOffLane = 0.4f;
    float lateral = 0;
    for (float s = leaves; s < g.at; s += kStep) {
        const glm::vec2 d = route_.line.DirectionAt(s);
        lateral += (d.x * g.in.y - d.y * g.in.x) * kStep;
        if (std::abs(lateral) > kOffLane) {
            return s;
        }
    }
    return leaves;
}

float Driver::GiveWayLimit(const Observation& seen) {
    givingWay_ = false;
    const Handling& h = seen.handling;
    // The bus stands with its nose short of where the turn begins.
    const float stand = h.halfLength - h.rearAxleBehind + 1;
    while (giveWay_ < route_.giveWays.size() && along_ > route_.giveWays[giveWay_].at - stand) {
        ++giveWay_; // begun: no stopping in the middle of the junction
        waitedFor_ = 0;
    }
    if (giveWay_ >= route_.giveWays.size() || !seen.obstacles) {
        return 1e30f;
    }
    const PlannedRoute::GiveWay& g = route_.giveWays[giveWay_];
    // Where it waits: back from the turn, so that a car turning out of the other road has
    // the corner; once past that mark it waits where it is.
    const float left = std::max(LeavesLane(g) - stand - kGiveWayStandBack - along_, 0.0f);
    if (g.at - stand - along_ > 60 || waitedFor_ > kLongestWait) {
        return 1e30f;
    }
    bool clash = false;
    // The side the bus turns to, which is also its way out. A car going the bus's way in a
    // lane on that side crosses the bus's way.
    const glm::vec2 turnSide = g.left ? glm::vec2(g.in.y, -g.in.x) : glm::vec2(-g.in.y, g.in.x);
    constexpr float kOtherLane = 1.5f;
    // When the bus's nose would reach the junction's paving, pulling away briskly.
    constexpr float kBrisk = 2.0f, kClearMargin = 1.5f;
    const glm::vec2 nose = seen.bus.at + seen.bus.facing * h.halfLength;
    const float toZone = std::max(0.0f, glm::length(g.node - nose) - g.zone);
    const float v0 = std::max(0.0f, seen.bus.forwardSpeed);
    const float busDue = (std::sqrt(v0 * v0 + 2 * kBrisk * toZone) - v0) / kBrisk;
    for (const Obstacle& o : *seen.obstacles) {
        if (!o.driving) {
            continue;
        }
        const glm::vec2 rel = o.at - g.node;
        const float d = glm::length(rel);
        const float speed = glm::length(o.velocity);
        const glm::vec2 way = speed > 0.5f ? o.velocity / speed : o.facing;
        if (glm::dot(way, g.in) > 0.8f && glm::dot(o.at - seen.bus.at, turnSide) < kOtherLane) {
            continue; // going the bus's way in its lane: kept apart by the gap to the car ahead
        }
        if (!g.left && glm::dot(way, g.in) < -0.8f) {
            continue; // oncoming: a turn to the right does not cross its way
        }
        if (speed > 1 && glm::dot(way, turnSide) > 0.9f && glm::dot(rel, turnSide) > 0) {
            continue; // leaving by the bus's way out, ahead of it: the bus follows it
        }
        if (d < g.zone) {
            clash = true; // in the junction, moving or standing
        } else if (speed > 1 && glm::dot(-rel / d, way) > 0.7f) {
            // Due within the gap, and not through the junction before the bus gets there.
            const float due = (d - g.zone) / speed, gone = (d + g.zone) / speed;
            clash = due < kGapSeconds && gone + kClearMargin > busDue;
        }
        if (clash) {
            break;
        }
    }
    if (!clash) {
        return 1e30f;
    }
    givingWay_ = true;
    if (std::abs(seen.bus.forwardSpeed) < 0.3f) {
        waitedFor_ += seen.dt;
    }
    return left <= 0.3f ? 0.0f : std::min(std::sqrt(2 * 2.0f * left), 0.6f * left + 0.2f);
}

engine::DrivingControls Driver::Follow(const Observation& seen) {
    const TargetView& t = *seen.target;
    const Polyline& line = route_.line;
    // Progress along the route: the nearest point a little behind or ahead of the last one.
    along_ = line.Project(seen.bus.at, along_ - 5, along_ + 15).s;
    const float goal = route_.goalAlong;
    const bool stop = t.stopInside();
    engine::DrivingControls c;
    const float speed = seen.bus.forwardSpeed;
    // A bay entered backwards: drive on past it and stop, then back along the same line.
    const float mark = stop && t.reverse ? goal + kPastBay : goal;

    if (stop && (reversingIn_ || along_ > goal + 0.6f) && std::abs(speed) < 0.5f &&
        (reversingIn_ || along_ > mark - 1.0f || !t.reverse)) {
        reversingIn_ = true;
    }
    if (reversingIn_) {
        const float left = along_ - goal;
        if (std::abs(left) < kOnTheMark && std::abs(speed) < kStillSpeed) {
            phase_ = Phase::Holding;
            return Hold();
        }
        if (left < -kOnTheMark) {
            reversingIn_ = false; // backed too far: forwards onto the mark again
        } else {
            c.reverseGear = true;
            c.steer = PursuitSteer(line, along_, seen.bus, seen.handling, true);
            const float want = std::min(2.5f, 0.45f * std::max(0.0f, left) + 0.1f);
            const Pedals p = left <= kOnTheMark * 0.5f ? Pedals{0, 1} : PedalsFor(want, -speed);
            c.throttle = p.throttle;
            c.brake = p.brake;
            return c;
        }
    }
    SpeedLimits limits;
    float target = SpeedAhead(line, along_, stop ? mark : -1, limits, route_.speeds);
    const Obstacle* blocker = nullptr;
    const float traffic = TrafficLimit(seen, &blocker);
    target = std::min(target, traffic);
    target = std::min(target, GiveWayLimit(seen));
    // Nose to nose with a car that stands because the bus is in its way (half-way round a
    // turn, each in the other's path): back off a little to let it by.
    const bool faceToFace = traffic < 0.05f && blocker && blocker->driving &&
                            glm::dot(blocker->facing, seen.bus.facing) < 0 &&
                            glm::length(blocker->velocity) < 0.3f && std::abs(speed) < 0.3f;
    faceToFace_ = faceToFace ? faceToFace_ + seen.dt : 0;
    if (faceToFace_ > kFaceToFaceSeconds && yields_ < kMostYields &&
        RoomBehind(seen) > 2 * kRoomBehind) {
        ++yields_;
        faceToFace_ = 0;
        phase_ = Phase::BackingOff;
        backingFor_ = 0;
        backForward_ = false;
        engine::Log::Debug("autopilot: backing off to let a car by");
        return Hold();
    }
    if (!stop && along_ > goal + 20) {
        target = std::min(target, 4.0f); // a ring passed but not yet counted: go gently on
    }
    c.steer = PursuitSteer(line, along_, seen.bus, seen.handling, false);
    const Pedals p = PedalsFor(target, speed);
    c.throttle = p.throttle;
    c.brake = p.brake;

    if (stop && !t.reverse && std::abs(goal - along_) < kOnTheMark &&
        std::abs(speed) < kStillSpeed) {
        phase_ = Phase::Holding;
        return Hold();
    }
    // Stuck: asking to move, going nowhere, nothing ahead to wait for.
    if (c.throttle > 0.2f && std::abs(speed) < 0.3f) {
        stuckFor_ += seen.dt;
    } else {
        stuckFor_ = 0;
    }
    if (stuckFor_ > kStuckSeconds) {
        if (retries_ >= kMaxRetries) {
            char where[64];
            std::snprintf(where, sizeof where, "(%.0f, %.0f)", seen.bus.at.x, seen.bus.at.y);
            GiveUp(std::string("The bus is stuck at ") + where + " and backing off " +
                   std::to_string(kMaxRetries) + " times did not free it.");
            return Hold();
        }
        ++retries_;
        phase_ = Phase::BackingOff;
        backingFor_ = 0;
        backForward_ = false;
    }
    return c;
}

engine::DrivingControls Driver::Step(const Observation& seen) {
    if (phase_ == Phase::GaveUp) {
        return Hold();
    }
    if (!seen.target) {
        phase_ = Phase::Idle;
        plannedFor_ = nullptr;
        return Hold();
    }
    const bool newTarget =
        seen.target->id != plannedFor_ || glm::length(seen.target->pose.at - plannedAt_) > 0.5f;
    if (newTarget) {
        retries_ = 0;
        yields_ = 0;
        closed_.clear();
        Plan(seen);
        if (phase_ == Phase::GaveUp) {
            return Hold();
        }
    }
    switch (phase_) {
    case Phase::Holding:
        // Held while the course keeps this target: passengers board and alight.
        return Hold();
    case Phase::BackingOff: {
        backingFor_ += seen.dt;
        if (backingFor_ > kBackOffSeconds) {
            Plan(seen);
            return Hold();
        }
        if (!backForward_ && RoomBehind(seen) < kRoomBehind) {
            Plan(seen); // something behind: stop short of it and go on from here
            return Hold();
        }
        engine::DrivingControls c;
        c.reverseGear = !backForward_;
        c.throttle = 0.5f;
        return c;
    }
    default:
        return Follow(seen);
    }
}

} // namespace brindor::autopilot
