/*
 * Adds up straight-line distances between successive physics steps and logs the total.
 */
#include "state/DistanceCovered.h"

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

#include <sstream>

namespace brindor {

void DistanceCovered::OnCreated() {
    // Without this, the first step would count the distance from the world origin.
    lastPosition_ = gameObject().position();
}

void DistanceCovered::OnPhysicsStep() {
    const glm::vec3 now = gameObject().position();
    cumulatedDistance += glm::distance(now, lastPosition_);
    lastPosition_ = now;
}

void DistanceCovered::OnFrame() {
    std::ostringstream line;
    line << "Distance Covered: " << cumulatedDistance;
    engine::Log::Debug(line.str());
}

} // namespace brindor
