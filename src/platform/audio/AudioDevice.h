// The voices of the sound device. A clip is synthesised on a worker when it is first asked for, and its voice waits
// for it, so nothing delays start-up and a clip that is never played costs nothing.
#pragma once

#include <array>
#include <future>
#include <map>
#include <memory>

#include "platform/audio/Score.h"
#include "platform/audio/SoundPlayer.h"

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
    using Clip = std::shared_future<unsigned>;  // its buffer

    struct Voice {
        unsigned source = 0;
        uint32_t id = 0;  // 0 while free
        Clip* awaited = nullptr;
        float gain = 0;
        float fade = 0;
        float fadeRate = 0;
    };

    Voice* Find(uint32_t id);
    static void StartIfReady(Voice& voice);

    std::map<const Score*, Clip> clips;
    std::array<Voice, 32> voices;
    uint32_t lastId = 0;
};

}  // namespace wardsim
