/*
 * Places and tints the ring around the input that `JoystickBase` handles. A touch moves the ring,
 * marks the joystick active and is then passed on as a drag; a release clears the mark and brings
 * the ring home through `ResetInput`. The touch event and the main joystick are shared by all
 * instances within a run.
 */
#include "player/FloatingJoystick.h"

#include "core/TutorialProgress.h"
#include "platform/animation/Animator.h"
#include "platform/base/PerRun.h"
#include "platform/host/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace wardsim {
namespace {

PerRun<Event<>> onJoystickTouched;
PerRun<Ref<FloatingJoystick>> mainJoystick;

}  // namespace

Event<>& FloatingJoystick::OnJoystickTouched() { return *onJoystickTouched; }

FloatingJoystick* FloatingJoystick::Main() { return *mainJoystick; }

void FloatingJoystick::OnCreate() { *mainJoystick = this; }

void FloatingJoystick::Initialise() {
    JoystickBase::Initialise();
    isJoystickActive = false;
    isTutorialDisplayed = false;
    canDrag = true;
    // Every reset returns the ring here, so it has to be read before a touch moves it.
    defaultAnchoredPosition = background->AnchoredPosition();
    Tint(backgroundDisableColor, handleDisableColor);
}

void FloatingJoystick::OnPointerDown(const PointerEvent& event) {
    HideTutorialHand();
    MoveRing(ScreenPointToAnchoredPosition(event.position));
    Tint(backgroundActiveColor, handleActiveColor);
    if (joystick) {
        background->SetActive(false);
        joystick->SetActive(true);
    }
    isJoystickActive = true;
    OnJoystickTouched()();
    // Comes last, so that the drag is handled with the ring already under the touch.
    OnDrag(event);
}

// Whoever has been through the tutorial knows how to move.
void FloatingJoystick::OnUpdate() {
    if (!isTutorialDisplayed && TutorialProgress::IsDone()) HideTutorialHand();
}

void FloatingJoystick::HideTutorialHand() {
    // The flag means that the hand has been dealt with. Later touches stop here, and `OnUpdate` no
    // longer asks about the tutorial.
    if (std::exchange(isTutorialDisplayed, true)) return;
    if (auto* tutorialAnimator = GetObject().Find<Animator>()) tutorialAnimator->SetEnabled(false);
    if (pointerGameObject) pointerGameObject->Destroy();
}

void FloatingJoystick::OnPointerUp(const PointerEvent& /*event*/) {
    // A release that follows `DisableJoystick` finds the joystick inactive and changes nothing.
    if (isJoystickActive) HideAndResetInput();
}

void FloatingJoystick::ResetInput() {
    JoystickBase::ResetInput();
    Tint(backgroundDisableColor, handleDisableColor);
    MoveRing(defaultAnchoredPosition);
}

void FloatingJoystick::DisableJoystick() {
    HideAndResetInput();
    SetActive(false);
}

// Overlapping camera moves each give it back. A later one must not tear the ring from under a steering thumb.
void FloatingJoystick::EnableJoystick() {
    if (!isJoystickActive) ResetInput();
    SetActive(true);
}

void FloatingJoystick::HideAndResetInput() {
    isJoystickActive = false;
    ResetInput();
}

// Lasts until the next touch or reset, which tints both images again.
void FloatingJoystick::MakeTransparent() { Tint(kClear, kClear); }

void FloatingJoystick::Tint(Color backgroundColor, Color handleColor) {
    backgroundImage->color = backgroundColor;
    handleImage->color = handleColor;
}

void FloatingJoystick::MoveRing(Vec2 anchoredPosition) {
    background->SetAnchoredPosition(anchoredPosition);
    if (joystick) joystick->SetLocalPosition({anchoredPosition, 0});
}

}  // namespace wardsim
