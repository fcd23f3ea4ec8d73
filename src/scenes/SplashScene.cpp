/*
 * Builds the splash scene and the title card that the loading screen shares. AddTitleCard lays out
 * the finished picture and names the badge and the ring of icons; SplashScene then finds both by
 * those names and makes them pop in one after another.
 */
#include "scenes/SplashScene.h"

#include "core/ChangeScene.h"
#include "platform/time/TweenService.h"
#include "scenes/kit/Kit.h"

namespace wardsim {
namespace {

constexpr float kBadgeHeight = 260;
constexpr float kBadgeOrbit = 365;
const Name kBadge = "Badge";
const Name kOrbit = "Treatments";

void PopIn(Object& object, float delay) {
    // Set at once and not by the tween, so that the object stays unseen during its delay.
    object.SetLocalScale(0);
    TweenService::Scale(object, 1, 0.45f).SetEase(Ease::BackOut).SetDelay(delay);
}

}  // namespace

void AddTitleCard(Object& canvas) {
    Kit::Sprite(canvas, Kit::Fill(), "panel/sky").raycastTarget = true;
    Kit::Sprite(canvas, Kit::At({0, kBadgeHeight}, Vec2(2000)), "shape/rays").color.a = 0.5f;

    RectTransform& orbit = Kit::Box(canvas, Kit::At({0, kBadgeHeight}, {0, 0}), kOrbit);
    // Angles run clockwise from straight up. Six icons 44 degrees apart stand at -110, -66, -22,
    // 22, 66 and 110, even on both sides, with a gap of 140 degrees below for the title.
    float angle = -110;
    for (const Name icon : {"icon/Dental", "icon/Shock", "icon/Vacc", "icon/MRI", "icon/EyeHealing", "icon/Xray"}) {
        const Vec2 position = kBadgeOrbit * Vec2(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
        Kit::Icon(Kit::Sprite(orbit, Kit::At(position, {170, 170}), "shape/knob"), Kit::At({0, 6}, {112, 112}), icon);
        angle += 44;
    }

    Image& badge = Kit::Sprite(canvas, Kit::At({0, kBadgeHeight}, {500, 500}), "shape/knob");
    badge.GetObject().name = kBadge;
    Kit::Icon(badge, Kit::At({0, 24}, {310, 310}), "icon/hospital");

    Kit::Title(canvas, Kit::At({0, -140}, {960, 260}), "Wardsim", 200);
}

Template SplashScene() {
    return {"Splash", [](Object& scene) {
                scene.Add<ChangeScene>();
                Kit::ScreenCanvas(scene);
                AddTitleCard(scene);

                PopIn(*scene.FindDescendant(kBadge), 0);
                float delay = 0.3f;
                // The delay grows before it is used, so the icons start at 0.4 to 0.9 seconds, the
                // first just before the badge has finished at 0.45.
                for (Object* treatment : scene.FindDescendant(kOrbit)->Children()) PopIn(*treatment, delay += 0.1f);
            }};
}

}  // namespace wardsim
