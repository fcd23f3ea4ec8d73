/*
 * Serves as both the clothes machine and the hanger, told apart by IsMachine. Produce stacks gowns
 * on the machine, the player and the staff take them one at a time, and DropClothes hangs what
 * they carry. In both roles itemsAvailable holds the stock, with the newest at the back. Picking
 * and hanging run as chains of timers and sequences, which test stock, space or state again at
 * each step because others can change them in between. OnItemDropped is shared by all the
 * buildings and keeps the hint on an empty hanger up to date.
 */
#include "operations/stations/DispenserBuilding.h"

#include "core/GameEvents.h"
#include "core/ItemController.h"
#include "core/Sounds.h"
#include "core/TutorialProgress.h"
#include "core/WaitingIndicatorBehaviour.h"
#include "operations/FirstTime.h"
#include "operations/patients/QueueManager.h"
#include "operations/patients/VisitorBehaviour.h"
#include "operations/staff/NurseBehaviour.h"
#include "operations/stations/DispenserBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/PerRun.h"
#include "platform/time/TweenService.h"
#include "player/PlayerBehavior.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/LevelController.h"
#include "world/Zone.h"

namespace wardsim {
namespace {

constexpr int kHangerCapacity = 6;
constexpr int kImpatientQueueLength = 4;
constexpr float kFlightHeight = 8;
constexpr float kStackedGownScale = 0.25f;
constexpr float kHungRobeScale = 1.5f;
constexpr float kHiddenHintScale = 0.033f;

const Name kStop = "Stop";

// One flag for all the buildings: the first call to StartProduction sets it, and later calls start
// no second loop.
PerRun<bool> clothSpawnCalled;

}  // namespace

Event<>& DispenserBuilding::OnItemDropped() {
    static PerRun<Event<>> onItemDropped;
    return *onItemDropped;
}

void DispenserBuilding::OnEnable() { OnItemDropped().Add(*this, &DispenserBuilding::CheckItemCount); }
void DispenserBuilding::OnDisable() { OnItemDropped().Remove(*this); }

Object& DispenserBuilding::GetAreaPosition() { return interactableZoneBehaviour->GetObject(); }

void DispenserBuilding::Initialise() {
    interactableZoneBehaviour->Initialise(this);
    if (waitingIndicatorBehaviour) waitingIndicatorBehaviour->SetActive(false);
    if (waitingIndicatorBehaviourStaff) waitingIndicatorBehaviourStaff->SetActive(false);
    ShowLock();
    if (!IsMachine()) {
        maxItems = kHangerCapacity;
        OnItemDropped()();
    } else if (isUnlocked && !*clothSpawnCalled) {
        // The upgrades set maxItems and itemSpawnDelay, and StartProduction uses the delay
        // straight away, so they come first.
        InitUpgrades();
        StartProduction();
    }
}

void DispenserBuilding::SetUnlockState(bool state) {
    isUnlocked = state;
    ShowLock();
    if (isUnlocked && IsMachine()) StartProduction();
}

void DispenserBuilding::ShowLock() const {
    SetActiveIfPresent(graphicsObject, true);
    SetActiveIfPresent(lockSign, !isUnlocked);
}

void DispenserBuilding::InitUpgrades() {
    if (auto* upgrades = GetObject().Find<DispenserBehaviour>()) upgrades->Initialise(*this);
}

// Gives the item that has been here longest, or null when there is none. It stays in the list
// until RemoveItem is called.
Object* DispenserBuilding::GetRandomItem() const { return ItemExists() ? itemsAvailable.front().Get() : nullptr; }

void DispenserBuilding::RemoveItem(const Object& item) {
    // The others keep their places for now; a gap on the hanger closes when the next robe lands
    // and RegroupClothes runs.
    std::erase(itemsAvailable, &item);
    OnItemDropped()();
}

void DispenserBuilding::OnZoneEnter(PlayerBehavior& player) {
    if (!isUnlocked) return;
    playerOnPad = player;
    if (IsMachine()) return ItemExists() ? EnableDispenser() : PlayerBehavior::SpawnNoneText();

    OnItemDropped()();
    // Leaving the pad does not stop a drop under way, so a player who steps off and on again must
    // not start a second one beside it.
    if (!player.HasItem(Item::Type::PickClothes) || playerDrop.IsRunning()) return;
    ReportFirstTime("Cloth_hangered");
    Happened().clothesHung(*this);
    playerDrop = Start(DropClothes(playerOnPad));
}

void DispenserBuilding::OnZoneExit(PlayerBehavior& /*player*/) {
    if (!std::exchange(playerOnPad, nullptr)) return;
    // EnableDispenser uses playerOnPad, which is now null, so the pending pick must not fire.
    nextPick.Kill();
    OnItemDropped()();
    if (waitingIndicatorBehaviour) waitingIndicatorBehaviour->Disable();
}

// The machine.

void DispenserBuilding::StartProduction() {
    // The first gown takes two delays, one here and one in Produce. With a delay of 1 second it
    // appears after about 2 seconds, and the next ones about a second apart.
    if (!std::exchange(*clothSpawnCalled, true)) After(itemSpawnDelay, [this] { Start(Produce()); });
}

Sequence DispenserBuilding::Produce() {
    // The loop keeps turning while the machine is full, so production resumes by itself once a
    // gown is taken. The delay is read anew in each round, which lets an upgrade take effect
    // without a restart.
    while (true) {
        if (IsFull()) {
            SetRunning(false);
        } else {
            After(itemSpawnDelay, [this] { SpawnCloth(); });
        }
        co_await Seconds(itemSpawnDelay);
    }
}

void DispenserBuilding::SpawnCloth() {
    // Space is tested again because this call was scheduled one delay ago, perhaps while an
    // earlier gown was still due.
    Item* item = IsFull() ? nullptr : ItemController::GetItem(itemType);
    if (!item) return;
    SetRunning(true);

    Object& gown = item->pool.TakeInactive();
    gown.SetParentKeepingLocal(itemSpawnPosition);
    gown.ResetLocal();
    // The count does not include this gown yet: with three on the stack it goes to three times
    // itemHeight, on top of them.
    gown.SetLocalPosition({0, itemHeight * static_cast<float>(ItemCount()), 0});
    gown.SetLocalScale(0);
    gown.Child(0).SetLocalPosition({});
    gown.Child(0).SetLocalEuler({0, 180, 0});
    gown.Child(0).SetLocalScale(kStackedGownScale);
    gown.SetActive(true);
    TweenService::Scale(gown, 1, 0.1f).SetEase(Ease::BackOut);
    itemsAvailable.emplace_back(gown);
}

void DispenserBuilding::SetRunning(bool running) const {
    if (!machine) return;
    machine->SetBool(kStop, !running);
    if (auto* hum = machine->GetObject().Find<AudioSource>()) hum->mute = !running;
}

Object& DispenserBuilding::TakeTopItem() {
    // The stack must not be empty, so callers check ItemExists first.
    Object& top = *itemsAvailable.back();
    itemsAvailable.pop_back();
    return top;
}

void DispenserBuilding::EnableDispenser() {
    if (!playerOnPad->HasFreeSpace() || !ItemExists()) return PlayerBehavior::SpawnMaxText();
    waitingIndicatorBehaviour->SetActive(true);
    waitingIndicatorBehaviour->Initialise(0.01f, [this] { HandToPlayer(); }, /*startFill=*/1);
}

// The gown that flies is only for show: the player gets one of its own when it lands.
void DispenserBuilding::HandToPlayer() {
    if (ItemExists()) {
        ReportFirstTime("Cloth_Picked");
        SoundPlayer::PlaySound(Sounds::kItemPickUp);
        // It leaves the list before it flies, so nobody else can take it on the way.
        Object& gown = TakeTopItem();
        TweenService::BezierFollow(gown, playerOnPad->StorageTransform(), kFlightHeight, 0, 0.15f)
            .SetEase(Ease::SineIn)
            .OnComplete([this, &gown] {
                PlayerBehavior::Instance().PickItem(itemType, itemSpawnPosition->Position());
                gown.Destroy();
            });
    }
    // The pause is longer than the 0.15-second flight, so the gown has reached the player's load
    // before EnableDispenser asks about free space again. The two methods alternate like this
    // until the hands are full, the stack is empty or the player leaves.
    nextPick = After(0.17f, [this] { EnableDispenser(); });
}

void DispenserBuilding::EnableDispenserForStaff(NurseBehaviour& staff) {
    if (staff.CurrentState() != NurseState::PickingItem) return;  // called away by a full hanger
    // The flag admits one member of staff at a time. Anyone who arrives during another's pick goes
    // on to deliver, as do those with full hands and those who find no gowns.
    if (!staff.HasFreeSpace() || !ItemExists() || isStaffPicking) return staff.SetState(NurseState::DeliveringItem);

    isStaffPicking = true;
    const auto pick = [this, &staff] {
        // Cleared before the state is checked, or a nurse called away during the wait would leave
        // the machine closed to the rest of the staff.
        isStaffPicking = false;
        if (staff.CurrentState() != NurseState::PickingItem) return;
        // The player may have taken the last gown during the wait. The next round then finds no
        // stock and sends her off to deliver.
        if (ItemExists()) {
            SoundPlayer::PlaySoundInView(Sounds::kStaffGownPickUp, staff.Position());
            staff.PickItem(itemType, itemSpawnPosition->Position());
            TakeTopItem().Destroy();
        }
        After(0.1f, [this, &staff] { EnableDispenserForStaff(staff); });
    };
    waitingIndicatorBehaviourStaff->SetActive(true);
    waitingIndicatorBehaviourStaff->Initialise(LevelController::NurseItemPickUpDuration(), pick, /*startFill=*/1);
}

// The hanger.

void DispenserBuilding::EnableDropClothesForStaff(NurseBehaviour& staff) {
    // There is one staffDrop for the whole staff, so someone who arrives while another is hanging
    // clothes is turned away here.
    if (!staff.HasItem(Item::Type::PickClothes) || staffDrop.IsRunning()) return;
    OnItemDropped()();
    staffDrop = Start(DropClothes(Ref<NurseBehaviour>(staff)));
}

template <class Carrier>
Sequence DispenserBuilding::DropClothes(Ref<Carrier> carrier) {
    // The condition does the work: it sends one robe off and turns false when the hands are empty,
    // the hanger is full or there is no item to hang.
    for (bool isFirst = true; SpawnClothOnHanger(carrier->Carried()); isFirst = false) {
        const SoundHandle sound = isFirst ? SoundPlayer::PlaySound(Sounds::kDrop) : SoundHandle();
        // Comes after the robe is sent off, because SpawnClothOnHanger starts the flight at the
        // position of the last item carried.
        carrier->RemoveItem(Item::Type::PickClothes);
        co_await Seconds(0.15f);
        sound.Stop();
    }
    if (std::is_same_v<Carrier, PlayerBehavior> && IsFull()) PlayerBehavior::SpawnMaxText();
}

bool DispenserBuilding::SpawnClothOnHanger(const CarriedStack& carried) {
    Item* item = carried.IsEmpty() || IsFull() ? nullptr : ItemController::GetItem(itemType);
    if (!item) return false;

    Object& robe = item->pool.TakeInactive();
    robe.SetParentKeepingLocal(itemSpawnPosition);
    robe.SetPosition(carried.Items().back().itemObject->Position());
    robe.SetActive(true);
    const Vec3 hook = itemSpawnPosition->ToWorld({0, 0, itemHeight * static_cast<float>(ItemCount())});
    TweenService::Scale(robe, kHungRobeScale, 0.1f).SetEase(Ease::BackOut);
    TweenService::BezierMove(robe, hook, kFlightHeight, 0, 0.2f).OnComplete([this, &robe] {
        robe.SetLocalEuler({0, 160, 0});
        // A robe joins the stock when it lands, so those still in the air are not counted and
        // cannot be taken.
        itemsAvailable.emplace_back(robe);
        RegroupClothes();
        OnItemDropped()();
    });
    return true;
}

// Sets each robe by its index. Robes leave 0.15 seconds apart but fly for 0.2, so the second is
// aimed before the first has been counted, and both head for the same hook until this spreads them
// out.
void DispenserBuilding::RegroupClothes() const {
    for (size_t i = 0; i < itemsAvailable.size(); i++) {
        itemsAvailable[i]->SetLocalPosition({0, 0, itemHeight * static_cast<float>(i)});
    }
}

void DispenserBuilding::CheckItemCount() const {
    using enum TutorialStage;
    const TutorialStage stage = TutorialProgress::Stage();
    // In the other stages of the tutorial the hint is left as it is, neither shown nor hidden.
    if (!IsMachine() && (stage == PickClothes || stage == OpenServiceChair || stage == Done)) ShowHint(!ItemExists());
}

void DispenserBuilding::ShowHint(bool shown) const {
    if (!hangerIndicator) return;
    hangerIndicator->SetActive(shown);
    if (!shown) hangerIndicator->SetLocalScale(kHiddenHintScale);
}

void DispenserBuilding::OnTriggerEnter(Collider& other) {
    if (VisitorBehaviour* patient = VisitorBehaviour::Of(other)) Start(WatchPatience(patient, *patient));
}

// Unlike at the desk, nobody walks out of this queue.
Sequence DispenserBuilding::WatchPatience(Ref<VisitorBehaviour> patient, Lifetime visit) {
    // The queue is looked up once, at the start, so the loop can go on using it after the
    // patient's visit is over.
    QueueManager& queue = *patient->initialZone->HangerQueue();
    co_await Seconds(0.3f);
    while (true) {
        co_await Seconds(0.5f);
        // The visit is tested first, so that a patient who has gone is not looked up in the queue.
        // The watch also ends for good as soon as fewer than four are queuing; only entering the
        // trigger again starts another.
        if (!visit || queue.QueueSize() < kImpatientQueueLength || !queue.Contains(*patient)) co_return;
        queue.ShowImpatience();
        co_await Seconds(QueueManager::kImpatienceDuration);
    }
}

}  // namespace wardsim
