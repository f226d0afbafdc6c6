#pragma once

#include "platform/scene/Component.h"

#include <string_view>

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace brindor::content {

// The gear beside the speedometer: "N" while the engine is off, "R" with the reverse gear in,
// "D" otherwise; its badge is grey, amber or green to match.
class HudGear : public engine::Component {
public:
    engine::Label* letter = nullptr;
    engine::Sprite* badge = nullptr;

    static std::string_view GearFor(bool engineOn, bool reverseGear);
    void OnFrame() override;
};

} // namespace brindor::content
