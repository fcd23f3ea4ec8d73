#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Synthesiser.h"
#include "platform/base/Log.h"
#include "platform/base/MutedConsole.h"
#include "platform/base/PerRun.h"

namespace wardsim {
namespace {

constexpr float kRate = Synthesiser::kSampleRate;
constexpr float kLoopFadeIn = 0.3f;
constexpr float kMadeAsHeard = 8;                 // seconds: a loop as long as this is not kept whole
constexpr uint16_t kDeviceSamples = 512;          // asked for at a time, 16 ms
constexpr size_t kChunk = 1024;                   // mixed at a time
constexpr float kGainStep = 1 / (0.01f * kRate);  // a change of gain is spread over up to 10 ms, so it never clicks
// Many loud clips at once are brought down to the ceiling at once, and let back up over a tenth of a second.
constexpr float kCeiling = 32000;
const float kLimiterRelease = std::exp(-1 / (0.1f * kRate));
// Each of two speakers plays the mix at -4.5 dB: the level at which every clip was set by ear.
constexpr float kEachOfTwo = 0.596f;

PerRun<std::unique_ptr<AudioDevice>> current;

float Towards(float from, float to) { return from + std::clamp(to - from, -kGainStep, kGainStep); }

}  // namespace

AudioDevice* AudioDevice::Current() { return current->get(); }

// On the device's thread.
void AudioDevice::Heard(void* device, uint8_t* stream, int bytes) {
    AudioDevice& self = *static_cast<AudioDevice*>(device);
    const std::span heard(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t));
    const auto channels = static_cast<size_t>(self.channels);
    if (channels == 1) return self.Mix(heard);
    std::array<int16_t, kChunk> mono{};
    for (size_t done = 0; done + channels <= heard.size();) {
        const std::span part = std::span(mono).first(std::min(kChunk, (heard.size() - done) / channels));
        self.Mix(part);
        for (const int16_t sample : part) {
            const auto spoken = static_cast<int16_t>(std::lround(sample * kEachOfTwo));
            for (size_t channel = 0; channel < channels; channel++) heard[done++] = channel < 2 ? spoken : 0;
        }
    }
}

// On a worker: merely copying a piece of music takes longer than a frame may.
AudioDevice::Made AudioDevice::Make(const Score& score) {
    if (score.isLoop && score.seconds >= kMadeAsHeard && Synthesiser::Performance::Suits(score)) {
        return {.performance = std::make_shared<const Synthesiser::Performance>(score)};
    }
    return {.samples = Synthesiser::Render(score)};
}

