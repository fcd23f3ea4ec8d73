// Whatever the shape of the screen, the widgets make room for each other and for the prices, and stay whole inside
// the safe area, from the first frame of a new game to the finished hospital.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/UIController.h"
#include "interface/LevelBar.h"
#include "interface/UIGame.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/PlayTest.h"
#include "world/PurchaseAreaBehaviour.h"

namespace wardsim::autoplay {
namespace {

// A check that cannot fail proves nothing, so the watch is shown each fault made on purpose, in every frame.
struct Misplacement {
    const char* name;
    const char* fault;
    void (*commit)();
};

// The widget is switched on first, since one that is hidden at this point of the game could not be
// caught out of place.
void MoveTo(const Ref<Object>& widget, Vec2 pixels) {
    widget->SetActive(true);
    widget->Get<RectTransform>().SetScreenPosition(pixels);
}

const Ref<Object>& Drop() { return UIController::GamePage<UIGame>().DropButtonObject(); }

// Each fault is the part of the report that names the widget and what is wrong with it, so a
// different fault of the same widget does not pass for it.
constexpr Misplacement kMisplacements[]{
    {"OneOverAnother", "Drop overlaps Settings",
     [] { MoveTo(Drop(), UIController::GamePage<UIGame>().SettingsBtn()->Get<RectTransform>().ScreenPosition()); }},
    {"HalfOffTheScreen", "Drop is cut by the edge of the screen", [] { MoveTo(Drop(), {0, 400}); }},
    {"IntoTheNotch", "Drop is cut by the safe area",
     [] { MoveTo(Drop(), {300, App::GetDevice().SafeArea().max.y - 20}); }},
    {"OverAPrice", "Drop covers the price of the pad",
     [] {
         // The pad is looked up and projected anew in every frame, so the widget stays on the
         // price while the camera moves. The first payable pad is enough, and in a frame without
         // one nothing is moved.
         for (const PurchaseAreaBehaviour* pad : PurchaseAreaBehaviour::AllLive()) {
             if (!pad->IsPayable()) continue;
             MoveTo(Drop(), Camera::Main()->WorldToScreen(pad->amountText->GetObject().Position()));
             return;
         }
     }},
    {"ATinyText", "the text \"tiny\" of",
     [] {
         // The background is switched on as well, and the text is set in every frame, so that
         // whatever the tutorial writes there meanwhile is replaced.
         const Ref<Text>& text = UIController::GamePage<UIGame>().TutorialText();
         UIController::GamePage<UIGame>().TutorialTextBackground()->SetActive(true);
         text->SetText("tiny");
         // Well under the 32 that the test sets as minimumText.
         text->fontSize = 20;
     }},
};

class WidgetWatchTest : public PlayTest, public testing::WithParamInterface<Misplacement> {};

// Shows that the watch reports each misplacement, using the same options as the whole play-through
// below, so that an empty list of faults there means something.
TEST_P(WidgetWatchTest, Notices) {
    options.screenSize = {1080, 2340};
    options.watchesWidgets = true;
    options.minimumText = 32;
    Playthrough play(options);
    // Waits for a live pad, as the misplacement over a price has nothing to cover before that.
    ASSERT_TRUE(StepUntil(play, [] { return !PurchaseAreaBehaviour::AllLive().empty(); }, 2));
    const auto isNoticed = testing::Matches(testing::Contains(testing::HasSubstr(GetParam().fault)));
    // The fault is made again before each step, so a widget that the game puts back is moved once
    // more, for up to one game minute.
    EXPECT_TRUE(StepUntil(
        play,
        [&] {
            GetParam().commit();
            return isNoticed(play.GetReport().widgetFaults);
        },
        1))
        << play.GetReport().ToJson();
}

INSTANTIATE_TEST_SUITE_P(, WidgetWatchTest, testing::ValuesIn(kMisplacements),
                         [](const auto& info) { return info.param.name; });

class ScreenWidgetsTest : public PlayTest, public testing::WithParamInterface<Vec2> {};

// Plays the whole game with the watch on, and one fault at any moment fails the test, even if the
// widgets are in order at the end.
TEST_P(ScreenWidgetsTest, NoneOverlapsIsCutOrCoversAPriceInAWholePlayThrough) {
    options.screenSize = GetParam();
    options.watchesWidgets = true;
    options.minimumText = 32;
    const Report report = Play("complete", 180);
    EXPECT_THAT(report.widgetFaults, testing::IsEmpty());
}

// The sizes are floats, printed without decimals because a test's name may not contain a dot: the
// first is 540x960. The last shape is wider than it is high.
INSTANTIATE_TEST_SUITE_P(, ScreenWidgetsTest, testing::Values(Vec2(540, 960), Vec2(1080, 2340), Vec2(1024, 768)),
                         [](const auto& info) { return fmt::format("{:.0f}x{:.0f}", info.param.x, info.param.y); });

}  // namespace
}  // namespace wardsim::autoplay
