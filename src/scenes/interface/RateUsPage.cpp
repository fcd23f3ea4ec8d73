/*
 * Builds the rating page as two panels over one window: the star panel, where the player picks one
 * to five, and the thanks panel. The UIRateUs component on the page's object is handed references
 * to the panels, the star icons and the Rate button, and every button calls back into it. A tap on
 * a star passes its number to AddStar and brings up the Rate button.
 */
#include <fmt/core.h>

#include "interface/UIRateUs.h"
#include "scenes/interface/Pages.h"
#include "scenes/interface/Widgets.h"

namespace wardsim {
namespace {

using namespace Kit;
using namespace Widgets;

void AddStarButton(UIRateUs& page, int number) {
    // Spread about the third star: number 1 lands at -312, 3 at 0 and 5 at 312.
    Image& socket = Sprite(*page.starPanel, At(kTop, {(number - 3) * 156, -390}, Vec2(150)), "shape/star", "steel");
    page.starTransforms.emplace_back(Icon(socket, Fill(-4), "icon/star").GetObject());
    Bind(MakeButton(socket), fmt::format("Star {}", number), page, [number](UIRateUs& self) {
        self.AddStar(number);
        // Looked up at the tap, since rateBtn is not yet set when the stars are built.
        self.rateBtn->SetActive(true);
    });
}

}  // namespace

UIRateUs& BuildRateUsPage(Object& canvas) {
    Object& object = canvas.AddChild("Rate Us");
    Page(object, kRateUs);
    auto& page = object.Add<UIRateUs>();
    page.fadeImage = Backdrop(object);
    page.fadeImage->color.a = 0;
    Image& window = Window(object, Centred({900, 720}), "Rate us", "pink");
    page.panel = window.GetRect();
    OnBack(object, Bind(CloseButton(window), "Rate Close", page, &UIRateUs::CloseButton));

    page.starPanel = Box(window, Fill(), "Rating").GetObject();
    Label(*page.starPanel, Across(kTop, -160, 80, 50), "Enjoying your hospital?", 60);
    Label(*page.starPanel, Across(kTop, -240, 60, 50), "Tap a star to tell us.", 44, Text::Align::Centre, "slate");
    for (int number = 1; number <= 5; number++) AddStarButton(page, number);
    Bind(FatButton(*page.starPanel, At(kBottom, {-200, 125}, {360, 140}), "steel", "Later").button, "Rate Later", page,
         &UIRateUs::BigCloseButton);
    const Place ratePlace = At(kBottom, {200, 125}, {360, 140});
    // A plain card in the very place of the Rate button, which covers it once shown.
    Label(Card(*page.starPanel, ratePlace), Fill(), "Rate", 56, Text::Align::Centre, "slate");
    page.rateBtn =
        Bind(FatButton(*page.starPanel, ratePlace, "green", "Rate").button, "Rate", page, &UIRateUs::RateButton)
            .GetObject();

    page.thankYouPanel = Box(window, Fill(), "Thanks").GetObject();
    Pulse(Icon(*page.thankYouPanel, At({0, 50}, Vec2(280)), "icon/heart"));
    Label(*page.thankYouPanel, Across(kBottom, 170, 100), "Thank you!", 80);
    return page;
}

}  // namespace wardsim
