/*
 * Writes a run's input as lines of text and plays such text back frame by frame. InputRecorder is
 * handed each frame's input in turn, keeps only what changed as text in memory, and puts it in a
 * file when WriteTo is called. InputPlayback goes the other way: Load reads the file, Parse checks
 * every line and files its events by frame, and FrameAt rebuilds the input from them. Both sides
 * carry the driving values and held actions from one frame to the next, so frames must be handed
 * over in rising order.
 */
#include "app/InputRecording.h"

#include "platform/files/RegularFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace brindor::app {

namespace {

// The order must be that of engine::Action, because ActionName uses the action as an index and
// ActionFromName turns an index back into an action. These words are also what recordings contain,
// so renaming one makes older recordings unreadable.
constexpr std::string_view kActionNames[] = {
    "Horn", "LeftIndicator", "RightIndicator", "Headlights", "Camera", "Ignition", "Pause"};
// Catches a missing or extra name, but not two names in the wrong order.
static_assert(std::size(kActionNames) == std::size_t(engine::Action::Count));

// Nine significant digits tell any two floats apart: 0.1f is written as 0.100000001 and reads back
// as the same float.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v)); // exact round trip of a float
    return buf;
}

// The words are views into the line, so its text must outlive them. A carriage return counts as a
// space, which lets files with Windows line ends parse; a blank line gives no words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// Input echoed in a message, cut so that a huge line stays one readable line.
std::string Cut(std::string_view text) {
    constexpr std::size_t kMax = 40;
    return text.size() <= kMax ? std::string(text) : std::string(text.substr(0, kMax)) + "...";
}

// The same in quotes. Built by appending: GCC 12 warns falsely on "\"" + a string.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += Cut(text);
    quoted += '"';
    return quoted;
}

// "frame " and a text, built by appending for the same reason.
std::string FrameWord(std::string_view text) {
    std::string said = "frame ";
    said += text;
    return said;
}

// The whole text must be one finite number. from_chars also accepts "inf" and "nan", so isfinite
// is needed to keep them out of the driving values.
bool ReadFloat(std::string_view text, float& out) {
    // from_chars for float is in libstdc++ 11+.
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(out);
}

} // namespace

// The action must be a real one, below Count, as the index is not checked.
std::string_view ActionName(engine::Action action) {
    return kActionNames[std::size_t(action)];
}

// The match is exact, capitals included: "Horn" is found and "horn" gives nothing.
std::optional<engine::Action> ActionFromName(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kActionNames); ++i) {
        if (kActionNames[i] == name) {
            return engine::Action(i);
        }
    }
    return std::nullopt;
}

// --- recording ---------------------------------------------------------------------------

void InputRecorder::Add(std::int64_t frame, const engine::InputFrame& input) {
    std::string prefix = "frame "; // in steps: GCC 12 warns falsely on "frame " + to_string
    prefix += std::to_string(frame);
    prefix += ' ';
    const auto& d = input.driving;
    // The first call has nothing to compare with and so writes a drive line; later ones write only
    // on a change. Each line holds all five values.
    if (!lastDriving_ || !(*lastDriving_ == d)) {
        text_ += prefix + "drive throttle=" + Num(d.throttle) + " brake=" + Num(d.brake) +
                 " steer=" + Num(d.steer) + " handbrake=" + (d.handbrake ? "1" : "0") +
                 " reverse=" + (d.reverseGear ? "1" : "0") + "\n";
        lastDriving_ = d;
    }
    // Held bits are compared with the previous frame's. Horn held over frames 10 and 11 and let go
    // in 12 gives "frame 10 down Horn" and "frame 12 up Horn", with nothing for 11.
    for (std::size_t i = 0; i < std::size_t(engine::Action::Count); ++i) {
        const auto a = engine::Action(i);
        const auto bit = engine::InputActions::Bit(a);
        const bool heldNow = input.actions.held & bit;
        const bool heldBefore = lastHeld_ & bit;
        if (heldNow && !heldBefore) {
            text_ += prefix + "down " + std::string(ActionName(a)) + "\n";
        } else if (!heldNow && heldBefore) {
            text_ += prefix + "up " + std::string(ActionName(a)) + "\n";
        } else if (!heldNow && (input.actions.pressed & bit)) {
            // Pressed in this frame but held neither before nor now: the whole press fell within
            // one frame, and comparing held bits alone would lose it.
            text_ += prefix + "tap " + std::string(ActionName(a)) + "\n";
        }
    }
    // Must follow the loop, which still needs the previous frame's bits.
    lastHeld_ = input.actions.held;
    for (const auto& p : input.presses) {
        text_ += prefix + (p.release ? "release " : "press ") + p.handler + "\n";
    }
}

