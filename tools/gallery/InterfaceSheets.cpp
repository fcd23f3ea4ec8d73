// The interface kit, every icon, and the signs that float over the world.
#include "Sheets.h"
#include "core/FloatingTextBehaviours.h"
#include "core/WaitingIndicatorBehaviour.h"
#include "interface/indicators/WaitingIcon.h"
#include "platform/ui/Sprites.h"
#include "scenes/SplashScene.h"
#include "scenes/kit/Kit.h"
#include "scenes/templates/Indicators.h"

namespace wardsim {
namespace {

using namespace Kit;

constexpr glm::ivec2 kPhone{720, 1280};

// Widgets return what they made, so a call can serve as the parent of the next: the star hangs on
// the level bar, and the number on the star. The bar's 0.7 agrees with its text, as 17/24 is about
// 0.71.
void BuildCounters(Object& screen) {
    IconButton(screen, At(kTopLeft, {90, -95}, {116, 128}), "blue", "icon/gear");
    Slider& level = SliderBar(screen, At(kTop, {-70, -90}, {380, 60}));
    level.SetValue(0.7f);
    Title(level, Fill(), "17/24", 42);
    Title(Icon(level, At(kLeftEdge, {-10, 4}, Vec2(130)), "icon/star"), Fill(0, 0, 0, 8), "2", 56);
    Title(Pill(screen, At(kTopRight, {-180, -90}, {300, 96})), Fill(24, 0, 24, 0), "1.25K", 54).icon = "icon/money";
    Label(Card(screen, At(kTop, {0, -250}, {680, 110})), Fill(30, 0, 30, 0), "Open Changing Room", 52);
}

// Everything is a child of the window or of its row, and so is placed relative to that. The two
// tabs differ in their last argument, to show both states side by side.
void BuildWindow(Object& screen) {
    Image& window = Window(screen, At({0, 20}, {980, 960}), "Hospital Staff");
    CloseButton(window);
    Tab(window, At(kTop, {-230, -180}, {440, 128}), "Hire", true);
    Tab(window, At(kTop, {230, -180}, {440, 128}), "Upgrades", false);
    Image& row = Card(window, Across(kTop, -430, 300, 40));
    Tile(row, At(kLeftEdge, {150, 0}, Vec2(240)), "teal", "model/nursePortraitA");
    Label(row, At({140, 96}, {560, 60}), "Nurse Amara", 54, Text::Align::Left);
    Label(row, At({140, 40}, {560, 44}), "Dental", 40, Text::Align::Left, "slate");
    FatButton(row, At({-5, -65}, {270, 120}), "green", "900", "icon/money");
    FatButton(row, At({285, -65}, {270, 120}), "yellow", "FREE", "icon/video");
    Paragraph(window, Across(kBottom, 250, 150, 60),
              "Long texts wrap at their spaces, and shrink until they fit the room that they were given.", 50);
    TextButton(window, At(kBottom, {0, 90}, {400, 90}), "No, thanks");
}

void BuildKit(Object& screen) {
    BuildCounters(screen);
    BuildWindow(screen);
    // Six buttons at -440, -264, -88, 88, 264 and 440: even about the middle, with gaps of 36
    // between buttons 140 wide.
    float x = -440;
    for (const Name color : {"red", "orange", "purple", "pink", "teal", "white"}) {
        IconButton(screen, At({x, -600}, {140, 150}), color, "icon/sound");
        x += 176;
    }
    Bubble(screen, At({-420, -810}, Vec2(180)), "icon/Dental");
    Ring(screen, At({-200, -810}, Vec2(170))).fillAmount = 0.7f;
    Bar(screen, At({30, -770}, {220, 48})).fillAmount = 0.5f;
    // Nearly empty, next to a bar that is half full.
    Bar(screen, At({30, -850}, {220, 48}), "red").fillAmount = 0.05f;
    Object& reward = Box(screen, At({350, -820}, Vec2(260))).GetObject();
    Rays(reward, Fill(-70));
    Icon(reward, Fill(60), "icon/gift");
    AddSparkles(reward, 100);
}

// Lays all sprites that have something to draw out in a grid, each with its name below it.
void BuildIcons(Object& screen) {
    constexpr int kColumns = 10;
    constexpr Vec2 kCell{190, 200};
    Sprite(screen, Fill(), "panel/solid", "blueFloor");
    int index = 0;
    for (const Name sprite : Sprites::All()) {
        // Skipped before the index moves on, so the grid has no hole where a sprite without layers
        // would be.
        if (Sprites::Find(sprite)->layers.empty()) continue;
        const Vec2 cell(index % kColumns, index / kColumns);
        // Half a cell is added to reach the cell's middle, and y is negated because the rows run
        // down from the top. Index 13 is column 3 of row 1, which gives (665, -300).
        Image& icon = Icon(screen, At(kTopLeft, (cell + 0.5f) * kCell * Vec2(1, -1), Vec2(130)), sprite);
        // A child of the icon, so it follows the icon's place. It is 10 narrower than the column,
        // which keeps neighbouring names apart.
        Label(icon, At({0, -94}, {kCell.x - 10, 30}), sprite.Text(), 24);
        index++;
    }
}

// Unlike the other builders this one fills a floor in the world, so its signs are seen through the
// camera and not on a screen canvas.
void BuildSigns(Object& floor) {
    // Gives a sign an object of its own at floor height, for those that take no position
    // themselves.
    const auto at = [&floor](float x, float z) -> Object& { return floor.AddChild("Spot", {x, 0, z}); };
    WaitingIndicatorBehaviour& bar = AddFillBar(floor, {-9, 0, 14});
    bar.SetActive(true);
    bar.Initialise(1, {}, 0);
    AddWaitingIcon(at(-2, 12), 0).OpenIcon(5, false);
    AddWaitingIcon(at(4, 12), 0).OpenIcon(0, true);
    AddRequestBubble(floor, {10, 0, 12}, "icon/gown");
    // The floating texts come from templates: a copy is made on its spot, and shows the given text
    // once it is activated.
    MoneyFloatingTextTemplate().Instantiate(&at(-6, -4)).Get<FloatingTextBaseBehaviour>().Activate("+110");
    MaxFloatingTextTemplate().Instantiate(&at(6, 0)).Get<FloatingTextBaseBehaviour>().Activate("MAX");

    Canvas& pad = FloorCanvas(at(0, -10), {115, 90}, 0.06f);
    Sprite(pad, Fill(), "pad/back");
    // Goes between the back and the border. Filled by 0.4 from one end, it shows a pad that is
    // partly paid.
    Image& paid = Sprite(pad, Fill(), "pad/fill", "green");
    paid.fillMethod = Image::Fill::Vertical;
    paid.fillAmount = 0.4f;
    Sprite(pad, Fill(), "pad/border").pixelsPerUnitMultiplier = 4.5f;
    Title(pad, At({0, 17}, {96, 40}), "1.2K", 38);
    Icon(pad, At({0, -20}, Vec2(38)), "icon/money");
    Sprite(FloorCanvas(at(9, -10), Vec2(90), 0.06f), Fill(), "shape/dashedRing", "blue");
}

}  // namespace

// Each picture gets a new subject, so that nothing of one is left in the next. The name serves
// both as the filter and as the file's name.
void DrawInterface(Studio& studio, const Order& order) {
    const auto drawScreen = [&](const std::string& name, glm::ivec2 size, void (*build)(Object&)) {
        if (!order.wants(name)) return;
        Object& screen = studio.NewSubject();
        ScreenCanvas(screen);
        build(screen);
        // Gives the screen a second to run, so that the picture does not show its very first
        // moment.
        studio.Run(1);
        studio.ShootScreen(size).WritePng(order.folder + "/" + name + ".png");
    };
    drawScreen("interface-kit", kPhone, BuildKit);
    drawScreen("interface-icons", {1400, 1400}, BuildIcons);

    drawScreen("interface-title", kPhone, AddTitleCard);

    // Leaves the function, so a picture added below this line would be skipped whenever the signs
    // are not wanted.
    if (!order.wants("interface-signs")) return;
    BuildSigns(studio.NewSubject());
    studio.Run(0.6f);
    // The framing is fixed rather than taken from the subject's bounds, so signs placed outside it
    // are not in the picture.
    studio.Shoot({kUp * 2.0f, {15, 2, 16}}, 50, 0, {720, 720}).WritePng(order.folder + "/interface-signs.png");
}

}  // namespace wardsim
