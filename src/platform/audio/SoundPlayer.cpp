/*
 * Finds clips by name, decides whether each request should be heard, and hands those that pass to
 * the sound device. The settings, play counts and current music live in one per-run state that is
 * kept up even when there is no device. Sounds from the world go through limits of their own first
 * and then through PlaySound, which has its own gap between repeats. The volume reaches the device
 * only through ApplyVolume, so whatever changes the volume, the pause or the device must call it.
 */
#include "platform/audio/SoundPlayer.h"

#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace wardsim {
namespace {

constexpr float kStopFade = 0.08f;
constexpr float kMusicFade = 1;
constexpr double kRepeatGap = 0.04;  // copies of a clip that start together only add up to a louder one
constexpr size_t kWorldVoices = 2;
constexpr double kWorldSpacing = 0.3;

struct Plays {
    int count = 0;
    // Far enough back that a first play at time 0 is not taken for a repeat.
    double lastStart = -1;
    double lastWorldStart = -kWorldSpacing;
};

struct State {
    SoundPlayer::Settings settings;
    std::unordered_map<Name, Plays> plays;
    std::vector<double> worldEnds;  // of the clips from the world that are still sounding, device or none
    Name music;
    SoundHandle musicVoice;
    bool isPaused = false;
};

PerRun<State> state;

void ApplyVolume() {
    // Pausing leaves the stored volume alone, so a volume set meanwhile is heard on resuming.
    if (AudioDevice* device = AudioDevice::Current())
        device->SetMasterGain(state->isPaused ? 0 : state->settings.volume);
}

}  // namespace

void SoundHandle::Stop() const {
    if (AudioDevice* device = AudioDevice::Current()) device->FadeOut(*this, kStopFade);
}

namespace SoundPlayer {

void Initialise(Settings settings) {
    Score::All();  // a broken description should stop the game now, not at its first sound
    state->settings = std::move(settings);
    state->settings.volume = Clamp01(state->settings.volume);
    ApplyVolume();
}

SoundHandle PlaySound(Name clip, float volume, float pitch) {
    const Score* score = Score::Find(clip);
    Plays& plays = state->plays[clip];
    // Counted before the checks, so a play counts even in silence or when it comes too soon to be
    // heard.
    plays.count++;
    AudioDevice* device = AudioDevice::Current();
    // A refused request does not move lastStart: of plays at 0, 0.03 and 0.05 s, the first and
    // third are heard.
    if (!score || !device || Time::UnscaledNow() - plays.lastStart < kRepeatGap) return {};
    plays.lastStart = Time::UnscaledNow();
    return device->Play(*score, volume, pitch, /*loop=*/false);
}

SoundHandle PlaySoundInView(Name clip, Vec3 where, float volume) {
    const double now = Time::UnscaledNow();
    // Ended clips must go before the size is checked, or they would keep new ones out.
    std::erase_if(state->worldEnds, [now](double end) { return end <= now; });
    const Score* score = Score::Find(clip);
    Plays& plays = state->plays[clip];
    if (!score || state->worldEnds.size() >= kWorldVoices || now - plays.lastWorldStart < kWorldSpacing ||
        !Camera::Main() || !Camera::Main()->Sees(where)) {
        return {};
    }
    plays.lastWorldStart = now;
    // The place is held for the clip's full length even if PlaySound gives no handle, so the
    // limits are the same with or without a device.
    state->worldEnds.push_back(now + score->seconds);
    return PlaySound(clip, volume);
}

void PlayMusic(Name clip, float volume, float pitch) {
    // The name is swapped before the device is looked for, so the choice is remembered in silence
    // too.
    const bool isCurrent = std::exchange(state->music, clip) == clip;
    const Score* score = Score::Find(clip);
    AudioDevice* device = AudioDevice::Current();
    if (!device) return;
    // The current track without a voice, as when it was asked for before the device opened, goes
    // on to be started below.
    if (isCurrent && state->musicVoice) return device->Adjust(state->musicVoice, volume, pitch);
    device->FadeOut(state->musicVoice, kMusicFade);
    state->musicVoice = score ? device->Play(*score, volume, pitch, /*loop=*/true) : SoundHandle();
}

void PlayRandomMusic() {
    if (!state->settings.music.empty()) PlayMusic(Random::Cosmetic().Pick(state->settings.music));
}

float GetVolume() { return state->settings.volume; }
bool GetVibrationState() { return state->settings.vibration; }
int PlayCount(Name clip) { return state->plays[clip].count; }

void SetVolume(float volume) {
    state->settings.volume = Clamp01(volume);
    ApplyVolume();
    // What is stored is the clamped value: asking for 1.5 stores 1.
    state->settings.storeVolume(state->settings.volume);
}

void SetVibrationState(bool on) {
    state->settings.vibration = on;
    state->settings.storeVibration(on);
}

void OpenDevice() {
    if (!AudioDevice::Open()) Log::Warning("There is no sound device: the game will be silent");
    // A volume set before now had no device to go to, so it is passed on here.
    ApplyVolume();
}

void Step() {
    if (AudioDevice* device = AudioDevice::Current()) device->Step(Time::UnscaledDelta());
}

void SetPaused(bool paused) {
    state->isPaused = paused;
    ApplyVolume();
}

}  // namespace SoundPlayer
}  // namespace wardsim
