#pragma once

#include "platform/physics/ShapeColliders.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <glm/glm.hpp>

namespace test {

// A tagged box collider standing on its own (static, or a trigger volume) at `centre`.
inline engine::GameObject& Box(engine::Scene& s, const char* name, const char* tag,
                               glm::vec3 centre, glm::vec3 size, bool trigger = false) {
    auto& o = s.CreateObject(name);
    o.setTag(tag);
    o.setPosition(centre);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return o;
}

} // namespace test
