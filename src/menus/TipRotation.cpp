/*
 * Writes tips into a label from a coroutine that keeps only pointers, so the tip list and any
 * label given must outlive the whole rotation.
 */
#include "menus/TipRotation.h"

#include "platform/ui/Label.h"

#include <algorithm>

namespace brindor {

engine::Sequence RotateTips(engine::Label* line, const std::vector<std::string>* tips, int count) {
    const int shown = std::min(count, static_cast<int>(tips->size()));
    co_await engine::NextFrame{};
    for (int i = 0; i < shown; ++i) {
        if (i > 0) {
            co_await engine::GameSeconds{kTipSeconds};
        }
        if (line) {
            line->text = (*tips)[static_cast<std::size_t>(i)];
        }
    }
}

} // namespace brindor
