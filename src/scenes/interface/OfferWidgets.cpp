// The main page's offers that may stay up while the player moves. Only their buttons take touches.
#include "core/WidgetRoom.h"
#include "interface/ClaimSpecialVIPBehaviour.h"
#include "interface/ClaimVIPBehaviour.h"
#include "interface/Countdown.h"
#include "interface/RefillPanelBehaviour.h"
#include "interface/UIGame.h"
#include "interface/ZoneMoneyOffer.h"
#include "scenes/interface/Pages.h"
#include "scenes/interface/Widgets.h"
#include "scenes/templates/Motion.h"

namespace wardsim {
namespace {

using namespace Kit;
using namespace Widgets;

constexpr float kSideWidth = 184;  // leaves a gap beside the cards, which come lower down
constexpr Vec2 kCardSize{660, 310};

// The component goes on the page object and not on the pill, because the pill starts inactive and
// is switched on and off as the countdown's status. The page therefore carries one Countdown for
// each call.
Countdown& AddCountdown(UIGame& page, Parent column, Name name, Name icon) {
    Image& pill = Pill(column, At(kTop, {0, 0}, {kSideWidth, 80}));
    pill.GetObject().name = name;
    pill.SetActive(false);
    // Plays whenever the pill is activated, so whoever shows it need not start the animation.
    PopInOnEnable(pill);

    auto& countdown = page.GetObject().Add<Countdown>();
    countdown.status = pill.GetObject();
    countdown.circle = Ring(pill, At(kLeftEdge, {40, 0}, Vec2(74)), "yellow");
    countdown.image = Sprite(pill, At(kLeftEdge, {40, 0}, Vec2(44)), icon);
    // One icon serves both states by default. BuildSideOffers replaces the urgent one for the
    // receptionist.
    countdown.calmSprite = countdown.urgentSprite = icon;
    countdown.timer = Title(pill, Fill(78, 0, 4, 0), "00:00", 36);
    return countdown;
}

// The whole tile is the button. Gives the amount, whose parent is the button.
Text& AddZoneMoneyButton(Parent column, Name color, Name payment) {
    const ButtonParts parts = FatButton(column, At(kTop, {0, 0}, {kSideWidth, 176}), color, "Collect", payment);
    parts.object.SetActive(false);
    PopInOnEnable(parts.object);
    // The button is nearly square, so its label is moved to a strip along the bottom. That leaves
    // the space above for the amount and the money picture.
    SetPlace(parts.label.GetObject(), Across(kBottom, 50, 48, 10));
    parts.label.fontSize = 32;
    Pulse(Icon(parts.object, At(kTop, {0, -24}, Vec2(88)), "icon/money"));
    return Title(parts.object, Across(kTop, -80, 50, 12), "0", 46);
}

void BuildZoneMoney(UIGame& page, Parent column) {
    auto& offer = page.GetObject().Add<ZoneMoneyOffer>();
    page.Build().zoneMoneyOffer = offer;
    // Two tiles offer the same money, one for a video and one for a ticket. Both start hidden, and
    // the offer keeps only their amount texts.
    offer.collectedZoneMoneyText = AddZoneMoneyButton(column, "yellow", "icon/video");
    offer.collectedZoneMoneySkipItText = AddZoneMoneyButton(column, "purple", "icon/ticket");
    // The button is found again by going up from the amount. This works because AddZoneMoneyButton
    // puts the text inside the button; with the text elsewhere, the result dereferenced here could
    // be null.
    Bind(*offer.collectedZoneMoneyText->GetObject().FindInParents<Button>(), "Zone Money Video", offer,
         &ZoneMoneyOffer::CollectAllZoneMoneyRewarded);
    Bind(*offer.collectedZoneMoneySkipItText->GetObject().FindInParents<Button>(), "Zone Money Ticket", offer,
         &ZoneMoneyOffer::CollectAllZoneMoneySkipIt);
}

// It scales its card and binds its buttons itself.
void BuildRefillPanel(UIGame& page, Parent column) {
    Object& root = Box(column, At(kTop, {0, 0}, {kSideWidth, 228}), "Refill Panel").GetObject();
    root.SetActive(false);
    Image& card = Card(root, Fill());
    // The card's picture lets touches through, so dragging across it still reaches the joystick.
    card.raycastTarget = false;
    Pulse(Sprite(card, At(kTop, {0, -38}, Vec2(68)), "icon/shop"));
    Label(card, Across(kTop, -92, 40, 10), "Sold out!", 34);
    const OfferButtons buttons = VideoOrTicket(card, Across(kBottom, 62, 100, 10), "Refill", "Refill");
    // Elsewhere Bind is given the name along with the handler. These buttons are not bound here,
    // so they are named by hand.
    buttons.video.object.name = "Refill Video";
    buttons.ticket.object.name = "Refill Ticket";
    // Narrower sides than a wide button's, or the label shrinks past reading in a button this small.
    for (const ButtonParts* parts : {&buttons.video, &buttons.ticket}) parts->label.GetRect().sizeDelta.x = -24;

    auto& panel = root.Add<RefillPanelBehaviour>();
    panel.buyBtnAd = buttons.video.button;
    panel.buyBtnSkipIt = buttons.ticket.button;
    page.Build().refillPanel = panel;
}

// The heading spans 180 to 620 of the card's 660, clear of the picture, which ends at 154.
// AddCardAmount uses the same span further down, so the two lines start level.
Notice AddOfferCard(Parent column, Name name, std::string_view heading) {
    const Notice notice = AddNotice(column, name, At(kTop, {0, 0}, kCardSize));
    Label(notice.card, At(kTopLeft, {400, -48}, {440, 56}), heading, 44, Text::Align::Left, "slate");
    return notice;
}

Text& AddCardAmount(Parent card, std::string_view text) {
    return Label(card, At(kTopLeft, {400, -108}, {440, 72}), text, 64, Text::Align::Left);
}

// Shared by the three cards. The picture spans 30 to 154 from the left edge.
const Place kCardPicture = At(kTopLeft, {92, -82}, Vec2(124));
const Place kWideButton = Across(kBottom, 84, kTouchSize, 28);

void BuildVipBill(UIGame& page, Parent column) {
    const auto [root, card] = AddOfferCard(column, "VIP Bill", "VIP's bill");
    auto& bill = root.Add<ClaimVIPBehaviour>();
    page.Build().vipClaimPanel = bill;
    Tile(card, kCardPicture, "purple", "icon/crown");
    bill.billAmountText = AddCardAmount(card, "0");
    bill.billAmountText->icon = "icon/money";

    // Each button is 288 wide and centred 158 from the middle, so the plain one spans -302 to -14
    // and the other 14 to 302. That leaves 28 between them and 28 to each side of the card.
    const ButtonParts plain = FatButton(card, At(kBottom, {-158, 84}, {288, kTouchSize}), "green", "0", "icon/money");
    const OfferButtons more = VideoOrTicket(card, At(kBottom, {158, 84}, {288, kTouchSize}), "0", "x2");
    Title(more.video.object, At(kTopRight, {-24, 4}, {100, 60}), "x5", 52, "yellow");
    // The zeros are only there until the bill writes its sums into these labels.
    bill.claimText = plain.label;
    bill.claimText5x = more.video.label;
    Bind(plain.button, "VIP Claim", bill, &ClaimVIPBehaviour::Claim);
    // The video and ticket buttons occupy the same place, so the bill keeps both objects in order
    // to show the one that applies.
    bill.adClaim2x = Bind(more.video.button, "VIP Video", bill, &ClaimVIPBehaviour::Claim5x).GetObject();
    bill.claim2xSkip = Bind(more.ticket.button, "VIP Ticket", bill, &ClaimVIPBehaviour::ClaimBySkipIt).GetObject();
}

// Unlike the VIP's bill, this card has a fixed text and nothing to take for free. The two ways to
// admit the guest share one wide button place, and the panel keeps both objects to choose between
// them.
void BuildSpecialVipCard(UIGame& page, Parent column) {
    using Panel = ClaimSpecialVIPBehaviour;
    const auto [root, card] = AddOfferCard(column, "Special VIP", "At the door");
    auto& panel = root.Add<Panel>();
    page.Build().specialVipClaimPanel = panel;
    Tile(card, kCardPicture, "red", "icon/crown");
    AddCardAmount(card, "Special guest");
    const OfferButtons buttons = VideoOrTicket(card, kWideButton, "Admit", "Admit");
    panel.adClaim = Bind(buttons.video.button, "Special VIP Video", panel, &Panel::ClaimByAd).GetObject();
    panel.skipItClaim = Bind(buttons.ticket.button, "Special VIP Ticket", panel, &Panel::ClaimBySkipIt).GetObject();
}

// The pickup that the player stands on binds the buttons.
void BuildCashCard(UIGame& page, Parent column) {
    const auto [root, card] = AddOfferCard(column, "Cash Offer", "A generous donor!");
    // This card has no component of its own. Its parts are recorded on the page, where the pickup
    // can reach them.
    page.Build().collectMoneyPopup = root;
    page.Build().cashRewardedAmount = AddCardAmount(card, "$0");

    Rays(card, At(kTopLeft, {92, -82}, Vec2(160)));
    page.Build().cashBundle = Box(card, kCardPicture, "Cash Bundle").GetObject();
    // Three copies of one icon, 18 units apart in height, make up the bundle. They hang on one
    // object, so they grow and turn together.
    for (const float y : {-18.0f, 0.0f, 18.0f}) Icon(*page.CashBundle(), At({0, y}, Vec2(110)), "icon/money");
    // At no size the bundle cannot be seen, even on a visible card, until something scales it up.
    page.CashBundle()->SetLocalScale(0);
    auto& wobble =
        PlayWhenShown(*page.CashBundle(), PlayTransformTween::TweenType::RotateTo, {0, 0, 14}, 0.4f, Ease::SineInOut);
    // Disabled, so that showing the card does not start it. Once enabled it turns the bundle to 14
    // degrees in 0.4 and then, as a ping-pong loop, back again.
    wobble.SetEnabled(false);
    wobble.loopType = Tween::Loop::PingPong;

    const OfferButtons buttons = VideoOrTicket(card, kWideButton, "FREE", "Take");
    buttons.video.object.name = "Cash Video";
    buttons.ticket.object.name = "Cash Ticket";
    // The page keeps the video button's label too, so that its text can be changed from FREE.
    page.Build().amountReward = buttons.video.label;
    page.Build().collectMoneyBtn = buttons.video.button;
    page.Build().collectMoneySkipIt = buttons.ticket.button;
}

}  // namespace

// From a little below the middle of the screen down. Higher up, as the camera frames the player at work, they would
// hide the far wall of the room: its chairs and its sign.
void BuildSideOffers(UIGame& page, Object& safeArea) {
    constexpr float kTop = -80;  // from the middle
    constexpr float kHeight = 660;
    // The column's centre is at -80 - 330 = -410, so it spans -80 to -740 from the middle of the
    // screen. Across, it is centred 18 + 92 = 110 in from the right edge, which leaves a margin of
    // 18.
    RectTransform& column =
        Column(safeArea, At(kRightEdge, {-18 - kSideWidth / 2, kTop - kHeight / 2}, {kSideWidth, kHeight}), 22);
    // The calls from here on run in the order in which the column stacks its entries. Hidden
    // entries are still in it and take their turn when shown.
    page.Build().speedBikeCountdown = AddCountdown(page, column, "Ride Countdown", "icon/bike");
    // The page refers to the pill through the countdown, so this line must follow the one that
    // creates it.
    page.Build().speedBikeStatus = page.SpeedBikeCountdown()->status;
    page.Build().receptionistCountdown = AddCountdown(page, column, "Receptionist Countdown", "icon/receptionistGreen");
    // Set after AddCountdown, which had given both states the green icon.
    page.ReceptionistCountdown()->urgentSprite = "icon/receptionistRed";
    BuildZoneMoney(page, column);
    BuildRefillPanel(page, column);
    // Up or down the edge, off the pads beside the player.
    column.GetObject().Add<MakesRoom>().moves = {{0, 0}, {0, -200}, {0, 200}, {0, -400}, {0, 400}, {0, -600}};
}

void BuildOfferCards(UIGame& page, Object& safeArea) {
    constexpr float kHeight = 650;
    // The centre is at -290 - 325 = -615, so the column spans -290 to -940. Two cards of 310 with
    // a gap of 24 take 644 of its 650, so a third does not fit at full height. The move by 1000
    // below brings the column to between 710 and 60, above the middle.
    RectTransform& column = Column(safeArea, At({0, -290 - kHeight / 2}, {kCardSize.x, kHeight}), 24);
    // The bill comes first in the column, then the guest at the door, then the cash.
    BuildVipBill(page, column);
    BuildSpecialVipCard(page, column);
    BuildCashCard(page, column);
    // Further down first, then above the player, beneath the bar across the top.
    column.GetObject().Add<MakesRoom>().moves = {{0, 0}, {0, -200}, {0, -400}, {0, 150}, {0, 1000}, {0, 800}};
}

}  // namespace wardsim
