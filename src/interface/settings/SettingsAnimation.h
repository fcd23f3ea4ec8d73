// How the settings buttons come and go: one after another, by fading, sliding or growing.
#pragma once

#include "platform/scene/Component.h"

namespace wardsim {

class RectTransform;
class SettingsPanel;

class SettingsAnimation {
public:
    virtual ~SettingsAnimation() = default;

    float initialDelay = 0;
    float elementDelay = 0.05f;
    float elementDuration = 0.2f;
    Ease showEasing = Ease::Linear;
    Ease hideEasing = Ease::Linear;

    void Init(SettingsPanel& panel);

    // Each ends when its last button has stopped moving.
    Sequence Show();
    Sequence Hide();

private:
    virtual void AddExtraComponents(Object& /*button*/) {}
    virtual Tween ShowButton(RectTransform& button) = 0;
    virtual Tween HideButton(RectTransform& button) = 0;

    SettingsPanel* settingsPanel = nullptr;  // its owner
};

class SettingsFadeAnimation final : public SettingsAnimation {
private:
    void AddExtraComponents(Object& button) override;
    Tween ShowButton(RectTransform& button) override;
    Tween HideButton(RectTransform& button) override;
};

class SettingsPositionAnimation final : public SettingsAnimation {
public:
    float offsetPosition = 0;  // along x

private:
    Tween ShowButton(RectTransform& button) override;
    Tween HideButton(RectTransform& button) override;
};

class SettingsScaleAnimation final : public SettingsAnimation {
private:
    Tween ShowButton(RectTransform& button) override;
    Tween HideButton(RectTransform& button) override;
};

}  // namespace wardsim
