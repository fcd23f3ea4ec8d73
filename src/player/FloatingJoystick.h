// The main page's joystick. Its ring jumps to wherever the touch lands.
#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Event.h"
#include "platform/ui/JoystickBase.h"

namespace wardsim {

class FloatingJoystick : public JoystickBase {
public:
    Color backgroundActiveColor;
    Color backgroundDisableColor;
    Color handleActiveColor;
    Color handleDisableColor;
    Ref<Object> pointerGameObject;  // the tutorial hand, until the first touch of a player still in the tutorial
    Ref<Object> joystick;           // what is seen from the first touch on, in place of `background`; it follows that

    static Event<>& OnJoystickTouched();
    static FloatingJoystick* Main();  // the main page's, which steers the player; the last one made

    void Initialise() override;
    void ResetInput() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void DisableJoystick();
    void EnableJoystick();
    void HideAndResetInput();
    void MakeTransparent();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void HideTutorialHand();
    void Tint(Color backgroundColor, Color handleColor);
    void MoveRing(Vec2 anchoredPosition);

    Vec2 defaultAnchoredPosition{0};
    bool isTutorialDisplayed = false;
};

}  // namespace wardsim
