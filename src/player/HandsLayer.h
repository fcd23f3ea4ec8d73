// Raises and lowers a character's arms through its animator's "Hands" layer. The state changes only when a fade ends,
// so a raise asked for while they are being lowered is ignored.
#pragma once

#include "platform/scene/Ref.h"
#include "platform/time/Tween.h"

namespace wardsim {

class Animator;

class HandsLayer {
public:
    HandsLayer() = default;
    HandsLayer(const HandsLayer&) = delete;  // a running fade points here
    HandsLayer& operator=(const HandsLayer&) = delete;
    ~HandsLayer() { fade.Kill(); }

    void Bind(Animator& target);
    void Enable(float duration) { FadeTo(true, duration); }
    void Disable(float duration) { FadeTo(false, duration); }
    bool IsEnabled() const { return isEnabled; }

private:
    void FadeTo(bool enabled, float duration);

    Ref<Animator> animator;
    Tween fade;
    bool isEnabled = false;
};

}  // namespace wardsim
