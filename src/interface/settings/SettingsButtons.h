// The buttons of the settings column.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wardsim {

class Image;
class RectTransform;

class SettingsButtonBase : public Component {
public:
    virtual bool IsActive() const { return true; }  // whether it takes a place in the column
    void OnClick();
    RectTransform& GetRect() const;

private:
    virtual void Act() = 0;
};

// Shows one of two sprites for a setting that the sound player keeps.
class SettingsToggleButton : public SettingsButtonBase {
public:
    Ref<Image> imageRef;
    Name activeSprite;
    Name disableSprite;

private:
    virtual bool IsOn() const = 0;
    virtual void Switch(bool on) = 0;

    void OnCreate() final { Redraw(); }
    void Act() final;
    void Redraw();
};

class SettingsSoundToggleButton final : public SettingsToggleButton {
private:
    bool IsOn() const override;
    void Switch(bool on) override;
};

class SettingsVibrationToggleButton final : public SettingsToggleButton {
private:
    bool IsOn() const override;
    void Switch(bool on) override;
};

class SettingsLinkButton final : public SettingsButtonBase {
public:
    bool isActive = true;
    std::string url;

    bool IsActive() const override { return isActive; }

private:
    void Act() override;
};

// Asks for the privacy choice again.
class SettingsGDPRButton final : public SettingsButtonBase {
public:
    bool IsActive() const override;

private:
    void Act() override;
};

class ShareButton final : public SettingsButtonBase {
public:
    bool IsActive() const override;
    static void ShareDefaultMessage();

private:
    void Act() override { ShareDefaultMessage(); }
};

}  // namespace wardsim
