#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace brindor {

// The route of a checkpoint mission: its rings in driving order, shown one at a time. The
// scene starts with only the first ring on; each ring passed (CheckPointScript's counter) is
// switched off and the next one on. An empty route changes nothing.
class OtherCheckPointScript : public engine::Component {
public:
    // Checkpoints still to pass; set to the route's length when the route starts. Only the
    // debug log reports it.
    static inline int counter = 0;

    std::vector<engine::GameObject*> CheckPoint;

    void OnEnabled() override;
    void OnFrame() override;
};

} // namespace brindor
