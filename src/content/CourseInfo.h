#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace brindor::content {

// On every mission layout of the gameplay scene: what the layout holds. A mission with a
// course file plays its course; one without plays the test stand; one whose course file is
// bad refuses to start (`error` says why).
class CourseInfo : public engine::Component {
public:
    enum class Source { Course, StandIn, Refused };

    Source source = Source::StandIn;
    std::string file;               // the course file, for Course and Refused
    std::vector<std::string> kinds; // the course's object kinds in file order
    std::string error;              // for Refused

    // "course", "stand-in" or "refused", for reports.
    const char* sourceName() const {
        return source == Source::Course    ? "course"
               : source == Source::StandIn ? "stand-in"
                                           : "refused";
    }
};

} // namespace brindor::content
