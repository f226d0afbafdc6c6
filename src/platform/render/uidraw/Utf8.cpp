/*
 * Decodes UTF-8 a sequence at a time: the lead byte gives the length and first bits, continuation
 * bytes add six bits apiece, and the finished value is checked before it is kept.
 */
#include "platform/render/uidraw/Utf8.h"

namespace engine {

namespace {

bool Continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t least = 0; // the smallest code point the sequence's length may carry
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, least = 0x10000;
        } else {
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        bool ok = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = Continuation(c);
            // E2 82 AC builds up 2, then 130, then 8364 (U+20AC). A value spoilt by a bad byte is
            // dropped below.
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok || cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(kReplacementCharacter);
            // Step past the lead alone, so the bytes after it are read afresh: E2 82 41 gives two
            // replacements and then the letter A.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

} // namespace engine