bool AudioDevice::Open() {
    if (Current()) return true;
    const MutedConsole muted;  // drivers that find no sound card say so at length
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Trace("No sound: {}", SDL_GetError());
        return false;
    }
    auto device = std::make_unique<AudioDevice>();
    SDL_AudioSpec wanted{};
    wanted.freq = Synthesiser::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kDeviceSamples;
    wanted.callback = Heard;
    wanted.userdata = device.get();
    // SDL converts our rate and format to whatever the device plays; the channels are ours to fill.
    SDL_AudioSpec obtained{};
    device->output = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device->output == 0) {
        Log::Trace("No sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device->channels = obtained.channels;
    SDL_PauseAudioDevice(device->output, 0);
    *current = std::move(device);
    return true;
}

AudioDevice::AudioDevice() = default;

AudioDevice::~AudioDevice() {
    if (output == 0) return;
    SDL_CloseAudioDevice(output);  // which waits for its thread
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
    {
        const std::scoped_lock locked(lock);
        voice->sounding = {.loop = loop, .fade = loop ? 0.0f : 1.0f, .fadeRate = 1 / kLoopFadeIn};
    }
    Adjust({voice->id}, gain, pitch);
    StartIfReady(*voice);
    return {voice->id};
}

// The mixer leaves a voice alone until it is on, so its blocks are made outside the lock.
void AudioDevice::StartIfReady(Voice& voice) {
    const Clip& clip = *voice.awaited;
    if (clip.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    voice.awaited = nullptr;
    const Made& made = clip.get();
    if (made.performance) {
        voice.performance = std::make_unique<Synthesiser::Performance>(*made.performance);
        if (!voice.blocks) voice.blocks = std::make_unique<Blocks>();
        for (auto& block : *voice.blocks) voice.performance->Fill(block);
    }
    const std::scoped_lock locked(lock);
    Sounding& sounding = voice.sounding;
    sounding.clip = made.samples;
    sounding.blocks = made.performance ? voice.blocks.get() : nullptr;
    sounding.queued = sounding.blocks ? kQueued : 0;
    sounding.heardGain = sounding.gain;
    sounding.isOn = true;
}

// Each block that has been heard is made again with what comes next. Should a long frame have let the queue run dry,
// the voice has waited, and goes on where it was. The blocks after those queued are the mixer's to read only once
// they are queued, so they are made outside the lock.
void AudioDevice::KeepQueued(Voice& voice) {
    size_t heard = 0, free = 0;
    {
        const std::scoped_lock locked(lock);
        heard = voice.sounding.heard;
        free = voice.sounding.first + voice.sounding.queued;
    }
    if (heard == 0) return;
    for (size_t i = 0; i < heard; i++) voice.performance->Fill((*voice.blocks)[(free + i) % kQueued]);
    const std::scoped_lock locked(lock);
    voice.sounding.queued += heard;
    voice.sounding.heard -= heard;
}

void AudioDevice::Stop(Voice& voice) {
    {
        const std::scoped_lock locked(lock);
        voice.sounding = {};
    }
    voice.awaited = nullptr;
    voice.performance.reset();
    voice.id = 0;
}

void AudioDevice::Adjust(SoundHandle sound, float gain, float pitch) {
    if (Voice* voice = sound ? Find(sound.id) : nullptr) {
        const std::scoped_lock locked(lock);
        voice->sounding.gain = Clamp01(gain);
        voice->sounding.step = std::max(pitch, 0.01f);
    }
}

void AudioDevice::FadeOut(SoundHandle sound, float seconds) {
    if (Voice* voice = sound ? Find(sound.id) : nullptr) {
        const std::scoped_lock locked(lock);
        voice->sounding.fadeRate = -1 / seconds;
    }
}

void AudioDevice::SetMasterGain(float gain) {
    const std::scoped_lock locked(lock);
    masterGain = Clamp01(gain);
}

// Fades go by the clock of what is heard, so the frame's time is not needed.
void AudioDevice::Step(float /*dt*/) {
    for (Voice& voice : voices) {
        if (voice.id == 0) continue;
        bool hasEnded = false, isFadingOut = false;
        {
            const std::scoped_lock locked(lock);
            hasEnded = voice.sounding.hasEnded;
            isFadingOut = voice.sounding.fadeRate < 0;
        }
        if (hasEnded || (voice.awaited && isFadingOut)) {
            Stop(voice);
        } else if (voice.awaited) {
            StartIfReady(voice);
        } else if (voice.performance) {
            KeepQueued(voice);
        }
    }
}

// The next sample of a voice's clip, or false while its queue is dry.
bool AudioDevice::Read(Sounding& sounding, float& sample) {
    if (!sounding.blocks) {
        if (sounding.loop && sounding.next == sounding.clip.size()) sounding.next = 0;
        if (sounding.next < sounding.clip.size()) {
            sample = sounding.clip[sounding.next++];
        } else {
            sample = 0;
            sounding.beyondEnd++;
        }
        return true;
    }
    if (sounding.queued == 0) return false;
    sample = (*sounding.blocks)[sounding.first][sounding.next];
    if (++sounding.next == kBlock) {
        sounding.next = 0;
        sounding.first = (sounding.first + 1) % kQueued;
        sounding.queued--;
        sounding.heard++;
    }
    return true;
}

// A pitch other than 1 reads the clip faster or slower, between its samples in a straight line.
void AudioDevice::MixVoice(Sounding& sounding, std::span<float> mixed) {
    const float fadeStep = sounding.fadeRate / kRate;
    for (float& sum : mixed) {
        for (; sounding.share >= 1; sounding.share -= 1) {
            float sample = 0;
            if (!Read(sounding, sample)) return;
            sounding.previous = std::exchange(sounding.following, sample);
        }
        // Both ends of the line past its last sample: it has been heard to its end.
        if (sounding.beyondEnd >= 2) {
            sounding.hasEnded = true;
            return;
        }
        sounding.heardGain = Towards(sounding.heardGain, sounding.gain);
        sounding.fade = Clamp01(sounding.fade + fadeStep);
        const float sample = sounding.previous + (sounding.following - sounding.previous) * sounding.share;
        sum += sample * sounding.heardGain * sounding.fade;
        sounding.share += sounding.step;
        if (sounding.fade == 0 && sounding.fadeRate < 0) {
            sounding.hasEnded = true;
            return;
        }
    }
}

void AudioDevice::Mix(std::span<int16_t> samples) {
    std::array<float, kChunk> mixed{};
    const std::scoped_lock locked(lock);
    for (size_t done = 0; done < samples.size(); done += kChunk) {
        const std::span<float> part(mixed.data(), std::min(kChunk, samples.size() - done));
        std::ranges::fill(part, 0.0f);
        for (Voice& voice : voices) {
            if (voice.sounding.isOn && !voice.sounding.hasEnded) MixVoice(voice.sounding, part);
        }
        for (size_t i = 0; i < part.size(); i++) {
            heardMasterGain = Towards(heardMasterGain, masterGain);
            const float sample = part[i] * heardMasterGain;
            loudest = std::max(std::abs(sample), loudest * kLimiterRelease);
            const float limited = loudest > kCeiling ? sample * (kCeiling / loudest) : sample;
            samples[done + i] = static_cast<int16_t>(std::lround(limited));
        }
    }
}

}  // namespace wardsim
