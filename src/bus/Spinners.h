#pragma once

#include "platform/scene/Component.h"

namespace brindor {

// Small turning decorations: each turns its own object a fixed step every frame about one of
// its own axes (steps are per frame, tuned to the game's 30 frames a second).

// A checkpoint ring's tumble: +5 degrees a frame about the local X axis.
class CheckPointRotationScript : public engine::Component {
public:
    void OnFrame() override;
};

// A display platform's turn: -0.5 degrees a frame about the local Y axis.
class PlatformRotationScript : public engine::Component {
public:
    void OnFrame() override;
};

// The same slow turn for any other prop.
class Rotation : public engine::Component {
public:
    void OnFrame() override;
};

} // namespace brindor
