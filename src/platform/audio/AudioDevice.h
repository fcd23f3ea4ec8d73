// The voices of the sound device. A clip is synthesised on a worker when it is first asked for, and its voice waits
// for it, so nothing delays start-up and a clip that is never played costs nothing. A long loop, the music or the
// ambience, is not kept whole: each voice that plays it makes it as it goes, a few buffers ahead of the ear.
#pragma once

#include <array>
#include <future>
#include <map>
#include <memory>

#include "platform/audio/Score.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/Synthesiser.h"

namespace wardsim {

class AudioDevice {
public:
    static AudioDevice* Current();  // null in a silent run
    static bool Open();

    AudioDevice();  // takes over the current context, and its device
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // Gives no handle when every voice is busy. A loop fades in.
    SoundHandle Play(const Score& score, float gain, float pitch, bool loop);
    void Adjust(SoundHandle sound, float gain, float pitch);
    void FadeOut(SoundHandle sound, float seconds);
    void SetMasterGain(float gain);
    void Step(float dt);

private:
    struct Made {
        unsigned buffer = 0;                                          // the whole clip
        std::shared_ptr<const Synthesiser::Performance> performance;  // or, for a long loop, ready to be copied
    };
    using Clip = std::shared_future<Made>;

    static constexpr size_t kQueued = 3;

    struct Voice {
        unsigned source = 0;
        uint32_t id = 0;  // 0 while free
        Clip* awaited = nullptr;
        float gain = 0;
        float fade = 0;
        float fadeRate = 0;
        std::unique_ptr<Synthesiser::Performance> performance;  // of a long loop
        std::array<unsigned, kQueued> queue{};                  // its buffers, made the first time it needs them
    };

    static Made Make(const Score& score);
    Voice* Find(uint32_t id);
    static void StartIfReady(Voice& voice);
    static void Stop(Voice& voice);
    static void KeepQueued(Voice& voice);

    std::map<const Score*, Clip> clips;
    std::array<Voice, 32> voices;
    uint32_t lastId = 0;
};

}  // namespace wardsim
