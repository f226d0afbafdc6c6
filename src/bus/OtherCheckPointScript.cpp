#include "bus/OtherCheckPointScript.h"

#include "bus/CheckPointScript.h"
#include "platform/scene/GameObject.h"

namespace brindor {

void OtherCheckPointScript::OnEnabled() {
    counter = static_cast<int>(CheckPoint.size());
}

void OtherCheckPointScript::OnFrame() {
    const int n = static_cast<int>(CheckPoint.size());
    const int c = CheckPointScript::checkPointCounter;
    if (c < 1) {
        return; // the scene's own first state stands until the first ring is passed
    }
    if (c <= n && CheckPoint[std::size_t(c - 1)]) {
        CheckPoint[std::size_t(c - 1)]->SetActive(false);
    }
    if (c <= n - 1 && CheckPoint[std::size_t(c)]) {
        CheckPoint[std::size_t(c)]->SetActive(true);
    }
}

} // namespace brindor
