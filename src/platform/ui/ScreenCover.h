#pragma once

#include "platform/scene/Component.h"

#include <algorithm>
#include <vector>

namespace engine {

// On a widget that covers the whole screen (a full-screen advert): while it is enabled on an
// active object, the UI pass draws nothing of its own over the widgets (no caption line, no
// focus ring but one on a button of the cover itself).
class ScreenCover : public Component {
public:
    void OnEnabled() override { Registry().push_back(this); }
    void OnDisabled() override { std::erase(Registry(), this); }

    // Every cover that is up, in any runtime.
    static const std::vector<ScreenCover*>& Live() { return Registry(); }

private:
    static std::vector<ScreenCover*>& Registry() {
        static std::vector<ScreenCover*> live;
        return live;
    }
};

} // namespace engine
