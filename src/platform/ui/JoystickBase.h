// An on-screen stick: a drag away from the centre of `background` gives an input of length up to 1. What a touch does
// besides is the subclass's.
#pragma once

#include "platform/ui/PointerHandler.h"

namespace wardsim {

class Image;
class RectTransform;

class JoystickBase : public PointerHandler {
public:
    float handleRange = 1;
    float deadZone = 0;
    bool canDrag = true;
    Ref<Image> backgroundImage;
    Ref<Image> handleImage;
    Ref<RectTransform> background;  // may be inactive
    Ref<RectTransform> handle;      // its anchored position is zero at rest

    virtual void Initialise();
    virtual void ResetInput();

    Vec3 Input() const { return {input, 0}; }
    Vec3 FormatInput() const { return {input.x, 0, input.y}; }  // laid on the floor
    bool IsJoystickActive() const { return isJoystickActive; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    Vec2 ScreenPointToAnchoredPosition(Vec2 pixels) const;  // for `background`

    bool isJoystickActive = false;

private:
    Vec2 input{0};
};

}  // namespace wardsim
