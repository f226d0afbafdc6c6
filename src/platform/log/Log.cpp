/*
 * Sends log lines to stderr and to registered sinks, with one shared state behind a mutex. Write
 * copies that state under the lock and does its output after releasing it, so a sink may log or
 * change the sinks itself. LogCapture is such a sink, registered for as long as its object lives.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    bool verbose = false;
    int nextId = 1;
    std::map<int, Log::Sink> sinks;
};
LogState& State() {
    static LogState state;
    return state;
}
const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "";
}
} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    // The mutex is not recursive: calling sinks under it would deadlock as soon as one of them
    // logged.
    std::map<int, Sink> sinks;
    bool verbose;
    {
        std::lock_guard lock(s.mutex);
        sinks = s.sinks;
        verbose = s.verbose;
    }
    if (level != LogLevel::Debug || verbose) {
        // A string_view need not end in a null, so its length goes in as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), int(text.size()), text.data());
    }
    for (auto& [id, sink] : sinks) {
        sink(level, text);
    }
}

void Log::SetVerbose(bool on) {
    std::lock_guard lock(State().mutex);
    State().verbose = on;
}

bool Log::verbose() {
    std::lock_guard lock(State().mutex);
    return State().verbose;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

LogCapture::LogCapture()
    : sink_(Log::AddSink([this](LogLevel, std::string_view t) { lines_.emplace_back(t); })) {}

LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

} // namespace engine
