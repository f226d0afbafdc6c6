#pragma once

namespace engine {
class GameObject;
}

namespace brindor {

// Moves the course's guidance on from a place the player has finished with (a stop's pick-up
// once its passengers are aboard, a loading bay once loaded): the target that is the place or
// lies under it goes off, and the next target of the course comes on and becomes the one the
// arrow, the minimap and the autopilot lead to. Without a course guidance, or when the
// guidance does not lead to the place (any more), nothing happens.
void MoveGuidanceOnFrom(engine::GameObject& place);

} // namespace brindor
