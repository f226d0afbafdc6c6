#pragma once

#include "platform/store/ProgressStore.h"

namespace engine {

// The saved progress of the running game, read and written directly by game components.
// Without an installed store a memory-only one serves, so headless tools never crash.
ProgressStore& Progress();
// Installs the store the game uses (null goes back to the memory-only one).
void SetProgress(ProgressStore* store);

} // namespace engine
