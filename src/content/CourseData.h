#pragma once

// A mission's course as data/courses/missionNN.json describes it: the route objects of its
// layout, each placed by reference to the road network (a lane of an edge and a distance
// along it, a spawn point, a node) or, where nothing else fits, at world coordinates. Every
// object has a kind; each kind is one loader and one builder (CourseKinds.h). Loading checks
// everything a course needs to be played, so a course that loads also builds.

#include "content/DataFiles.h"

#include <any>
#include <filesystem>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace brindor::world {
struct WorldData;
class RoadNetwork;
} // namespace brindor::world

namespace brindor::content {

// Where an object stands: its middle on the ground and the way it faces (a heading in degrees,
// 0 facing north, -Z; 90 facing west).
struct CoursePlace {
    glm::vec3 at{0};
    float heading = 0;
};

// One object of a course: its kind, where the file lists it, and what the kind's loader read.
struct CourseObject {
    std::string kind;
    int index = 0; // in the file's "objects"
    std::any desc; // the kind's own description
};

struct Course {
    int mission = 0;
    std::filesystem::path file;
    std::string name; // a line for maintainers and pictures
    std::vector<CourseObject> objects;
    // The kinds of its objects in file order, for reports.
    std::vector<std::string> Kinds() const;
};

// What a kind's loader reads against: the world's description and road network, and names
// for messages.
struct CourseLoadContext {
    const world::WorldData& world;
    const world::RoadNetwork& roads;
};

// Reads and checks a course. `file` names it in messages.
Loaded<Course> ParseCourse(const std::string& text, const std::filesystem::path& file, int mission,
                           const CourseLoadContext& context);
Loaded<Course> LoadCourseFile(const std::filesystem::path& file, int mission,
                              const CourseLoadContext& context);

// The file of mission n's course in a data folder: courses/mission05.json.
std::filesystem::path CourseFile(const std::filesystem::path& dataDir, int mission);

// Every mission's course: none (the mission plays the test stand), one that loaded, or the
// sentence saying why its file is bad (the mission refuses to start).
struct CourseEntry {
    enum class State { Missing, Loaded, Bad };
    State state = State::Missing;
    Course course;
    std::string error;
};
std::vector<CourseEntry> LoadCourses(const std::filesystem::path& dataDir,
                                     const CourseLoadContext& context);

} // namespace brindor::content
