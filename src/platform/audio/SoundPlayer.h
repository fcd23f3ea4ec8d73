// Plays the clips of assets/sounds by name. Until a host opens the device everything works, in silence.
//
// The volume set here applies to everything that is heard, every AudioSource included: none needs registering.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Function.h"
#include "platform/base/Math.h"
#include "platform/base/Name.h"

namespace wardsim {

// One playing of a clip. It is harmless to keep after the clip has ended.
struct SoundHandle {
    uint32_t id = 0;

    explicit operator bool() const { return id != 0; }
    void Stop() const;
};

namespace SoundPlayer {

struct Settings {
    std::vector<Name> music;  // what PlayRandomMusic draws from
    float volume = 1;
    bool vibration = true;

    // Called by SetVolume and SetVibrationState, so that the game can keep the player's choice.
    Function<void(float)> storeVolume;
    Function<void(bool)> storeVibration;
};

void Initialise(Settings settings);

SoundHandle PlaySound(Name clip, float volume = 1, float pitch = 1);

// A clip from a place in the world, heard only while the main camera sees that place. However busy the world, no more
// than two of them sound at once, and the same clip starts at most every 0.3 s.
SoundHandle PlaySoundInView(Name clip, Vec3 where, float volume = 1);

// Loops a track, fading out the one before it. Asking for the current track only changes its volume and pitch.
void PlayMusic(Name clip, float volume = 1, float pitch = 1);
void PlayRandomMusic();

float GetVolume();
void SetVolume(float volume);
bool GetVibrationState();
void SetVibrationState(bool on);

int PlayCount(Name clip);  // by PlaySound, and by PlaySoundInView when heard, in this run; for tests

// For the host, once it has an App. Without a device there is one warning.
void OpenDevice();

// The App's.
void Step();
void SetPaused(bool paused);

}  // namespace SoundPlayer
}  // namespace wardsim
