#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace brindor::content {

// On the layout of a mission whose course file is bad: when the mission starts it logs why,
// and ends the mission at once as lost with a reason saying it cannot be played, instead of
// leaving the player on an empty course.
class CourseRefusal : public engine::Component {
public:
    static constexpr const char* kReason = "This Mission's Course Could Not Be Loaded!";

    std::string reason; // the sentence naming the file, the object and the field

    void OnStart() override;
};

} // namespace brindor::content
