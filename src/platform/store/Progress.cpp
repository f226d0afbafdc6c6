/*
 * Keeps a non-owning pointer to the current store; while it is null, a fallback built on first use
 * serves.
 */
#include "platform/store/Progress.h"

namespace engine {

namespace {
ProgressStore* g_installed = nullptr;
}

ProgressStore& Progress() {
    if (g_installed) {
        return *g_installed;
    }
    static ProgressStore memoryOnly;
    return memoryOnly;
}

void SetProgress(ProgressStore* store) {
    g_installed = store;
}

} // namespace engine
