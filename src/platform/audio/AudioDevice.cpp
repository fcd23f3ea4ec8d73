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
constexpr float kMadeAsHeard = 8;        // seconds: a loop as long as this is not kept whole
constexpr size_t kQueuedSamples = 8192;  // in each of a voice's buffers, a quarter of a second

PerRun<std::unique_ptr<AudioDevice>> current;

ALCdevice* OpenQuietly() {
    const MutedConsole muted;
    return alcOpenDevice(nullptr);
}

void Upload(ALuint buffer, std::span<const int16_t> samples) {
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 Synthesiser::kSampleRate);
}

void Refill(Synthesiser::Performance& performance, ALuint buffer) {
    std::array<int16_t, kQueuedSamples> samples{};
    performance.Fill(samples);
    Upload(buffer, samples);
}

}  // namespace

AudioDevice* AudioDevice::Current() { return current->get(); }

// On a worker: merely copying a piece of music takes longer than a frame may.
AudioDevice::Made AudioDevice::Make(const Score& score) {
    if (score.isLoop && score.seconds >= kMadeAsHeard && Synthesiser::Performance::Suits(score)) {
        return {.performance = std::make_shared<const Synthesiser::Performance>(score)};
    }
    const std::vector<int16_t> samples = Synthesiser::Render(score);
    Made made;
    alGenBuffers(1, &made.buffer);
    Upload(made.buffer, samples);
    return made;
}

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
    for (Voice& voice : voices) {
        alDeleteSources(1, &voice.source);
        if (voice.queue[0] != 0) alDeleteBuffers(kQueued, voice.queue.data());
    }
    for (const auto& [score, clip] : clips) alDeleteBuffers(1, &clip.get().buffer);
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
    if (isNew) clip->second = std::async(std::launch::async, Make, std::cref(score));

    voice->id = ++lastId;
    voice->awaited = &clip->second;
    voice->gain = gain;
    voice->fade = loop ? 0.0f : 1.0f;
    voice->fadeRate = 1 / kLoopFadeIn;
    alSourcei(voice->source, AL_LOOPING, loop);
    Adjust({voice->id}, gain, pitch);
    StartIfReady(*voice);
    return {voice->id};
}

void AudioDevice::StartIfReady(Voice& voice) {
    const Clip& clip = *voice.awaited;
    if (clip.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    voice.awaited = nullptr;
    const Made& made = clip.get();
    if (made.performance) {
        voice.performance = std::make_unique<Synthesiser::Performance>(*made.performance);
        if (voice.queue[0] == 0) alGenBuffers(kQueued, voice.queue.data());
        alSourcei(voice.source, AL_LOOPING, AL_FALSE);  // the performance goes round by itself
        alSourcei(voice.source, AL_BUFFER, 0);
        for (const ALuint buffer : voice.queue) Refill(*voice.performance, buffer);
        alSourceQueueBuffers(voice.source, kQueued, voice.queue.data());
    } else {
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(made.buffer));
    }
    alSourcef(voice.source, AL_GAIN, voice.gain * voice.fade);
    alSourcePlay(voice.source);
}

// Each buffer that has been heard is made again with what comes next. Should a long frame have let the queue run
// dry, the source has stopped, and starts again.
void AudioDevice::KeepQueued(Voice& voice) {
    ALint heard = 0;
    alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &heard);
    for (; heard > 0; heard--) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice.source, 1, &buffer);
        Refill(*voice.performance, buffer);
        alSourceQueueBuffers(voice.source, 1, &buffer);
    }
    ALint state = AL_PLAYING;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(voice.source);
}

void AudioDevice::Stop(Voice& voice) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);  // which also lets go of a queue
    voice.performance.reset();
    voice.id = 0;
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
        if (voice.performance && !hasFadedOut) KeepQueued(voice);
        ALint state = AL_PLAYING;
        if (!voice.awaited) alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (hasFadedOut || state != AL_PLAYING) {
            Stop(voice);
        } else if (voice.awaited) {
            StartIfReady(voice);
        } else {
            voice.fade = Clamp01(voice.fade + voice.fadeRate * dt);
            alSourcef(voice.source, AL_GAIN, voice.gain * voice.fade);
        }
    }
}

}  // namespace wardsim
