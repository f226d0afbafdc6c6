#include "platform/audio/bank/EngineHum.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

EngineTone EngineToneForSpeed(float speed) {
    // Top speed of each gear in speed units; past the last the revs go on rising slowly.
    constexpr float kGearTop[] = {20, 45, 75, 110, 150};
    if (std::isnan(speed)) {
        speed = 0;
    }
    speed = std::max(speed, 0.0f);
    float low = 0;
    int gear = 0;
    for (float top : kGearTop) {
        if (speed <= top) {
            break;
        }
        low = top;
        ++gear;
    }
    const int gears = int(std::size(kGearTop));
    float revs; // 0 at the bottom of a gear, 1 at its top
    if (gear < gears) {
        revs = (speed - low) / (kGearTop[gear] - low);
    } else {
        revs = std::min(1.0f + (speed - low) / 200.0f, 1.3f);
        gear = gears - 1;
    }
    // Each gear starts a little higher than the last, so the hum climbs overall.
    const float pitch = 0.8f + 0.06f * float(gear) + 0.7f * revs;
    const float volume = 0.45f + 0.4f * std::min(speed / kGearTop[gears - 1], 1.0f) + 0.1f * revs;
    return {std::clamp(pitch, 0.5f, 2.2f), std::clamp(volume, 0.0f, 1.0f)};
}

void EngineHum::OnFrame() {
    if (auto* source = gameObject().GetComponent<AudioSource>()) {
        const EngineTone tone = EngineToneForSpeed(speed);
        source->setPitch(tone.pitch);
        source->setVolume(tone.volume * volumeScale);
    }
}

} // namespace engine
