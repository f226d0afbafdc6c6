#pragma once

#include "mission/CheckPointCount.h"
#include "platform/scene/Component.h"

namespace brindor {

// A checkpoint ring of a checkpoint mission; the count of rings passed is `CheckPointCount`'s.
class CheckPointScript : public engine::Component, public CheckPointCount {};

} // namespace brindor
