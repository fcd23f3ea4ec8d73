// A clip that belongs to an object, and is heard only while that is active. The fields may be changed at any time.
#pragma once

#include "platform/audio/SoundPlayer.h"
#include "platform/scene/Component.h"

namespace wardsim {

class AudioSource : public Component {
public:
    Name clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = true;

    // A positional source fades out between these distances from the spot that the camera looks at.
    bool positional = true;
    float minDistance = 12;
    float maxDistance = 55;

    void Play();  // from the start
    void Stop();
    bool IsPlaying() const { return playing; }

    float GainAt(Vec3 listener) const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;

    SoundHandle voice;  // a loop holds one only while it can be heard
    double endTime = 0;
    bool playing = false;
};

}  // namespace wardsim
