/*
 * Builds the cash and magnet pickups that lie hidden until something activates them, and the
 * object that carries their spawners. AddPickup makes what the two share: trigger, hovering model,
 * floor disc, sign and RewardData. AddCashPickup returns that as it is, while AddMagnetPickup adds
 * a fill ring and a GetMagnetMoney that takes over the sign's text.
 */
#include "scenes/templates/Pickups.h"

#include "platform/physics/Collider.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "player/BoosterPadFiller.h"
#include "player/GetMagnetMoney.h"
#include "player/PickupSpawners.h"
#include "player/RewardData.h"
#include "scenes/kit/Kit.h"
#include "scenes/templates/Motion.h"

namespace wardsim {
namespace {

constexpr float kRadius = 2.4f;
constexpr float kCanvasScale = 0.06f;
constexpr float kHoverHeight = 1.4f;

// It pops up, then bobs and sways.
void AddHoveringModel(Object& pickup, Name model) {
    using enum PlayTransformTween::TweenType;
    // Scale, height and turn each have an object of their own, nested in that order, so the three
    // tweens never write to the same transform. The model hangs from the innermost and gets all
    // three motions.
    Object& popping = pickup.AddChild("Pop");
    PlayWhenShown(popping, ScaleFrom, Vec3(0), 0.4f, Ease::BackOut);
    Object& bobbing = popping.AddChild("Bob", kUp * kHoverHeight);
    // Goes back and forth between heights 1.4 and 2.
    PlayWhenShown(bobbing, MoveTo, kUp * (kHoverHeight + 0.6f), 0.8f, Ease::SineInOut).loopType = Tween::Loop::PingPong;
    Object& swaying = bobbing.AddChild("Sway");
    // The turn starts at -25 degrees and adds 50, so the sway is even about the front, from -25 to
    // 25.
    swaying.SetLocalEuler({0, -25, 0});
    PlayWhenShown(swaying, RotateAdd, {0, 50, 0}, 1.3f, Ease::SineInOut).loopType = Tween::Loop::PingPong;
    Model::Attach(swaying, model);
}

struct Pickup {
    RewardData& reward;
    Canvas& floor;
    Text& label;
};

Pickup AddPickup(Object& parent, Vec3 localPosition, RewardData::SpawnType type, Name model, Name color) {
    Object& object = parent.AddChild(model, localPosition);
    object.SetActive(false);
    // Half a unit smaller than the drawn disc, so the player has to step onto the disc rather than
    // touch its rim.
    Collider::AddSphere(object, kRadius - 0.5f, kUp);
    AddHoveringModel(object, model);
    object.Add<ParticleSystem>("Pickup Twinkle", /*playOnEnable=*/true);

    // The canvas is 2 * 2.4 / 0.06 = 80 units wide, which its scale brings back to 4.8 in the
    // world.
    Canvas& floor = Kit::FloorCanvas(object, Vec2(2 * kRadius / kCanvasScale), kCanvasScale);
    Kit::Sprite(floor, Kit::Fill(2), "shape/circle", color).color.a = 0.4f;
    Kit::Spin(Kit::Sprite(floor, Kit::Fill(), "shape/dashedRing"), 30);

    const Canvas& sign = Kit::Billboard(object, {0, 6.2f, 0.4f}, {184, 56});
    Text& label = Kit::Title(Kit::Pill(sign, Kit::Fill()), Kit::Fill(14, 0, 14, 0), "FREE", 36);
    label.icon = "icon/video";

    auto& reward = object.Add<RewardData>();
    reward.spawnType = type;
    return {reward, floor, label};
}

}  // namespace

Object& AddCashPickup(Object& parent, Vec3 localPosition) {
    return AddPickup(parent, localPosition, RewardData::SpawnType::Cash, "cashBundle", "yellow").reward.GetObject();
}

Object& AddMagnetPickup(Object& parent, Vec3 localPosition) {
    const Pickup pickup = AddPickup(parent, localPosition, RewardData::SpawnType::Magnet, "magnet", "blue");
    Object& object = pickup.reward.GetObject();

    // Lies outside the disc, by 12 units or 0.72 in the world, and starts both empty and hidden.
    Image& fill = Kit::Sprite(pickup.floor, Kit::Fill(-12), "shape/ring", "green");
    fill.fillMethod = Image::Fill::Radial;
    fill.fillAmount = 0;
    fill.SetActive(false);
    pickup.reward.fillObject = fill.GetObject().Add<BoosterPadFiller>();
    // The reward and its filler refer to each other, so both links have to be set.
    pickup.reward.fillObject->rewardData = pickup.reward;

    pickup.reward.magnetMoney = object.Add<GetMagnetMoney>();
    pickup.reward.magnetMoney->amount = pickup.label;
    // Comes after the label is assigned, so that the update has a text to work on.
    pickup.reward.magnetMoney->UpdateText(0);
    return object;
}

void AddPickupSpawners(Object& parent) {
    Object& spawners = parent.AddChild("Pickup Spawners");
    spawners.Add<CashSpawning>();
    spawners.Add<MagnetSpawning>();
    spawners.Add<SpeedBikeSpawner>();
}

}  // namespace wardsim
