// The replay parser on any text: it accepts or refuses with a sentence, and an accepted
// recording plays back frame by frame without a crash, a hang or unbounded memory.
#include "app/InputRecording.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto playback = brindor::app::InputPlayback::Parse(text, "fuzz.txt", error);
    if (!playback) {
        return 0;
    }
    // Plays at most the first few thousand frames, and the last one.
    const std::int64_t last = playback->lastFrame();
    for (std::int64_t f = 0; f <= std::min<std::int64_t>(last, 2000); ++f) {
        (void)playback->FrameAt(f);
    }
    (void)playback->FrameAt(last);
    return 0;
}
