#include "platform/ui/Label.h"

namespace engine {

namespace {
// UTF-8 continuation bytes are 10xxxxxx; every other byte starts a character.
bool StartsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}
} // namespace

std::size_t Label::characterCount() const {
    std::size_t n = 0;
    for (char c : text) {
        n += StartsCharacter(c) ? 1 : 0;
    }
    return n;
}

std::string Label::visibleText() const {
    if (limit_ == kUnlimited) {
        return text;
    }
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsCharacter(text[i])) {
            if (seen == limit_) {
                return text.substr(0, i);
            }
            ++seen;
        }
    }
    return text;
}

} // namespace engine
