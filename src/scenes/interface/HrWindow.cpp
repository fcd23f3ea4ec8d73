/*
 * Builds the staff office window, with one tab for hiring and one for upgrades. The page does not
 * get finished rows but two row templates, each a name and a builder, and each tab gets an empty
 * column to hold them. AddRow lays out what the two kinds of row share and binds their buttons;
 * BuildHireRow and BuildUpgradeRow add the rest. The tab buttons are bound to the page, which
 * holds each tab's parts in its tabs array.
 */
#include "interface/UISecretaryWindow.h"
#include "interface/hr/DoctorUIPanel.h"
#include "interface/hr/UpgradeUIPanel.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/interface/Pages.h"
#include "scenes/interface/Widgets.h"

namespace wardsim {
namespace {

using namespace Kit;
using namespace Widgets;

constexpr Vec2 kWindowSize{1000, 1190};
constexpr Vec2 kRowSize{920, 292};

// Everything beside a row's picture lies in this band.
Place Beside(float y, float height) { return At(kTopLeft, {595, y}, {590, height}); }

// Row must have the members filled in here, along with PurchaseButton and PurchaseAdButton. The
// ticket handler is passed in because the two row types name theirs differently: PurchaseSkipIt
// and PurchaseSkipItButton.
template <class Row>
Row& AddRow(Object& object, Name pictureColor, void (Row::*ticketHandler)()) {
    SetPlace(object, At(kTop, {0, 0}, kRowSize));
    auto& row = object.Add<Row>();
    row.canvasGroup = object.Add<CanvasGroup>();
    Card(object, Fill());
    row.iconImage = Tile(object, At(kLeftEdge, {148, 0}, Vec2(240)), pictureColor, {});
    row.nameText = Label(object, Beside(-50, 64), "", 52, Text::Align::Left);

    // Centred at 442 and 284 wide, this button spans 300 to 584, so it starts level with the text
    // band above. The free one spans 608 to 892, which leaves a gap of 24 between them.
    const ButtonParts money =
        FatButton(object, At(kBottomLeft, {442, 84}, {284, kTouchSize}), "green", "0", "icon/money");
    row.buttonImage = money.image;
    row.buttonActiveSprite = "button/green";
    row.buttonDisableSprite = "button/slate";
    row.priceText = money.label;
    // The price has a group of its own, so that it can be faded apart from the button and from the
    // whole row.
    row.priceCanvasGroup = money.label.GetObject().Add<CanvasGroup>();
    Bind(money.button, "Money", row, &Row::PurchaseButton);

    const OfferButtons free = VideoOrTicket(object, At(kBottomLeft, {750, 84}, {284, kTouchSize}), "FREE", "1");
    row.adsButtonObject = Bind(free.video.button, "Video", row, &Row::PurchaseAdButton).GetObject();
    row.skipItBtn = Bind(free.ticket.button, "Ticket", row, ticketHandler).GetObject();
    return row;
}

// Stands in place of the buttons.
Object& AddMark(Object& row, std::string_view text, Name icon) {
    Text& mark = Label(row, Beside(-208, 80), text, 52, Text::Align::Left);
    mark.icon = icon;
    return mark.GetObject();
}

void BuildHireRow(Object& object) {
    auto& row = AddRow(object, "gown", &DoctorUIPanel::PurchaseSkipIt);
    row.designation = Label(object, Beside(-106, 48), "", 38, Text::Align::Left, "slate");
    // Both marks lie in the same spot, so at most one of them should be visible at a time.
    row.hiredObject = AddMark(object, "Hired", "icon/done");
    row.lockedObject = AddMark(object, "Next in line", "icon/lock");
}

void BuildUpgradeRow(Object& object) {
    auto& row = AddRow(object, "purple", &UpgradeUIPanel::PurchaseSkipItButton);
    row.levelText = Label(object, Beside(-106, 48), "", 38, Text::Align::Left, "slate");
    // The bar spans 440 to 890: it leaves 140 units for the level text on its left and ends with
    // the band.
    row.levelFill = Bar(object, At(kTopLeft, {665, -108}, {450, 28}), "yellow");
    row.maxObject = AddMark(object, "MAX", "icon/star");

    Image& hand = Icon(object, At(kBottomLeft, {572, 46}, Vec2(90)), "icon/hand");
    Bob(hand, {0, 10}, 0.7f);
    hand.SetActive(false);
    row.tapHint = hand.GetObject();
}

// Index 0 is the left tab and the one drawn as selected at first. Both contents start hidden all
// the same, so the page has to open one. The index must fit the page's array, since at() throws
// otherwise. The button is returned unbound, for the caller to give it a handler.
Button& AddTab(UISecretaryWindow& page, Image& window, int index, std::string_view text, Name icon) {
    const ButtonParts parts =
        Tab(window, At(kTop, {index == 0 ? -234 : 234, -150}, {452, kTouchSize}), text, index == 0);
    parts.label.icon = icon;
    Object& content = Box(window, Fill(40, 30, 40, 240), "Tab").GetObject();
    content.SetActive(false);
    page.tabs.at(index) = {parts.image,  parts.label, content, Column(content, Fill(), 20).GetObject(),
                           kSelectedTab, kRestingTab};
    return parts.button;
}

}  // namespace

UISecretaryWindow& BuildHrWindow(Object& canvas) {
    using Window = UISecretaryWindow;
    Object& object = canvas.AddChild("HR Window");
    Page(object, kHrWindow);
    auto& page = object.Add<Window>();
    page.hireRow = {"Hire Row", &BuildHireRow};
    page.upgradeRow = {"Upgrade Row", &BuildUpgradeRow};

    page.fadeImage = Backdrop(object, /*stopsTouches=*/false);
    // The lambda may hold the page by reference because the page and the BackKey are components of
    // the same object.
    object.Add<BackKey>().onBack = [&page] { page.HidePage(); };
    // The window is nested in a plain panel box, so the page can move the panel while the window
    // keeps its offset of -80 inside it.
    page.panelRectTransform = Box(object, Centred(kWindowSize), "Panel");
    Image& window = Kit::Window(*page.panelRectTransform, At({0, -80}, kWindowSize), "Human Resources", "teal");
    Bind(AddTab(page, window, Window::kTabHire, "Hire", "icon/nurse"), "Hire Tab", page, &Window::TabHireButton);
    Bind(AddTab(page, window, Window::kTabUpgrades, "Upgrades", "icon/upgrade"), "Upgrades Tab", page,
         &Window::TabUpgradesButton);

    // Every roster has two rows, which leaves the third one's place.
    Object& hireTab = *page.tabs[Window::kTabHire].tabContainerObject;
    Icon(hireTab, At(kBottom, {0, 195}, Vec2(130)), "icon/hospital");
    Paragraph(hireTab, Across(kBottom, 80, 90, 40), "Staff work while you roam.", 38);
    Pulse(Title(window, Across(kBottom, -130, 70), "Touch here to walk away", 46), 0.03f, 1.6f);
    return page;
}

}  // namespace wardsim
