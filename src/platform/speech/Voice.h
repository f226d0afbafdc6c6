#pragma once

#include <string>

namespace engine {

enum class VoiceGender { Any = 0, Male = 1, Female = 2 };

// What to speak with: the first voice of a culture ("en", "en-us", …) and gender, and how.
//   rate    speaking speed, 1 = normal (about 175 words a minute), 0.5..2.5
//   pitch   1 = the voice's own pitch, 0..2
//   volume  0..1
struct VoiceRequest {
    std::string culture = "en";
    VoiceGender gender = VoiceGender::Female;
    float rate = 1;
    float pitch = 1;
    float volume = 1;

    static VoiceRequest FemaleEnglish() { return {}; }
    static VoiceRequest MaleEnglish() { return {"en", VoiceGender::Male}; }
};

// A voice the synthesiser has.
struct VoiceInfo {
    std::string name; // as the voice calls itself, "English (Great Britain)"
    std::string
        identifier;       // how the synthesiser selects it, "gmw/en", or "gmw/en+f2" with a variant
    std::string language; // its first language, "en-gb"
    VoiceGender gender = VoiceGender::Any;
};

} // namespace engine
