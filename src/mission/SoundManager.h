#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Singleton.h"

namespace brindor {

// What the spoken announcements of a mission share: the source speech plays through and the
// once-per-load flags. Belongs to the gameplay scene, so every load starts with them false.
class SoundManager : public engine::Component, public engine::Singleton<SoundManager> {
public:
    engine::AudioSource* audioSourceTemplate = nullptr;
    bool _objectiveAlreadyPlayed = false;
    bool _fuelAlreadyPlayed = false;
    bool _damageAlreadyPlayed = false;

    void OnCreated() override {
        if (!HasInstance()) {
            SetInstance(this);
        }
    }
};

} // namespace brindor
