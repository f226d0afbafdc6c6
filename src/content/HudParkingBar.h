#pragma once

#include "content/CourseBuilder.h"

namespace brindor::content {

// The parking display of the mission HUD: a strip in the middle of the screen with
// "PARKING" and a bar that fills while the bus stands parked in a bay. It hangs from the
// HUD's main panel (so it goes when the HUD fades) and starts switched off; the bays switch
// it on and fill it.
CourseHud BuildParkingBar(engine::GameObject& hudRoot);

} // namespace brindor::content
