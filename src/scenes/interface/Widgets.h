// What the pages' builders share, on top of the kit.
#pragma once

#include <functional>

#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/kit/Kit.h"

namespace wardsim::Widgets {

// Sort orders. Whatever stops the joystick lies above the HR window, which only the joystick can close.
enum Layer { kMainPage = 1, kHrWindow, kCounters, kPopups, kRateUs, kGameOver, kLevelUp, kQuit };

// Names a button, and has it call an operation of its owner.
template <class Owner, class Handler>
Button& Bind(Button& button, Name name, Owner& owner, Handler handler) {
    button.GetObject().name = name;
    button.onClick.Add(owner, [&owner, handler] { std::invoke(handler, owner); });
    return button;
}

// The two forms of an offer's button, in one place. The ticket form starts hidden.
struct OfferButtons {
    Kit::ButtonParts video;
    Kit::ButtonParts ticket;
};
OfferButtons VideoOrTicket(Kit::Parent parent, const Kit::Place& place, std::string_view videoText,
                           std::string_view ticketText);

// A hidden pop-up over a backdrop that stops the game's touches. Its window pops in whenever it is shown.
struct Modal {
    Object& root;
    Image& window;
};
Modal AddModal(Kit::Parent page, Name name, Layer layer, Vec2 size, std::string_view title, Name color);

// Has the back key tap a window's button, which is usually its way out.
inline Button& OnBack(Object& window, Button& button) {
    window.Add<BackKey>().button = button;
    return button;
}

// A hidden card that leaves the joystick alone. The card is the root's first child, and pops in with it.
struct Notice {
    Object& root;
    Image& card;
};
Notice AddNotice(Kit::Parent parent, Name name, const Kit::Place& place);

}  // namespace wardsim::Widgets
