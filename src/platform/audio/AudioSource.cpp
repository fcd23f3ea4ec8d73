/*
 * Works out a source's gain from where the camera looks and keeps its device voice up to date,
 * while the playing flag follows the clock and not the voice, so it holds without a device too.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioDevice.h"
#include "platform/render/Camera.h"

namespace wardsim {
namespace {

// The camera is far above the floor, so the ear is put where its line of sight comes down.
Vec3 Listener() {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const Vec3 sight = camera->GetObject().Forward();
    // The 0.2 keeps a near-level view from flinging the ear far off. From height 30, a sight.y of
    // -0.6 reaches y = 0 after 50 units.
    return camera->Position() + sight * (camera->Position().y / std::max(-sight.y, 0.2f));
}

}  // namespace

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    Stop();
    const Score* score = IsLive() ? Score::Find(clip) : nullptr;
    if (!score) return;
    playing = true;
    endTime = Time::UnscaledNow() + score->seconds / std::max(pitch, 0.01f);
    AudioDevice* device = AudioDevice::Current();
    // A loop gets its voice from OnLateUpdate, once its gain is above zero.
    if (device && !loop) voice = device->Play(*score, GainAt(Listener()), pitch, loop);
}

void AudioSource::Stop() {
    playing = false;
    std::exchange(voice, {}).Stop();
}

float AudioSource::GainAt(Vec3 listener) const {
    if (mute) return 0;
    if (!positional) return volume;
    const float distance = glm::length(Flat(Position() - listener));
    // With the default distances, 33.5 away gives a nearness of 0.5, and so a quarter of the
    // volume.
    const float nearness = Clamp01((maxDistance - distance) / std::max(maxDistance - minDistance, 0.01f));
    return volume * nearness * nearness;
}

void AudioSource::OnLateUpdate() {
    if (!loop && Time::UnscaledNow() >= endTime) playing = false;
    AudioDevice* device = playing ? AudioDevice::Current() : nullptr;
    if (!device) return;
    const float gain = GainAt(Listener());
    // The playing flag stays set, so the loop starts afresh when it can be heard again.
    if (loop && gain <= 0) return std::exchange(voice, {}).Stop();
    if (const Score* score = loop && !voice ? Score::Find(clip) : nullptr)
        voice = device->Play(*score, gain, pitch, loop);
    device->Adjust(voice, gain, pitch);
}

}  // namespace wardsim
