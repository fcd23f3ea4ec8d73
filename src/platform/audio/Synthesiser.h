// Turns a score into samples: sine partials and filtered noise, in a small room, brought to the score's loudness.
// Whatever rings on past the end of a loop is heard at its start, so a loop has no seam. Safe on any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/Score.h"

namespace wardsim::Synthesiser {

inline constexpr int kSampleRate = 32000;  // in mono, like a phone's speaker: a minute takes under 4 MB

std::vector<int16_t> Render(const Score& score);
bool WriteWav(const std::string& path, std::span<const int16_t> samples);

}  // namespace wardsim::Synthesiser
