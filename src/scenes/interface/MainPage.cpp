// The main page keeps the middle of the screen clear: settings and the VIP's pointer on the left, the level and the
// instructions at the top, money and lasting offers on the right, and passing offers below the player.
#include "core/CurrenciesUIController.h"
#include "core/CurrencyUI.h"
#include "core/WidgetRoom.h"
#include "interface/LevelBar.h"
#include "interface/TableZoneAdButtonBehaviour.h"
#include "interface/UIGame.h"
#include "operations/patients/VIPTargetIndicator.h"
#include "platform/base/Assets.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "player/FloatingJoystick.h"
#include "scenes/interface/Pages.h"
#include "scenes/interface/Widgets.h"

namespace wardsim {
namespace {

using namespace Kit;
using namespace Widgets;

constexpr Vec2 kCounterSize{290, 100};
constexpr Vec2 kMoneyCounterPosition{-170, -92};  // from the top right corner

// Traces a figure of eight over the stick's ring.
Object& AddTutorialHand(Parent ring) {
    // The moving boxes are nested, so their motions add up. The sideways one takes 2.4 and the
    // vertical one 1.2, so the hand goes up and down twice for each sweep across, which draws the
    // eight. The caption hangs on the outermost box and therefore stays still.
    RectTransform& hand = Box(ring, Fill(), "Tutorial Hand");
    RectTransform& across = Box(hand, Fill());
    Bob(across, {90, 0}, 2.4f);
    RectTransform& upAndDown = Box(across, Fill());
    Bob(upAndDown, {0, 40}, 1.2f);
    Sprite(upAndDown, Centred(Vec2(130)), "shape/knob");
    Icon(upAndDown, At({18, -85}, Vec2(180)), "icon/hand");
    Title(hand, At({0, 215}, {600, 80}), "Drag to move", 56);
    return hand.GetObject();
}

void BuildJoystick(UIGame& page) {
    Object& area = Box(page, Fill(), "Joystick Area").GetObject();
    auto& stick = area.Add<FloatingJoystick>();
    page.Build().joystick = stick;
    stick.deadZone = 0.05f;

    // The ring and the stick share one resting place, so the stick appears where the ring was if
    // it is shown without being moved.
    const Place home = At(kBottom, {0, 330}, Vec2(280));
    const Color ink = Assets::PaletteColor("ink");
    stick.background = Box(area, home, "Resting Ring");
    Sprite(*stick.background, Fill(), "shape/circle").color = ink.WithAlpha(0.3f);
    Sprite(*stick.background, Fill(), "shape/thinRing");
    // The hand is a child of the resting ring, so hiding the ring hides the lesson too.
    stick.pointerGameObject = AddTutorialHand(*stick.background);

    stick.joystick = Box(area, home, "Stick").GetObject();
    // Until this is activated, only the resting ring shows.
    stick.joystick->SetActive(false);
    stick.backgroundImage = Sprite(*stick.joystick, Fill(), "shape/stick");
    stick.handleImage = Sprite(*stick.joystick, Centred(Vec2(130)), "shape/knob");
    stick.handle = stick.handleImage->GetRect();
    // Fully transparent, so a disabled stick vanishes instead of turning grey.
    stick.backgroundDisableColor = stick.handleDisableColor = kWhite.WithAlpha(0);
}

// The icon is captured by value because the builder runs later, when this function's parameter is
// gone.
Template CounterTemplate(Name icon) {
    return {"Currency Panel", [icon](Object& object) {
                SetPlace(object, At(kTop, {0, 0}, kCounterSize));
                object.Add<CanvasGroup>();
                object.Add<LayoutElement>();
                Image& pill = Pill(object, Fill());
                auto& counter = object.Add<CurrencyUI>();
                counter.icon = Icon(pill, At(kLeftEdge, {52, 0}, Vec2(88)), icon);
                counter.text = Title(pill, Fill(104, 0, 24, 0), "0", 56);
            }};
}

// Above the HR window, where the balance matters most.
void BuildCounters(UIGame& page) {
    // The counters get a layer and a safe panel of their own instead of sharing the main page's,
    // so that they can be ordered apart from it.
    Object& layer = page.GetObject().AddChild("Counters");
    Page(layer, kCounters);
    RectTransform& safeArea = SafePanel(layer);
    auto& counters = safeArea.GetObject().Add<CurrenciesUIController>();
    // The column's centre is at -92 - 57.5 = -149.5 and its height is 230, so its top is at -34.5.
    // The middle of its upper half is then 57.5 lower, at -92, which is where the money counter
    // belongs. Change the height and the 57.5, a quarter of it, together.
    counters.parentTransform =
        Column(safeArea, At(kTopRight, kMoneyCounterPosition - Vec2(0, 57.5f), {kCounterSize.x, 230}), 0).GetObject();
    counters.panelObject = {CounterTemplate("icon/money"), CounterTemplate("icon/ticket")};
    page.Build().currenciesUIController = counters;

    // This box has the same place and size as the money counter, so bills that fly to its zero
    // point land on the counter. It is added after the column, which puts the bills in front.
    BuildLevelUpMoney(Box(safeArea, At(kTopRight, kMoneyCounterPosition, kCounterSize), "Flying Money").GetObject());
}

void BuildInstructions(UIGame& page, Object& safeArea) {
    // The instruction and the tip are stacked by the column, so neither needs to know whether the
    // other is showing.
    RectTransform& column = Column(safeArea, At(kTop, {0, -320}, {740, 280}), 22);
    page.Build().instructions = column;
    const Notice instruction = AddNotice(column, "Tutorial Text", At(kTop, {0, 0}, {740, 120}));
    page.Build().tutorialTextBackground = instruction.root;
    page.Build().tutorialText = Paragraph(instruction.card, Fill(16, 8, 16, 8), "", 44, "ink");

    Image& money = Icon(instruction.card, At(kLeftEdge, {70, 4}, Vec2(120)), "icon/money");
    Pulse(money, 0.1f);
    // The coin picture starts hidden. It lies over the left end of the instruction's text area,
    // which begins at 16, so text shown along with it has to leave room.
    money.SetActive(false);
    page.Build().tutorialMoney = money.GetObject();

    const Notice tip = AddNotice(column, "Tip", At(kTop, {0, 0}, {540, 132}));
    page.Build().tip = tip.root;
    Tile(tip.card, At(kLeftEdge, {68, 0}, Vec2(104)), "yellow", "icon/nurse");
    Paragraph(tip.card, Fill(130, 10, 16, 10), "Long queue? Hire a receptionist!", 40, "ink");
}

void BuildDropButton(UIGame& page, Object& safeArea) {
    Button& drop = IconButton(safeArea, At(kBottomLeft, {110, 330}, Vec2(150)), "red", "icon/gown");
    Title(drop, At(kBottom, {0, -30}, {180, 56}), "Drop", 44);
    // Bind hands the button back, so it is hidden in the same step. It has to be recorded on the
    // page as well, because BuildMainPage reads it again at the end.
    Bind(drop, "Drop", page, &UIGame::DropButton).SetActive(false);
    page.Build().dropButtonObject = drop.GetObject();
}

// Below the middle, where the camera seldom puts a chair or a sign, and above the cards.
void BuildVipIndicator(UIGame& page, Object& safeArea) {
    Object& root = Box(safeArea, At(kLeftEdge, {140, -160}, Vec2(250)), "VIP Indicator").GetObject();
    root.SetActive(false);
    page.Build().vipIndicator = root;

    // The icon sits 92 units from the centre of this box, so turning the box swings the icon round
    // the marker. The marker and its caption hang on the root instead and stay upright.
    RectTransform& arrow = Box(root, Fill(), "Arrow");
    Icon(arrow, At({-92, 0}, Vec2(70)), "icon/arrow", "yellow").GetObject().SetLocalEuler({0, 0, 90});

    Image& marker = Icon(root, Centred(Vec2(140)), "shape/circle", "purple");
    Pulse(marker);
    // The component is on the root, which starts inactive, and it is given only the crown; the
    // caption below the crown is fixed.
    root.Add<VIPTargetIndicator>().vipIcon = Icon(marker, At({0, 20}, Vec2(76)), "icon/crown").GetObject();
    Title(marker, At({0, -32}, {120, 44}), "VIP", 38);
}

void BuildZoneAdButton(UIGame& page) {
    // Hidden until there is something to offer. The group covers the button and its label
    // together, so the offer can fade as one.
    CanvasGroup& group = Group(page, Centred({280, 136}), "Pad Offer");
    group.SetActive(false);
    auto& offer = group.GetObject().Add<TableZoneAdButtonBehaviour>();
    offer.canvasGroup = group;
    page.Build().tableZoneAdButtonBehaviour = offer;
    Bind(FatButton(group, Fill(), "yellow", "FREE", "icon/video").button, "Pad Video", offer,
         &TableZoneAdButtonBehaviour::OnButtonClick);
}

}  // namespace

// Creates the page component first, since the builders below write their widgets into it through
// Build(). The order of the calls is also the order in which widgets are added, so later ones lie
// in front of earlier ones, with the pop-ups last.
UIGame& BuildMainPage(Object& canvas) {
    Object& object = canvas.AddChild("Main Page");
    Page(object, kMainPage);
    auto& page = object.Add<UIGame>();
    page.Build().privacyPolicyUrl = Assets::Load("links.json")["privacyPolicy"].AsText();

    BuildJoystick(page);  // first: it takes the touches that nothing else wants
    BuildZoneAdButton(page);
    // The joystick and the pad offer are placed on the page itself, so they may use the whole
    // screen. What is built from here on for the edges goes into the safe area.
    Object& safeArea = SafePanel(page).GetObject();
    BuildInstructions(page, safeArea);
    BuildVipIndicator(page, safeArea);
    BuildDropButton(page, safeArea);
    BuildSideOffers(page, safeArea);
    BuildOfferCards(page, safeArea);
    BuildLevelBar(page, safeArea);
    BuildSettingsColumn(page, safeArea);
    BuildCounters(page);
    BuildPopups(page);
    BuildLevelUpPopup(page);

    // The others make room for these.
    for (Object* kept : {page.LevelUpTopBar().Get(), page.Counters()->parentTransform.Get(), page.SettingsBtn().Get(),
                         page.DropButtonObject().Get()}) {
        // These references are dereferenced without a check, so this loop must come after the
        // builders that fill them in.
        WidgetRoom::Keep(*kept);
    }
    return page;
}

}  // namespace wardsim
