#pragma once

#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A point of interest drawn on the minimap at its object's position: an icon and a colour.
// It is drawn while it is shown and its object is active (switching the object off hides it
// too; the flag stays as it was).
class MinimapMarker : public Component {
public:
    std::string icon = "dot";
    glm::vec4 colour{1, 1, 0, 1};

    void Show() { visible_ = true; }
    void Hide() { visible_ = false; }
    void setVisible(bool on) { visible_ = on; }
    bool visible() const { return visible_; }
    // Shown, and its object active and the marker enabled: it is on the map.
    bool drawn() const { return visible_ && live(); }

    // The first marker on the object or, depth first, its children (inactive ones too).
    static MinimapMarker* FindOn(const GameObject& object);
    // Markers whose object is active, in the order they became so.
    static const std::vector<MinimapMarker*>& Live();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool visible_ = true;
};

} // namespace engine
