#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code points of UTF-8 text. A byte that does not start a well-formed sequence (a stray
// continuation byte, an overlong or cut-off sequence, a surrogate, anything past U+10FFFF)
// reads as one U+FFFD, and decoding picks up again at the next byte.
std::u32string DecodeUtf8(std::string_view text);

} // namespace engine
