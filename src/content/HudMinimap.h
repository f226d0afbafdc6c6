#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace engine {
class Minimap;
class RectLayout;
class GameObject;
} // namespace engine

namespace brindor::content {

// Draws the minimap's view into its HUD box as widgets: roads as turned bars, markers as dots
// and the player's arrow in the middle. The pieces are made once and reused frame to frame.
class HudMinimap : public engine::Component {
public:
    void OnLateFrame() override;

private:
    engine::GameObject& Piece(std::size_t index, const char* style);
    std::vector<engine::GameObject*> pieces_;
};

} // namespace brindor::content
