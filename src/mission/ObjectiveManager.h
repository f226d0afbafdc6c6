#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Singleton.h"

namespace brindor {

// Holds the recorded objective voice; the briefing's continue button stops it. Instance()
// creates a holder named "General" when the scene has none.
class ObjectiveManager : public engine::Component, public engine::Singleton<ObjectiveManager> {
public:
    static constexpr const char* kHolderName = "General";
    engine::AudioSource* ObjectiveVoice = nullptr;
};

} // namespace brindor
