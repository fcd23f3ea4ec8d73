/*
 * Tests how pages are shown and hidden, how the canvas scales on a tablet, and how world points
 * and safe areas are placed on the screen. BuildPages sets up a camera, a canvas and two pages by
 * hand and initialises the controller; the static calls for pages work after that.
 */
#include "core/UIController.h"

#include "core/SafeArea.h"
#include "core/UIGameOver.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "scenes/kit/Kit.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

// Its hiding takes a second and reports the closing itself at the end. Until that report the
// controller counts the page as displayed.
struct SlowPage : UIPage {
    void Initialise() override {}
    void PlayShowAnimation() override { shows++; }
    void PlayHideAnimation() override {
        After(1, [this] { UIController::OnPageClosed(*this); });
    }
    int shows = 0;
};

class UIControllerTest : public AppTest {
protected:
    static UIController& BuildPages() {
        Object::Create("Camera").Add<Camera>();
        Object& canvas = Object::Create("Canvas");
        Kit::ScreenCanvas(canvas);
        auto& controller = canvas.Add<UIController>();
        controller.pages = {Kit::Page(canvas.AddChild("Slow")).GetObject().Add<SlowPage>(),
                            Kit::Page(canvas.AddChild("Game over")).GetObject().Add<UIGameOver>()};
        // The pages must be in the list before this call, which makes them known to the static
        // functions.
        controller.Initialise();
        return controller;
    }
};

TEST_F(UIControllerTest, APageIsDisplayedUntilItsHideEnds) {
    std::string happened;
    UIController::OnPageClosedEvent().Add(BuildPages(), [&](UIPage&, std::type_index) { happened += "closed "; });
    auto& page = UIController::GetPage<SlowPage>();

    // The page is not displayed yet, so the callback runs at once and no closed event is raised.
    UIController::HidePage<SlowPage>([&] { happened += "already "; });
    UIController::ShowPage<SlowPage>();
    UIController::ShowPage<SlowPage>();
    // The second ShowPage finds the page displayed and must not start the animation again.
    EXPECT_EQ(page.shows, 1);

    UIController::HidePage<SlowPage>([&] { happened += "callback "; });
    EXPECT_TRUE(page.IsPageDisplayed());
    RunFor(1.1f);
    EXPECT_FALSE(page.GetCanvas().IsEnabled());

    UIController::ShowPage<UIGameOver>();
    UIController::GetPage<UIGameOver>().HidePage();
    // The closed event comes before the callback of the same hiding. The last "closed " is the
    // game over page, which was hidden without a callback.
    EXPECT_EQ(happened, "already closed callback closed ");
}

TEST_F(UIControllerTest, ATabletIsLargeAndSquarish) {
    const std::tuple<Vec2, float, bool> screens[] = {
        {{800, 1280}, 7, true}, {{1080, 2400}, 6.7f, false}, {{800, 1280}, 6, false}};
    for (const auto& [size, inches, isTablet] : screens) {
        settings.device->screenSize = size;
        // The density follows from the diagonal: 800 by 1280 is about 1509 pixels, so 7 inches
        // give about 216 dots per inch.
        settings.device->dpi = glm::length(size) / inches;
        Restart();
        BuildPages();
        EXPECT_EQ(UIController::GetCanvasScaler().matchWidthOrHeight, isTablet ? 1 : 0);
    }
}

TEST_F(UIControllerTest, APointBehindTheCameraStaysOnItsSide) {
    BuildPages();
    // The point lies to the right but behind the camera, where a plain projection would mirror it
    // to the left half.
    const Vec3 point = UIController::FixUIElementToWorld(Object::Create("Target"), {1, 0, -5});
    EXPECT_GT(point.x, App::GetDevice().screenSize.x / 2);
    EXPECT_EQ(point.z, 0);
}

TEST_F(UIControllerTest, TheSafeAreaAnchorsOnlyTheChosenAxes) {
    App::GetDevice().safeInsets = {54, 96, 54, 240};
    const Object& panel = Build([](Object& object) {
        auto& area = object.Add<SafeArea>();
        area.panels = {object.Add<RectTransform>()};
        area.conformX = false;
    });
    // On a screen 960 high, 96 / 960 = 0.1 at the bottom and 1 - 240 / 960 = 0.75 at the top. The
    // x anchors keep the full width.
    EXPECT_EQ(panel.Get<RectTransform>().anchorMin, Vec2(0, 0.1f));
    EXPECT_EQ(panel.Get<RectTransform>().anchorMax, Vec2(1, 0.75f));
}

}  // namespace
}  // namespace wardsim