bool InputRecorder::WriteTo(const std::filesystem::path& file, std::string& error) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text_;
    // Closing flushes what is still buffered, so the test below also catches a write that fails
    // only at the end, as on a full disk.
    out.close();
    if (!out) {
        error = "The recording could not be written to " + file.string() + ".";
        return false;
    }
    return true;
}

// --- playback ----------------------------------------------------------------------------

std::optional<InputPlayback> InputPlayback::Parse(std::string_view text, std::string_view file,
                                                  std::string& error) {
    InputPlayback p;
    std::int64_t previous = 0;
    int pressesInFrame = 0;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        // The last line may lack a newline; find then gives npos, and min turns that into the end
        // of the text.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Blank and comment lines count too, so the number in a message matches the line in an
        // editor.
        ++lineNo;
        const auto hash = line.find('#');
        // A # starts a comment that runs to the end of the line. Without one, hash is npos and
        // substr keeps the whole line.
        const auto words = Words(line.substr(0, hash));
        if (words.empty()) {
            if (end == text.size()) {
                break;
            }
            continue;
        }
        auto fail = [&](const std::string& what) {
            error = std::string(file) + " line " + std::to_string(lineNo) + ": " + what;
            return std::nullopt;
        };
        std::int64_t frame = 0;
        // Three words at least, so words[1] and words[2] can be read below.
        if (words.size() < 3 || words[0] != "frame") {
            return fail("expected \"frame <number> <event> ...\".");
        }
        const auto [end1, ec] =
            std::from_chars(words[1].data(), words[1].data() + words[1].size(), frame);
        // A number too large for 64 bits is still a number, so it passes here and gets the range
        // message below; "12x" and "abc" stop here.
        if (end1 != words[1].data() + words[1].size() ||
            (ec != std::errc() && ec != std::errc::result_out_of_range)) {
            return fail(Quoted(words[1]) + " is not a frame number.");
        }
        if (ec == std::errc::result_out_of_range || frame < 0 || frame > kMaxReplayFrame) {
            return fail(FrameWord(Cut(words[1])) + " is out of range: frames run from 0 to " +
                        std::to_string(kMaxReplayFrame) + " (about 92 hours).");
        }
        // Several events may share a frame, so an equal number is fine and only a smaller one is
        // refused.
        if (frame < previous) {
            return fail(FrameWord(std::to_string(frame)) + " comes after frame " +
                        std::to_string(previous) + "; frames must not go back.");
        }
        if (frame != previous) {
            pressesInFrame = 0;
        }
        previous = frame;
        // The braces give the action a defined value even for drive and press events, since
        // FrameAt works out a bit for every event before it looks at the kind.
        Event e{};
        const std::string_view kind = words[2];
        if (kind == "press" || kind == "release") {
            if (words.size() != 4) {
                return fail(std::string(kind) + " needs exactly one handler name.");
            }
            if (words[3].size() > kMaxHandlerName) {
                return fail(Quoted(words[3]) + " is too long for a handler name (" +
                            std::to_string(kMaxHandlerName) + " characters at most).");
            }
            // Presses and releases share one count, which starts again at each new frame.
            if (++pressesInFrame > kMaxPressesPerFrame) {
                return fail("more than " + std::to_string(kMaxPressesPerFrame) +
                            " presses and releases in frame " + std::to_string(frame) +
                            "; no player presses that many buttons at once.");
            }
            e.kind = kind == "press" ? Event::Press : Event::Release;
            e.handler = std::string(words[3]);
        } else if (kind == "down" || kind == "up" || kind == "tap") {
            auto action = words.size() == 4 ? ActionFromName(words[3]) : std::nullopt;
            if (!action) {
                return fail(std::string(kind) + " needs one action: Horn, LeftIndicator, "
                                                "RightIndicator, Headlights, Camera, Ignition "
                                                "or Pause.");
            }
            e.kind = kind == "down" ? Event::Down : kind == "up" ? Event::Up : Event::Tap;
            e.action = *action;
        } else if (kind == "drive") {
            e.kind = Event::Drive;
            // A line may name only some of the values; FrameAt leaves the others as they were.
            // With no pairs at all the event changes nothing.
            for (std::size_t i = 3; i < words.size(); ++i) {
                const auto eq = words[i].find('=');
                const std::string name(words[i].substr(0, eq));
                float value = 0;
                const bool known = name == "throttle" || name == "brake" || name == "steer" ||
                                   name == "handbrake" || name == "reverse";
                // A bare "steer" passes the name test, because substr up to npos is the whole
                // word; the missing = is what rejects it.
                if (eq == std::string_view::npos || !known ||
                    !ReadFloat(words[i].substr(eq + 1), value)) {
                    return fail(Quoted(words[i]) +
                                " is not one of throttle=, brake=, steer=, handbrake=, "
                                "reverse= with a number.");
                }
                e.drive[name] = value;
            }
        } else {
            return fail("unknown event \"" + Cut(kind) +
                        "\"; expected drive, press, release, down, up or tap.");
        }
        p.events_.emplace(frame, std::move(e));
        // Frames never go back, so the last one stored is also the highest.
        p.lastFrame_ = frame;
        if (end == text.size()) {
            break;
        }
    }
    return p;
}

