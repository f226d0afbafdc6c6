#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {
class Scene;
}

namespace brindor {

// A place on the course the player drives to: a stand, a checkpoint ring, a stop's pick-up
// or drop-off, a parking or cargo bay. Route objects carry one so that everything that leads
// the player there reads the same thing: the guidance arrow, the minimap's target marker, the
// world's beacon and the autopilot. The object's position is the target's centre over the road
// (its height aside);
// its forward (-Z) is the way a bus faces when it stands there correctly.
class RouteTarget : public engine::Component {
public:
    // A waypoint is a place on the way that the guidance leads through (driven through, like
    // a ring, but unseen but for the arrow and the map).
    enum class Kind { Stand, Ring, Stop, Destination, Bay, CargoBay, Waypoint };

    Kind kind = Kind::Stand;
    // A bay to be entered backwards: the bus stands in it facing -Z, having reversed in.
    bool reverse = false;
    // The area to stand in, width across and length along the object's -Z, in metres. A
    // ring's is its opening, driven through rather than stopped in.
    glm::vec2 size{4.6f, 14.0f};
    // Set by the course's guidance while this is the target it leads to.
    bool current = false;

    // Whether a bus must come to rest here (everything but a ring or a waypoint).
    bool stopInside() const { return kind != Kind::Ring && kind != Kind::Waypoint; }

    // The target the course shows now: among the active and enabled targets, the one marked
    // current, else the first in scene order; null when there is none.
    static RouteTarget* Current(const engine::Scene& scene);
};

} // namespace brindor
