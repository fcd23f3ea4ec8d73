/*
 * Opens and closes two pop-ups, the request and the impatience sign, each with its own open flag
 * and tween. Open and Close work on either, ignore repeated calls, and kill the running tween
 * before starting another.
 */
#include "interface/indicators/WaitingIcon.h"

#include <cctype>

#include "platform/time/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wardsim {
namespace {

constexpr float kScaleTime = 0.3f;
constexpr float kOpenScale = 1.3f;
constexpr Vec3 kClosedRequestScale{1, 0, 1};
constexpr Vec3 kClosedImpatienceScale{0.5f, 0, 0.5f};

}  // namespace

void WaitingIcon::OpenIcon() { Open(request, *iconImg); }

void WaitingIcon::OpenIcon(int orderNo, bool noSeat) {
    if (noSeat) {
        Open(impatience, *noSeatIcon);
        return;
    }
    // Order numbers count from 1, so order 1 is services[0]. Order 0 wraps to a huge index, and
    // at() throws.
    const Service& service = services.at(static_cast<size_t>(orderNo) - 1);
    std::string label = service.name;
    for (char& letter : label) letter = static_cast<char>(std::toupper(letter));
    order->SetText(label);
    icon->sprite = service.waitingIcon;
    icon->SetNativeSize();
    OpenIcon();
}

void WaitingIcon::CloseIcon(bool noSeat) {
    if (noSeat) {
        Close(impatience, *noSeatIcon, kClosedImpatienceScale);
    } else {
        Close(request, *iconImg, kClosedRequestScale);
    }
}

// Patients are pooled, and the next one should not arrive with this one's complaints.
void WaitingIcon::OnDisable() {
    for (const auto& [popup, object] : {std::pair(&request, iconImg), std::pair(&impatience, noSeatIcon)}) {
        // Killing the tween keeps it from acting on the next patient, and clearing the flag lets
        // that patient's first Open run in full.
        popup->scaling.Kill();
        popup->isOpen = false;
        SetActiveIfPresent(object, false);
    }
}

void WaitingIcon::Open(Popup& popup, Object& object) {
    // An open flag alone is not enough to return: an object that was deactivated from elsewhere is
    // opened again.
    if (std::exchange(popup.isOpen, true) && object.IsActiveSelf()) return;
    popup.scaling.Kill();
    // An icon caught while closing is still active and grows from its present size instead of
    // jumping to 0.
    if (!object.IsActiveSelf()) object.SetLocalScale(0);
    object.SetActive(true);
    popup.scaling = TweenService::Scale(object, kOpenScale, kScaleTime).SetEase(Ease::BackOut);
}

// Flattens the icon to zero height, then deactivates it. Open kills this tween, so a reopened icon
// is not switched off by it.
void WaitingIcon::Close(Popup& popup, Object& object, Vec3 scale) {
    if (!std::exchange(popup.isOpen, false)) return;
    popup.scaling.Kill();
    popup.scaling = TweenService::Scale(object, scale, kScaleTime).SetEase(Ease::BackIn).OnComplete([&object] {
        object.SetActive(false);
    });
}

}  // namespace wardsim
