#pragma once

namespace engine {
class GameObject;
}

namespace brindor::content {

// The guidance arrow: a green arrow hovering over the front of the bus, tagged "Arrow", its
// point along the object's forward (-Z). The route guidance turns it to look at the next
// target; until a mission gives it one it points the way the bus faces.
engine::GameObject& AddGuidanceArrow(engine::GameObject& bus, float roofHeight, float halfLength);

} // namespace brindor::content
