/*
 * Puts together the lobby's reception: the desk, its work place, bars, money pile, info box and
 * the pad that speeds up the receptionist. The parts of the desk hang under one object that starts
 * hidden, and their places from the plan, which count from the lobby, are made relative to it. The
 * speed-up pad hangs on the lobby instead. The lobby's counter link is set at the end, when the
 * desk has all its parts.
 */
#include "core/PhysicsHelper.h"
#include "core/WaitingIndicatorBehaviour.h"
#include "interface/indicators/InfoPopup.h"
#include "operations/stations/ReceptionistSpeedUp.h"
#include "operations/stations/RegistrationCounterBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "scenes/level/Props.h"
#include "scenes/level/Stations.h"
#include "scenes/templates/Indicators.h"
#include "scenes/templates/MoneyPile.h"
#include "scenes/templates/Pads.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/MoneyStackBehaviour.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr Vec3 kDeskAt{0, 0, 1};
constexpr Vec2 kDeskFootprint{10.4f, 3.2f};
// The desk's footprint runs from -0.6 to 2.6 in z, which leaves 2.6 free between its back edge and
// this place.
constexpr Vec3 kWorkPlace{0, 0, 5.2f};  // under the tutorial's marker
constexpr Vec3 kBarAt = kWorkPlace + kUp * 8.5f;
// So small that a patient touches it only in the last steps to the front slot.
constexpr Vec2 kFrontSlotTrigger{1, 1};
constexpr float kInfoBoxScale = 0.68f;  // that the desk opens it to

// The box starts hidden and flat, with no height. The bubble is scaled by 1 / 0.68, about 1.47, to
// cancel the scale of the opened box, so it shows at its own size once the box is open. Change the
// constant and both follow.
Object& AddInfoBox(Object& desk) {
    Object& box = desk.AddChild("Info box", {5.5f, 4, 1});
    box.SetLocalScale({kInfoBoxScale, 0, kInfoBoxScale});
    box.SetActive(false);
    box.tag = PhysicsHelper::kTagInfo;
    Collider::AddSphere(box, 4, {0, 3, 1.5f}).isTrigger = false;
    AddRequestBubble(box, {}, "icon/info").SetLocalScale(1 / kInfoBoxScale);
    return box;
}

// The behaviour sits on the outer object, which stays active, and only the pad is hidden. On the
// pad itself it would be switched off together with what it has to show.
ReceptionistSpeedUp& AddSpeedUpPad(Object& lobby, Vec3 at) {
    Object& object = lobby.AddChild("Receptionist speed-up", at);
    const VideoPad pad = AddVideoPad(object, {}, {"icon/fastForward", "Faster"});
    pad.object.SetActive(false);
    auto& speedUp = object.Add<ReceptionistSpeedUp>();
    speedUp.targetObject = pad.object;
    speedUp.fillImage = pad.fill;
    speedUp.interactableZoneBehaviour = pad.standPad;
    return speedUp;
}

}  // namespace

void BuildReceptionDesk(const LevelSite& site, Zone& lobby) {
    const FloorPlan::Lobby& plan = site.plan.lobby;
    Object& object = lobby.GetObject().AddChild("Reception", plan.reception);
    object.SetActive(false);
    auto& desk = object.Add<RegistrationCounterBehaviour>();
    desk.zone = lobby;
    desk.SetPrice(site.economy.reception);
    desk.registrationFees = site.economy.registrationFee;
    desk.SetCaption({"icon/Registration", "Reception"});

    // The guide arrow aims at the first child.
    desk.interactableZoneBehaviour = AddStandPad(object, kWorkPlace);
    // Added after the stand pad on purpose: a child put in before the pad would become the first
    // one and draw the guide arrow to itself.
    desk.staffPosition = AddPoint(object, "Staff position", kWorkPlace, kFacingCamera);
    desk.graphicsObject = AddProp(object, "receptionDesk", kDeskAt).GetObject();
    Block(object, kDeskFootprint, kDeskAt);
    // The queue's head is known from the lobby, the trigger from the desk. With the head at (10,
    // 0, -4) and the desk at (10, 0, 2), it goes to (0, 0, -6).
    AddTrigger(object, kFrontSlotTrigger, plan.registrationQueue.head - plan.reception);

    // The two bars share one place, so they would cover each other if both were shown at once.
    desk.waitingIndicatorBehaviour = AddFillBar(object, kBarAt);
    desk.waitingIndicatorStaff = AddFillBar(object, kBarAt);
    desk.moneyStackBehaviour = AddMoneyPile(object, plan.receptionPile - plan.reception);
    desk.infoBox = AddInfoBox(object);
    object.Add<InfoPopup>();
    desk.receptionistSpeedUp = AddSpeedUpPad(lobby.GetObject(), plan.speedUpPad);
    lobby.Build().counter = desk;
}

}  // namespace wardsim
