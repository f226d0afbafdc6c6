#pragma once

#include "mission/LoadingTarget.h"
#include "platform/scene/Component.h"

namespace brindor {

// Level selection. Also carries the scene the loading screens open next (`LoadingTarget`).
class LevelsManager : public engine::Component, public LoadingTarget {};

} // namespace brindor
