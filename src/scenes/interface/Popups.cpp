// The main page's smaller pop-ups.
#include "interface/DoubleMoneyOffer.h"
#include "interface/UIGame.h"
#include "scenes/interface/Pages.h"
#include "scenes/interface/Widgets.h"
#include "scenes/templates/Indicators.h"

namespace wardsim {
namespace {

using namespace Kit;
using namespace Widgets;

// Shared by the free ride and double money windows, so a change here moves the main button of
// both.
const Place kMainButton = At(kBottom, {0, 125}, {540, 150});

void BuildFreeRide(UIGame& page) {
    const auto [root, window] = AddModal(page, "Free Ride", kPopups, {900, 880}, "FREE RIDE!", "orange");
    // The page gets the root, not the window, so that switching it off takes the backdrop along,
    // as the close handler below does.
    page.Build().initialSpeedPowerupPopup = root;

    RectTransform& stage = Box(window, At(kTop, {0, -290}, Vec2(400)));
    Rays(stage, Fill(-30));
    Bob(Sprite(stage, Centred(Vec2(380)), "model/speedBike"), {0, 10}, 0.6f);
    AddSparkles(stage.GetObject(), 220);
    Paragraph(window, Across(kBottom, 300, 130, 70), "Your first patient is cured! Take the speed bike for a spin.",
              46);

    Bind(FatButton(window, kMainButton, "green", "Ride!").button, "Free Ride Claim", page,
         &UIGame::GetPowerUpWithoutAd);
    // Bind and OnBack both give back the button they were handed, so one expression names it,
    // wires it, ties it to the back key and stores it.
    page.Build().initialSpeedPowerupPopupClose =
        OnBack(root, Bind(CloseButton(window), "Free Ride Close", page,
                          [](UIGame& self) { self.InitialSpeedPowerupPopup()->SetActive(false); }));
    // Goes through the page's reference, so it must come after the assignment above.
    page.InitialSpeedPowerupPopupClose()->interactable = false;  // for the first moments
}

void BuildDoubleMoney(UIGame& page) {
    const auto [root, window] = AddModal(page, "Double Money", kPopups, {900, 760}, "MORE MONEY!", "green");
    auto& offer = root.Add<DoubleMoneyOffer>();
    page.Build().doubleMoneyOffer = offer;

    offer.moneyText = Label(window, Across(kTop, -150, 80, 60), "0", 64);
    offer.moneyText->icon = "icon/money";
    offer.multipliedNumberText = Title(window, Across(kTop, -275, 130, 60), "x5", 120, "yellow");
    Pulse(*offer.multipliedNumberText);
    offer.multipliedMoneyText = Title(Card(window, At(kTop, {0, -440}, {540, 150})), Fill(20), "0", 84, "cash");
    offer.multipliedMoneyText->icon = "icon/money";

    Bind(FatButton(window, kMainButton, "yellow", "Claim", "icon/video").button, "Double Money Video", offer,
         &DoubleMoneyOffer::Claim);
    // The back key goes with the cross, so it leads to Close() and not to Claim().
    OnBack(root, Bind(CloseButton(window), "Double Money Close", offer, [](DoubleMoneyOffer& self) { self.Close(); }));
}

// A card that is shown at one and a half times this size, goes by itself and lets touches through. Gives its title.
Text& NoticeCard(UIGame& page, Ref<Object>& shown, Name name, float height, std::string_view title,
                 std::string_view text) {
    Image& card = Card(page, At({0, -330}, {440, height}));
    card.raycastTarget = false;
    card.GetObject().name = name;
    // Flat in x and y, so switching the card on shows nothing until it is scaled up. At one and a
    // half, a 440 by 200 card covers 660 by 300.
    card.GetObject().SetLocalScale({0, 0, 1});
    card.SetActive(false);
    shown = card.GetObject();
    Text& titled = Label(card, Across(kTop, -42, 50, 20), title, 34);
    // The 72 at the top clears the title, which is centred 42 down and 50 high and so ends at 67.
    Paragraph(card, Fill(22, 14, 22, 72), text, 26);
    return titled;
}

void BuildNotices(UIGame& page) {
    NoticeCard(page, page.Build().infoPopup, "Info", 200, "The lobby is full",
               "Hang up more gowns and treat your patients, and registration will go on.")
        .icon = "icon/seat";
    NoticeCard(page, page.Build().saveNotice, "Save Notice", 150, "Not saved",
               "Your hospital could not be saved. The game keeps trying.");
}

void BuildQuit(UIGame& page) {
    const auto [root, window] = AddModal(page, "Quit", kQuit, {820, 580}, "Quit the game?", "blue");
    page.Build().gameQuitPopup = root;
    page.Build().gameQuitText = Paragraph(window, Across(kTop, -175, 130, 70), "", 46);
    // QuitGame() is static and takes no page, while Bind passes its owner to the handler; the
    // lambda drops it.
    Bind(FatButton(window, At(kBottom, {-185, 220}, {330, 150}), "red", "Quit").button, "Quit Confirm", page,
         [](UIGame&) { UIGame::QuitGame(); });
    // The back key is tied to Stay, so it cannot confirm the quit.
    OnBack(root, Bind(FatButton(window, At(kBottom, {185, 220}, {330, 150}), "green", "Stay").button, "Quit Cancel",
                      page, &UIGame::CloseGameQuitPopup));
    Bind(TextButton(window, At(kBottom, {0, 76}, {400, kTouchSize}), "Privacy policy"), "Quit Privacy Policy", page,
         &UIGame::PrivacyPolicy);
}

}  // namespace

// The notices have no canvas of their own, unlike the three windows, which sort by their Layer;
// kQuit, the highest, puts the quit question above the rest.
void BuildPopups(UIGame& page) {
    BuildNotices(page);
    BuildFreeRide(page);
    BuildDoubleMoney(page);
    BuildQuit(page);
}

}  // namespace wardsim
