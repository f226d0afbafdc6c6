#pragma once

#include "platform/scene/Component.h"

namespace engine {

// How the engine hum sounds at a speed reading (3 × m/s, as the speedometer shows it).
struct EngineTone {
    float pitch = 1;  // playback speed of the hum loop
    float volume = 1; // 0..1
};

// Idle at a standstill; the revs climb through five gears and drop at each change, and the
// engine gets louder as the bus goes faster.
EngineTone EngineToneForSpeed(float speed);

// Keeps the audio source on its object sounding like the engine at `speed`, which the bus
// sets every frame from its speed reading. `volumeScale` is the loudest it gets.
class EngineHum : public Component {
public:
    float speed = 0;
    float volumeScale = 1;

    void OnFrame() override;
};

} // namespace engine
