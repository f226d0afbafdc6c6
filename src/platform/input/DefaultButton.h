#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace engine {

class Button;

// On a panel: when the panel comes on screen (active and no longer wholly faded out), the
// first of `choices` that the keyboard focus can take gets it, so Enter or the pad's A button
// presses it at once. Later choices stand in when an earlier one is hidden or cannot be
// pressed (a refuel the player cannot pay for leaves Close focused).
class DefaultButton : public Component {
public:
    std::vector<Button*> choices;

    void OnDisabled() override { placed_ = false; }
    void OnFrame() override;

private:
    bool placed_ = false;
};

} // namespace engine
