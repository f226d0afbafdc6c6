/*
 * Fills a mission's layout according to its entry's state: a loaded course is built object by
 * object, a missing one is replaced by the test layout, and a bad one gets a refusal with the
 * error. The kind builders append to one shared target list, so guidance is set up after the last
 * of them. Each outcome is recorded in a CourseInfo.
 */
#include "content/CourseBuilder.h"

#include "bus/ArrowManager.h"
#include "content/CourseBuilders.h"
#include "content/CourseInfo.h"
#include "content/CourseRefusal.h"
#include "content/TestLayout.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace brindor::content {

void BuildCourse(engine::GameObject& layout, const Course& course, const CourseHud& hud) {
    CourseBuild build{layout, hud.parkingSprite, hud.parkingBar, {}, hud.root};
    for (const CourseObject& object : course.objects) {
        // An object whose kind has no builder is passed over and the rest are still built.
        if (const CourseKindBuilder* kind = FindCourseBuilder(object.kind)) {
            kind->build(build, object.desc);
        }
    }
    auto& guidance = layout.AddComponent<ArrowManager>();
    guidance.allTargets = build.targets;
    for (std::size_t i = 0; i < build.targets.size(); ++i) {
        engine::GameObject& target = *build.targets[i];
        // The index replaces the builder's name; a barrier's passage takes the same number to
        // match its target.
        target.setName(std::to_string(i));
        target.setTag("Target");
        target.SetActive(i == 0);
    }
    auto& info = layout.AddComponent<CourseInfo>();
    info.source = CourseInfo::Source::Course;
    info.file = course.file.string();
    info.kinds = course.Kinds();
}

void BuildMissionLayout(engine::GameObject& layout, const CourseEntry& entry,
                        const world::RoadNetwork& roads, glm::vec3 start, float headingDegrees,
                        const CourseHud& hud) {
    switch (entry.state) {
    case CourseEntry::State::Loaded:
        BuildCourse(layout, entry.course, hud);
        return;
    case CourseEntry::State::Missing:
        BuildTestLayout(layout, roads, start, headingDegrees);
        layout.AddComponent<CourseInfo>().source = CourseInfo::Source::StandIn;
        return;
    case CourseEntry::State::Bad: {
        auto& info = layout.AddComponent<CourseInfo>();
        info.source = CourseInfo::Source::Refused;
        info.error = entry.error;
        layout.AddComponent<CourseRefusal>().reason = entry.error;
        return;
    }
    }
}

} // namespace brindor::content
