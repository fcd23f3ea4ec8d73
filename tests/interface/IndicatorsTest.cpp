/*
 * Tests the small signs over the world and on the screen: fill bars, waiting icons, the info
 * popup, the tap follower, signs that turn with the camera, and the check for what is in view. The
 * widgets are built by the scene templates or by hand, driven with frames and sent touches, and
 * read back through their public fields. The screen is 540 by 960 pixels, so a tap at 270, 480
 * hits its middle.
 */
#include "scenes/templates/Indicators.h"

#include "core/WaitingIndicatorBehaviour.h"
#include "interface/indicators/DetectionArea.h"
#include "interface/indicators/InfoPopup.h"
#include "interface/indicators/MoveUIObjectToTapPosition.h"
#include "interface/indicators/UIFaceCamera.h"
#include "interface/indicators/VipIdentity.h"
#include "interface/indicators/WaitingIcon.h"
#include "interface/indicators/WorldSpaceToOverlay.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "scenes/kit/Kit.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

class FillBarTest : public AppTest {
protected:
    void Start(float duration, float fill) {
        // A bar that has ended or been disabled is switched off, so it is switched on again before
        // each start.
        bar.SetActive(true);
        bar.Initialise(duration, [this] { calls++; }, fill);
    }

    WaitingIndicatorBehaviour& bar = AddFillBar(Object::Create("Station"), {});
    int calls = 0;
};

TEST_F(FillBarTest, DrainsCallsBackOnceAndFadesAway) {
    Start(2, 1);
    RunFor(0.5f);
    // A bar of 2 seconds that starts full has lost 0.5 / 2 = 0.25 by now.
    EXPECT_NEAR(bar.fillbarImage->fillAmount, 0.75f, 0.02f);
    RunFor(1.6f);
    EXPECT_EQ(calls, 1);
    // After 2.1 seconds the callback has run, but the bar stays alive while it fades. Half a
    // second later it is gone, with no second call.
    EXPECT_TRUE(bar.IsLive());
    RunFor(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bar.IsLive());
}

TEST_F(FillBarTest, DisablingDropsTheCallbackAndRestartingCancelsTheFade) {
    Start(0.1f, 0);
    // Disabled before its 0.1 seconds are over, the bar must forget its callback for good.
    bar.Disable();
    RunFor(0.2f);
    EXPECT_EQ(calls, 0);

    Start(10, 0);
    // The speed-up makes ten seconds pass in about one: 0.9 of the bar is filled after 0.9
    // seconds, and the callback comes before 1.05.
    bar.speedUp = true;
    RunFor(0.9f);
    EXPECT_NEAR(bar.fillbarImage->fillAmount, 0.9f, 0.03f);
    RunFor(0.15f);
    EXPECT_EQ(calls, 1);
}

using IndicatorsTest = AppTest;

TEST_F(IndicatorsTest, AWaitingIconOpensWhenAskedEveryFrameAndLeavesWithItsPatient) {
    Object& patient = Object::Create("Patient");
    WaitingIcon& icon = AddWaitingIcon(patient);
    icon.OpenIcon(5, false);
    EXPECT_EQ(icon.order->GetText(), "DENTAL");

    icon.CloseIcon(false);  // must not hide the request that follows it
    // The request is repeated on every frame. If a repeated call began the opening afresh, the
    // icon would never grow to its full 1.3.
    for (int frame = 0; frame < 25; frame++, Step()) icon.OpenIcon();
    EXPECT_TRUE(icon.iconImg->IsActive());
    EXPECT_EQ(icon.iconImg->LocalScale(), Vec3(1.3f));

    icon.OpenIcon(0, true);
    icon.CloseIcon(false);
    RunFor(0.4f);
    EXPECT_FALSE(icon.iconImg->IsActive());
    // Closing hides the icon itself and leaves the sign for the missing seat in place.
    EXPECT_TRUE(icon.noSeatIcon->IsActive());

    // Switching the patient off and on must clear the sign, or it would come back with the
    // patient.
    patient.SetActive(false);
    patient.SetActive(true);
    EXPECT_FALSE(icon.noSeatIcon->IsActive());
}

