#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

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

    // The target the course shows now: among the active and enabled targets of the scene, the
    // one marked current, else the first to have come on (scene order for those on from the
    // start); null when there is none. It looks only at the targets that are on, kept in a
    // list as they come and go, since the HUD and the beacon ask every frame and a walk over
    // a world's objects is far too dear for that.
    static RouteTarget* Current(const engine::Scene& scene);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Every target that is on, in every open scene, in the order they came on.
    static inline std::vector<RouteTarget*> live_;
};

} // namespace brindor
