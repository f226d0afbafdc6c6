/*
 * Turns the missions' JSON files into checked courses, or into a message saying what is wrong.
 * LoadCourses goes through the missions, LoadCourseFile fetches one file's text, and ParseCourse
 * checks the fields at the top before handing each object to its kind's loader. The first object
 * that fails ends the parse, and its message travels back in the result's error, so a bad file
 * marks only its own mission's entry.
 */
#include "content/CourseData.h"

#include "content/CourseKinds.h"
#include "content/world/JsonFields.h"
#include "mission/MissionTable.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace brindor::content {

namespace {

std::string KindList() {
    std::string s;
    for (const CourseKind& k : CourseKinds()) {
        s += (s.empty() ? "\"" : ", \"") + k.name + "\"";
    }
    return s;
}

} // namespace

std::vector<std::string> Course::Kinds() const {
    std::vector<std::string> kinds;
    kinds.reserve(objects.size());
    for (const CourseObject& o : objects) {
        kinds.push_back(o.kind);
    }
    return kinds;
}

// Pads the number to two digits: mission 5 gives mission05.json, mission 12 gives mission12.json.
std::filesystem::path CourseFile(const std::filesystem::path& dataDir, int mission) {
    char name[32];
    std::snprintf(name, sizeof name, "mission%02d.json", mission);
    return dataDir / "courses" / name;
}

Loaded<Course> ParseCourse(const std::string& text, const std::filesystem::path& file, int mission,
                           const CourseLoadContext& context) {
    Loaded<Course> r;
    const std::string where = file.string();
    const std::string self = "mission " + std::to_string(mission);
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Bad syntax, and also numbers too big for any type (1e400).
        r.error = where + ": not valid JSON (" + world::JsonParseProblem(e, text) + ").";
        return r;
    }
    world::FieldReader top(json, where, self);
    const int stated = top.Whole("mission", 0, 1, kMissionCount, true);
    // Catches a file copied or renamed to another mission's number; the comparison waits for a
    // good read, since otherwise `stated` is not the file's own number.
    if (top.ok() && stated != mission) {
        top.Fail("mission", "the file is mission " + std::to_string(mission) +
                                "'s course but says it is mission " + std::to_string(stated) +
                                "'s.");
    }
    r.value.mission = mission;
    r.value.file = file;
    r.value.name = top.String("name", "");
    if (top.ok() && (!json.contains("objects") || !json["objects"].is_array())) {
        top.Fail("objects", "must be a list of the course's objects in brackets.");
    } else if (top.ok() && json["objects"].empty()) {
        top.Fail("objects", "is empty: a course needs something to drive to.");
    }
    // Past this check "objects" is known to be a list with at least one entry, which the loop
    // below relies on.
    if (!top.ok()) {
        r.error = top.error();
        return r;
    }
    const nlohmann::json& objects = json["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::string at = self + ", objects[" + std::to_string(i) + "]";
        world::FieldReader head(objects[i], where, at);
        const std::string kindName = head.String("kind", "", true);
        // `kind` stays null when the name could not be read or is unknown; both cases return
        // before it is used.
        const CourseKind* kind = head.ok() ? FindCourseKind(kindName) : nullptr;
        if (head.ok() && !kind) {
            head.Fail("kind", "there is no kind " + world::Quoted(kindName) + "; the kinds are " +
                                  KindList() + ".");
        }
        if (!head.ok()) {
            r.error = head.error();
            return r;
        }
        // A second reader over the same object adds the kind to the messages, for example "mission
        // 5, objects[2] (bay)".
        world::FieldReader in(objects[i], where, at + " (" + kindName + ")");
        std::any desc = kind->load(in, context);
        // A loader returns a description even when it has failed, so the reader's state decides
        // whether `desc` may be kept.
        if (!in.ok()) {
            r.error = in.error();
            return r;
        }
        r.value.objects.push_back({kindName, static_cast<int>(i), std::move(desc)});
    }
    return r;
}

Loaded<Course> LoadCourseFile(const std::filesystem::path& file, int mission,
                              const CourseLoadContext& context) {
    Loaded<std::string> text = ReadDataText(file);
    if (!text.ok()) {
        Loaded<Course> r;
        r.error = text.error;
        return r;
    }
    return ParseCourse(text.value, file, mission, context);
}

std::vector<CourseEntry> LoadCourses(const std::filesystem::path& dataDir,
                                     const CourseLoadContext& context) {
    // Mission m sits at index m - 1, and an entry starts out as Missing, so skipping a mission
    // leaves it correctly marked.
    std::vector<CourseEntry> all(static_cast<std::size_t>(kMissionCount));
    for (int m = 1; m <= kMissionCount; ++m) {
        const std::filesystem::path file = CourseFile(dataDir, m);
        CourseEntry& entry = all[std::size_t(m - 1)];
        std::error_code ec;
        // With an error code the test does not throw; a check that fails gives false and counts as
        // no course.
        if (!std::filesystem::exists(file, ec)) {
            continue; // no course yet: the mission plays the test stand
        }
        auto loaded = LoadCourseFile(file, m, context);
        if (loaded.ok()) {
            entry.state = CourseEntry::State::Loaded;
            entry.course = std::move(loaded.value);
        } else {
            entry.state = CourseEntry::State::Bad;
            entry.error = std::move(loaded.error);
        }
    }
    return all;
}

} // namespace brindor::content
