#include "menus/FillingBar.h"

#include "platform/ui/Sprite.h"

namespace brindor {

void FillingBar::Start(engine::Sprite* bar) {
    steps_ = 0;
    started_ = true;
    if (bar) {
        bar->setFillAmount(0);
    }
}

bool FillingBar::Step(engine::Sprite* bar) {
    if (!started_ || steps_ >= kSteps) {
        return false;
    }
    ++steps_;
    // Worked out from the count rather than summed, so the 400th step reads exactly 1.
    const float fill = static_cast<float>(steps_) / kSteps;
    if (bar) {
        bar->setFillAmount(fill);
    }
    return fill == 1.0f;
}

} // namespace brindor
