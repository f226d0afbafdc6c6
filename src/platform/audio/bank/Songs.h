#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>

// The game's music: four-bar loops made with the synthesiser.
namespace engine::songs {

std::shared_ptr<AudioClip> LevelMusic(int sampleRate);  // driving along, bright, 112 bpm
std::shared_ptr<AudioClip> MenuMusic(int sampleRate);   // calm electric piano, 84 bpm
std::shared_ptr<AudioClip> RadioPop(int sampleRate);    // dance pop, 124 bpm
std::shared_ptr<AudioClip> RadioLounge(int sampleRate); // swung lounge jazz, 92 bpm
std::shared_ptr<AudioClip> RadioDrive(int sampleRate);  // synth rock, 100 bpm

} // namespace engine::songs
