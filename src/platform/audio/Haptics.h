#pragma once

#include "platform/audio/SoundPlayer.h"
#include "platform/host/App.h"

namespace wardsim::Haptics {

using Preset = Device::Haptic;

// Does nothing while vibration is switched off, so callers need not ask.
inline void Play(Preset preset = Preset::Medium) {
    if (SoundPlayer::GetVibrationState()) App::GetDevice().Vibrate(preset);
}

}  // namespace wardsim::Haptics
