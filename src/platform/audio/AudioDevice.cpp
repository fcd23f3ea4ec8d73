#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include "platform/audio/Synthesiser.h"
#include "platform/base/MutedConsole.h"
#include "platform/base/PerRun.h"

namespace wardsim {
namespace {

constexpr float kLoopFadeIn = 0.3f;

PerRun<std::unique_ptr<AudioDevice>> current;

ALCdevice* OpenQuietly() {
    const MutedConsole muted;
    return alcOpenDevice(nullptr);
}

// On a worker: merely copying a piece of music takes longer than a frame may.
ALuint MakeBuffer(const Score& score) {
    const std::vector<int16_t> samples = Synthesiser::Render(score);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 Synthesiser::kSampleRate);
    return buffer;
}

}  // namespace

AudioDevice* AudioDevice::Current() { return current->get(); }

bool AudioDevice::Open() {
    if (Current()) return true;
    ALCdevice* device = OpenQuietly();
    if (!device) return false;
    // Its own resampler is a rough one, and sends to effects take memory even when there are none.
    const ALCint attributes[] = {ALC_FREQUENCY, Synthesiser::kSampleRate, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    alcMakeContextCurrent(context);
    *current = std::make_unique<AudioDevice>();
    return true;
}

AudioDevice::AudioDevice() {
    for (Voice& voice : voices) alGenSources(1, &voice.source);
}

AudioDevice::~AudioDevice() {
    for (const Voice& voice : voices) alDeleteSources(1, &voice.source);
    for (const auto& [score, clip] : clips) alDeleteBuffers(1, &clip.get());
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

AudioDevice::Voice* AudioDevice::Find(uint32_t id) {
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return found != voices.end() ? &*found : nullptr;
}

SoundHandle AudioDevice::Play(const Score& score, float gain, float pitch, bool loop) {
    Voice* voice = Find(0);
    if (!voice) return {};
    const auto [clip, isNew] = clips.try_emplace(&score);
    if (isNew) clip->second = std::async(std::launch::async, MakeBuffer, std::cref(score));

    *voice = {voice->source, ++lastId, &clip->second, gain, loop ? 0.0f : 1.0f, 1 / kLoopFadeIn};
    alSourcei(voice->source, AL_LOOPING, loop);
    Adjust({voice->id}, gain, pitch);
    StartIfReady(*voice);
    return {voice->id};
}

void AudioDevice::StartIfReady(Voice& voice) {
    const Clip& clip = *voice.awaited;
    if (clip.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    voice.awaited = nullptr;
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(clip.get()));
    alSourcef(voice.source, AL_GAIN, voice.gain * voice.fade);
    alSourcePlay(voice.source);
}

void AudioDevice::Adjust(SoundHandle sound, float gain, float pitch) {
    if (Voice* voice = sound ? Find(sound.id) : nullptr) {
        voice->gain = Clamp01(gain);
        alSourcef(voice->source, AL_PITCH, std::max(pitch, 0.01f));
    }
}

void AudioDevice::FadeOut(SoundHandle sound, float seconds) {
    if (Voice* voice = sound ? Find(sound.id) : nullptr) voice->fadeRate = -1 / seconds;
}

void AudioDevice::SetMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

void AudioDevice::Step(float dt) {
    for (Voice& voice : voices) {
        if (voice.id == 0) continue;
        // A voice is stopped a frame after it has fallen silent: the mixer ramps a change of gain, but not a stop.
        const bool hasFadedOut = voice.fadeRate < 0 && (voice.fade == 0 || voice.awaited);
        ALint state = AL_PLAYING;
        if (!voice.awaited) alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (hasFadedOut || state != AL_PLAYING) {
            alSourceStop(voice.source);
            voice.id = 0;
        } else if (voice.awaited) {
            StartIfReady(voice);
        } else {
            voice.fade = Clamp01(voice.fade + voice.fadeRate * dt);
            alSourcef(voice.source, AL_GAIN, voice.gain * voice.fade);
        }
    }
}

}  // namespace wardsim
