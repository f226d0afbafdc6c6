/*
 * Turns the words of the command line into Options, or into one sentence saying why they cannot be
 * used. ParseCommandLine goes through the words once from left to right, taking a following word
 * where an option needs a value, and stops at the first mistake. Rules that join two options are
 * checked after that pass, so the order in which the player typed them does not matter.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace brindor::app {

namespace {

// The whole text must be the number: "12" passes, while "12x" stops at the x, short of end, and
// fails. Empty text, a leading space or plus sign, and a number too big for an int fail too.
bool ReadInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

} // namespace

// The ranges 1-50 and 0-5 are written again in ParseCommandLine's checks and messages, so change
// them together.
std::string UsageText() {
    return "Usage: brindor [options]\n"
           "  --headless          run without a window or sound (tests, benchmarks)\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   write a PNG of the last frame to FILE\n"
           "  --data-dir DIR      keep saved progress in DIR\n"
           "  --scene NAME        open a named scene (proving-ground, world)\n"
           "  --level N --bus B   start mission N (1-50) with bus B (0-5) directly\n"
           "  --fullscreen        start in fullscreen (F11 toggles)\n"
           "  --record FILE       write every input of the run to FILE\n"
           "  --replay FILE       play a recording back instead of live input\n"
           "  --report FILE       write a JSON summary of the run to FILE at exit\n"
           "  --autopilot         let the built-in driver play the mission\n"
           "  --verbose           print development log lines\n"
           "  --help              show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // Returns a copy of the result with the error set; options read before the mistake stay in it.
    auto fail = [&r](std::string message) {
        r.error = std::move(message);
        return r;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Gives the word after the current option, or null when the option is the last word.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                return nullptr;
            }
            (void)what;
            // Moving i here keeps the loop from reading the value as an option of its own.
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--autopilot") {
            o.autopilot = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("frames");
            // Negative counts are refused, which leaves -1 to mean that no count was given.
            if (!v || !ReadInt(*v, o.frames) || o.frames < 0) {
                return fail("--frames needs a whole number of frames, 0 or more.");
            }
        } else if (a == "--screenshot") {
            const std::string* v = value("file");
            if (!v || v->empty()) {
                return fail("--screenshot needs the name of a PNG file to write.");
            }
            o.screenshot = *v;
        } else if (a == "--record" || a == "--replay" || a == "--report") {
            const std::string* v = value("file");
            if (!v || v->empty()) {
                // The name a still refers to the option, not its value, although i has moved on.
                return fail(a + " needs the name of a file.");
            }
            (a == "--record" ? o.record : a == "--replay" ? o.replay : o.report) = *v;
        } else if (a == "--data-dir") {
            const std::string* v = value("dir");
            if (!v || v->empty()) {
                return fail("--data-dir needs a folder for the saved progress.");
            }
            o.dataDir = *v;
        } else if (a == "--scene") {
            const std::string* v = value("scene");
            if (!v || v->empty()) {
                return fail("--scene needs the name of a scene, such as proving-ground.");
            }
            o.scene = *v;
        } else if (a == "--level") {
            const std::string* v = value("level");
            if (!v || !ReadInt(*v, o.level) || o.level < 1 || o.level > 50) {
                return fail("--level needs a mission number from 1 to 50.");
            }
        } else if (a == "--bus") {
            const std::string* v = value("bus");
            if (!v || !ReadInt(*v, o.bus) || o.bus < 0 || o.bus > 5) {
                return fail("--bus needs a bus number from 0 to 5.");
            }
        } else {
            return fail("Unknown option " + a + "; run with --help to see the options.");
        }
    }
    if (o.record && o.replay) {
        return fail("--record and --replay cannot go together: replay a recording, or make one.");
    }
    if (o.autopilot && o.replay) {
        return fail("--autopilot and --replay cannot go together: one of them drives.");
    }
    // Level 0 and bus -1 mean "not given", since neither can be typed: --bus 2 alone stops here.
    if (o.bus >= 0 && o.level == 0) {
        return fail("--bus goes with --level: say which mission to start.");
    }
    // A mission without a bus gets the first one: --level 7 becomes level 7 with bus 0.
    if (o.level > 0 && o.bus < 0) {
        o.bus = 0;
    }
    return r;
}

} // namespace brindor::app