std::optional<InputPlayback> InputPlayback::Load(const std::filesystem::path& file,
                                                 std::string& error) {
    std::string why;
    std::optional<std::string> text = engine::ReadRegularFile(file, kMaxReplayBytes, why);
    if (!text) {
        error = "The recording could not be read: " + why;
        return std::nullopt;
    }
    // The text dies with this call, which is fine because Parse copies handler names into its
    // events. Its errors already name the file and line, so they get no prefix.
    return Parse(*text, file.string(), error);
}

// Applies every event from the first frame not yet played up to the one asked for. Asking for a
// frame again gives the same driving and held state but no presses, as next_ has already passed
// it.
engine::InputFrame InputPlayback::FrameAt(std::int64_t frame) {
    engine::InputFrame out;
    std::uint32_t pressed = 0, released = 0;
    for (; next_ <= frame; ++next_) {
        // Events of skipped frames still change the driving values and held actions, but their
        // presses, releases and taps are not delivered late. Going from frame 4 to 8, a "down
        // Horn" at 6 leaves Horn held without marking it pressed.
        const bool current = next_ == frame;
        auto [from, to] = events_.equal_range(next_);
        for (auto it = from; it != to; ++it) {
            const Event& e = it->second;
            const auto bit = engine::InputActions::Bit(e.action);
            switch (e.kind) {
            case Event::Drive:
                for (const auto& [name, v] : e.drive) {
                    if (name == "throttle") {
                        driving_.throttle = v;
                    } else if (name == "brake") {
                        driving_.brake = v;
                    } else if (name == "steer") {
                        driving_.steer = v;
                    } else if (name == "handbrake") {
                        driving_.handbrake = v != 0;
                    } else if (name == "reverse") {
                        driving_.reverseGear = v != 0;
                    }
                }
                break;
            case Event::Down:
                // Tested before held_ changes: a second down for an action already held is no new
                // press.
                pressed |= current && !(held_ & bit) ? bit : 0;
                held_ |= bit;
                break;
            case Event::Up:
                released |= current && (held_ & bit) ? bit : 0;
                held_ &= ~bit;
                break;
            case Event::Tap:
                // A tap is pressed and released in the same frame and leaves held_ alone, so
                // recording the played input writes a tap again.
                pressed |= current ? bit : 0;
                released |= current ? bit : 0;
                break;
            case Event::Press:
            case Event::Release:
                if (current) {
                    out.presses.push_back({e.handler, e.kind == Event::Release});
                }
                break;
            }
        }
    }
    // The state outlasts the last event: after it, the same driving values and held actions are
    // returned for each later frame.
    out.driving = driving_;
    out.actions.held = held_;
    out.actions.pressed = pressed;
    out.actions.released = released;
    return out;
}

} // namespace brindor::app
