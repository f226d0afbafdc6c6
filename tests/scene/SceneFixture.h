#pragma once

#include "platform/scene/Runtime.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

// A runtime with one or more scenes built in code. Scenes open at once; frames are 1/30 s.
struct SceneFixture {
    std::vector<std::string> log; // declared first: teardown callbacks still write to it
    engine::Runtime rt;

    void Add(int index, std::function<void(engine::Scene&)> build) {
        rt.scenes().Register(index, "scene" + std::to_string(index), std::move(build));
    }
    engine::Scene& Open(int index) {
        rt.scenes().OpenNow(index);
        return rt.scene();
    }
    void Frames(int n) { rt.RunFrames(n); }
};

// Records the callbacks it receives as "name:callback" lines in a shared log.
struct Recorder : engine::Component {
    std::vector<std::string>* log;
    std::string id;
    Recorder(std::vector<std::string>& l, std::string name) : log(&l), id(std::move(name)) {}
    void Note(const char* what) { log->push_back(id + ":" + what); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnDisabled() override { Note("disabled"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnLateFrame() override { Note("late"); }
    void OnDestroyed() override { Note("destroyed"); }
};

} // namespace test
