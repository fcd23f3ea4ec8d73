// The voices of the sound device, mixed here into one stream that the device's own thread asks for. A clip is
// synthesised on a worker when it is first asked for, and its voice waits for it, so nothing delays start-up and a clip
// that is never played costs nothing. A long loop, the music or the ambience, is not kept whole: each voice that plays
// it makes it as it goes, a few blocks ahead of the ear.
#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/Score.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/Synthesiser.h"

namespace wardsim {

class AudioDevice {
public:
    static AudioDevice* Current();  // null in a silent run
    static bool Open();

    AudioDevice();  // heard only through Mix; the one that Open makes is mixed by the device's thread
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // Gives no handle when every voice is busy. A loop fades in.
    SoundHandle Play(const Score& score, float gain, float pitch, bool loop);
    void Adjust(SoundHandle sound, float gain, float pitch);
    void FadeOut(SoundHandle sound, float seconds);
    void SetMasterGain(float gain);
    void Step(float dt);

    // What is heard next, at the synthesiser's rate. From any thread.
    void Mix(std::span<int16_t> samples);

private:
    struct Made {
        std::vector<int16_t> samples;                                 // the whole clip
        std::shared_ptr<const Synthesiser::Performance> performance;  // or, for a long loop, ready to be copied
    };
    using Clip = std::shared_future<Made>;

    static constexpr size_t kQueued = 3;
    static constexpr size_t kBlock = 8192;  // samples, a quarter of a second
    using Blocks = std::array<std::array<int16_t, kBlock>, kQueued>;

    // What the mixer reads and moves on, under the lock.
    struct Sounding {
        bool isOn = false;  // from the moment its clip is ready
        bool hasEnded = false;
        bool loop = false;
        std::span<const int16_t> clip;  // the whole of it, or else
        Blocks* blocks = nullptr;       // a queue of them
        size_t first = 0;               // the block being heard
        size_t queued = 0;              // made and not yet heard, from the first
        size_t heard = 0;               // heard, and waiting to be made again
        size_t next = 0;                // the next sample to read, in the clip or the first block
        int beyondEnd = 0;              // samples read past a clip's end
        // Between two samples of the clip, a share of the way from one to the next.
        float previous = 0, following = 0, share = 2;
        float step = 1;  // the pitch
        float gain = 0;  // as asked, which the mixer ramps to
        float heardGain = 0;
        float fade = 1;
        float fadeRate = 0;  // per second
    };

    struct Voice {
        uint32_t id = 0;  // 0 while free
        Clip* awaited = nullptr;
        std::unique_ptr<Synthesiser::Performance> performance;  // of a long loop
        std::unique_ptr<Blocks> blocks;                         // made the first time it needs them
        Sounding sounding;                                      // under the lock
    };

    static void Heard(void* device, uint8_t* stream, int bytes);
    static Made Make(const Score& score);
    static bool Read(Sounding& sounding, float& sample);
    static void MixVoice(Sounding& sounding, std::span<float> mixed);
    Voice* Find(uint32_t id);
    void StartIfReady(Voice& voice);
    void Stop(Voice& voice);
    void KeepQueued(Voice& voice);

    std::map<const Score*, Clip> clips;
    std::array<Voice, 32> voices;
    uint32_t lastId = 0;

    std::mutex lock;  // over each voice's sounding, and these
    float masterGain = 1;
    float heardMasterGain = 1;
    float loudest = 0;  // of the mix lately, which the limiter follows

    uint32_t output = 0;  // the device, once open
    int channels = 1;     // that it plays
};

}  // namespace wardsim
