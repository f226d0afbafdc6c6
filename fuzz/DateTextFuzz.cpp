// The saved date text read back: any text gives a date or none, and a date read writes back
// as the same text.
#include "platform/time/LocalTime.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto date = engine::TextToDate(text)) {
        const std::string again = engine::DateToText(*date);
        if (auto back = engine::TextToDate(again); !back || engine::DateToText(*back) != again) {
            std::abort(); // a date that does not survive its own text
        }
    }
    return 0;
}