TEST_F(IndicatorsTest, OnlyATapOnAnInfoObjectOpensThePopupForFiveSeconds) {
    Object::Create("Camera").Add<Camera>();
    Build([](Object& sign) {
        sign.tag = "Info";
        // Straight ahead of the camera, which looks along the forward axis from the origin, so a
        // tap in the middle hits the sign's box.
        sign.SetPosition(kForward * 50.0f);
        Collider::AddBox(sign, Vec3(4));
    });
    Object& popup = Object::Create("Popup");
    popup.SetActive(false);
    Object::Create("Info").Add<InfoPopup>().infoPopup = popup;

    // A tap near the corner misses the box and must open nothing.
    Input::Send({PointerEvent::Phase::Down, {20, 20}});
    RunFor(0.2f);
    EXPECT_FALSE(popup.IsActive());
    Input::Send({PointerEvent::Phase::Down, {270, 480}});
    // The popup is still open after 5.1 seconds and closed after 5.5.
    RunFor(5.1f);
    EXPECT_TRUE(popup.IsActive());
    RunFor(0.4f);
    EXPECT_FALSE(popup.IsActive());
}

TEST_F(IndicatorsTest, TheTapFollowerAnswersOnlyTheLowerHalf) {
    Object& screen = Kit::ScreenCanvas(Object::Create("Screen")).GetObject();
    auto& follower = Kit::Box(screen, Kit::Fill()).GetObject().Add<MoveUIObjectToTapPosition>();
    follower.canvasRectTransform = screen.Get<RectTransform>();
    follower.rectTransform = Kit::Box(screen, Kit::At({5, 5}, Vec2(100)));
    Step();

    // The tap at 700 is in the upper half and moves nothing. The one at 380 is 100 pixels below
    // the middle, which makes -200 on a canvas with two units to the pixel.
    for (const auto& [y, expected] : {std::pair(700.0f, Vec2(5, 5)), std::pair(380.0f, Vec2(0, -200))}) {
        Input::Send({PointerEvent::Phase::Down, {270, y}});
        Step();
        EXPECT_EQ(follower.rectTransform->AnchoredPosition(), expected);
        // Letting go puts the follower back, wherever the finger was lifted.
        Input::Send({PointerEvent::Phase::Up, {0, 0}});
        Step();
        EXPECT_EQ(follower.rectTransform->AnchoredPosition(), Vec2(5, 5));
    }
}

TEST_F(IndicatorsTest, WidgetsAndSignsFollowAMovingCamera) {
    Object& camera = Object::Create("Camera").Add<Camera>().GetObject();
    Object& parallel = Object::Create("Parallel").Add<UIFaceCamera>().GetObject();
    Object& facing = Object::Create("Facing").Add<VipIdentity>().GetObject();
    Object& screen = Kit::ScreenCanvas(Object::Create("Screen")).GetObject();
    const Vec3 point{3, 0, 5};
    RectTransform& marker = Kit::Box(screen, Kit::Centred(Vec2(10)));
    auto& overlay = screen.Add<WorldSpaceToOverlay>();
    overlay.canvasRect = Kit::Box(screen, Kit::Fill());
    // The first entry has no element. It has to be passed over without keeping the second from
    // being placed.
    overlay.uiElem = {{point, nullptr}, {point, marker}};

    for (const Vec3& place : {Vec3(0, 40, -40), Vec3(-50, 30, 10)}) {
        camera.SetPosition(place);
        // The camera looks at a point above the origin, so its direction is not simply the
        // opposite of its place. That keeps the two kinds of turning below apart.
        camera.LookAt(kUp * 2.0f);
        Step(2);
        // This one copies the camera's direction, while the other, standing at the origin, turns
        // towards the camera's place.
        EXPECT_LT(glm::distance(parallel.Forward(), camera.Forward()), 1e-4f);
        EXPECT_LT(glm::distance(facing.Forward(), Normalised(place)), 1e-4f);
        EXPECT_LT(glm::distance(marker.ScreenPosition(), Vec2(Camera::Main()->WorldToScreen(point))), 0.1f);
    }
}

TEST_F(IndicatorsTest, OnlyWhatIsInFrontAndOnTheScreenIsInView) {
    Object& object = Object::Create("Object");
    EXPECT_FALSE(DetectionArea::IsObjectInCameraView(object));  // with no camera
    Object::Create("Camera").Add<Camera>();
    // One place is in view and the others each fail for one reason: behind, too far right, too
    // low. The one behind lies on the camera's axis, so its depth alone rules it out.
    for (const auto& [place, isInView] : {std::pair(Vec3(1, 1, 50), true),
                                          {Vec3(0, 0, -50), false},
                                          {Vec3(90, 0, 50), false},
                                          {Vec3(0, -90, 50), false}}) {
        object.SetPosition(place);
        EXPECT_EQ(DetectionArea::IsObjectInCameraView(object), isInView);
    }
}

}  // namespace
}  // namespace wardsim
