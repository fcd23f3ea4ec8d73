#include "core/Sounds.h"
#include "interface/indicators/DetectionArea.h"
#include "operations/OperationsTest.h"
#include "operations/staff/LobbyStaffPurchaser.h"
#include "operations/staff/NursePurchaseOnGround.h"
#include "operations/staff/StaffUniform.h"
#include "operations/stations/DispenserBehaviour.h"
#include "operations/stations/DispenserBuilding.h"
#include "operations/stations/ReceptionistSpeedUp.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/Model.h"
#include "world/InteractableZoneBehaviour.h"

namespace wardsim {
namespace {

using StaffTest = OperationsTest;

TEST_F(StaffTest, ANurseTakesBackAPatientWhomThePlayerLeavesHalfTreated) {
    BootWorking(/*nurses=*/0);
    const VisitorBehaviour& patient = AwaitPatient([](auto& p) { return p.isWaitingForOrder; });
    ServiceProvider& provider = *patient.targetServiceChair->serviceProvider;
    ZoneAt(1).UnlockNurse(/*isRegistrar=*/false);
    NurseBehaviour& nurse = *ZoneAt(1).ActiveNurses().front();
    ASSERT_TRUE(RunUntil([&] { return patient.hasServerAssigned; }, 30));

    // The player gets there first, and stays until she has been turned away.
    provider.OnZoneEnter(Player());
    provider.ProvideServiceByStaff(nurse, &patient);
    EXPECT_EQ(nurse.CurrentState(), NurseState::ReturnToWaiting);
    provider.OnZoneExit(Player());
    EXPECT_TRUE(RunUntil([&] { return patient.isTreatmentDone; }, 30));
}

// Walkers never block each other: two who stopped at the same idle place stood inside one another.
TEST_F(StaffTest, IdleNursesKeepApart) {
    BootWorking(/*nurses=*/2);
    ASSERT_TRUE(RunUntil([&] { return ZoneAt(1).ActiveNurses().size() == 2; }, 10));
    const auto standApart = [&] {
        const auto& nurses = ZoneAt(1).ActiveNurses();
        const auto idle = [&] {
            return std::ranges::all_of(nurses, [](auto& n) { return n->CurrentState() == NurseState::Waiting; });
        };
        ASSERT_TRUE(RunUntil(idle, 20));
        EXPECT_GT(glm::length(Flat(nurses[0]->Position() - nurses[1]->Position())), 2);
    };

    // One stands in the middle of an idle place with little room to spare, and the other comes back.
    Zone& zone = ZoneAt(1);
    zone.NurseIdleZone() = {3, 0.5f};
    const auto& nurses = zone.ActiveNurses();
    for (int round = 0; round < 10; ++round) {
        NurseBehaviour& standing = *nurses[round % 2];
        standing.SetState(NurseState::Waiting);
        standing.GetObject().SetPosition(zone.NurseIdlePoint()->Position());
        nurses[1 - round % 2]->SetWaitingState();
        EXPECT_GT(glm::distance(nurses[0]->Agent().Destination(), nurses[1]->Agent().Destination()), 2);
        standApart();
    }
    QuitAndBoot();  // where they stand again
    standApart();
}

// She stopped short of her patient and slid the rest of the way in her idle pose.
TEST_F(StaffTest, ANurseWalksTheLastStepToHerPatient) {
    BootWorking(/*nurses=*/1);
    ASSERT_TRUE(RunUntil([&] { return ZoneAt(1).ActiveNurses().size() == 1; }, 10));
    const NurseBehaviour& nurse = *ZoneAt(1).ActiveNurses().front();
    const Animator& looks = *nurse.visitorAnimator;
    Vec3 last = nurse.Position();
    float slid = 0;
    const auto treating = [&] {
        if (looks.CurrentState() == Name("idle")) slid += glm::length(Flat(nurse.Position() - last));
        last = nurse.Position();
        return looks.CurrentState() == Name("giveShock");
    };
    ASSERT_TRUE(RunUntil(treating, 200));
    EXPECT_LT(slid, 0.05f);
}

// The chairs are beyond the idle place, as the camera sees it: facing them, idle nurses showed it their backs.
TEST_F(StaffTest, IdleNursesTurnToFaceTheCamera) {
    BootAfterTutorial([] { ZoneAt(1).Roster().Load({2}); });
    const auto& nurses = ZoneAt(1).ActiveNurses();
    ASSERT_EQ(nurses.size(), 2);
    for (NurseBehaviour* nurse : nurses) nurse->SetWaitingState();
    const auto idle = [&] {
        return std::ranges::all_of(nurses, [](auto& n) { return n->CurrentState() == NurseState::Waiting; });
    };
    ASSERT_TRUE(RunUntil(idle, 20));
    RunFor(0.5f);
    const Vec3 towardsCamera = -glm::normalize(Flat(Camera::Main()->GetObject().Forward()));
    for (NurseBehaviour* nurse : nurses) EXPECT_GT(glm::dot(nurse->GetObject().Forward(), towardsCamera), 0.95f);
}

// A sped-up nurse ran at twice her feet's pace, gliding over the floor.
TEST_F(StaffTest, ASpedUpNursesStepsQuickenWithHer) {
    BootWorking(/*nurses=*/1);
    Zone& zone = ZoneAt(1);
    ASSERT_TRUE(RunUntil([&] { return zone.ActiveNurses().size() == 1; }, 10));
    NurseBehaviour& nurse = *zone.ActiveNurses().front();
    struct Fastest {
        float steps = 0;
        float speed = 0;
    };
    const auto walk = [&](const Object& to) {
        RunFor(6);  // past her first speed being set, and any showing off
        nurse.SetTargetPosition(to.Position());
        Fastest fastest;
        RunUntil(
            [&] {
                fastest.steps =
                    std::max(fastest.steps, nurse.visitorAnimator->GetFloat(NurseBehaviour::kMovementMultiplier));
                fastest.speed = std::max(fastest.speed, glm::length(nurse.Agent().Velocity()));
                return false;
            },
            2);
        return fastest;
    };

    const Fastest first = walk(*zone.DemoWalkPoint());
    zone.SpeedUpNurse(zone.ZoneNurseSpeed() + 3);  // as a video on her pad does
    const Fastest faster = walk(*zone.NurseIdlePoint());
    ASSERT_GT(faster.speed, 1.3f * first.speed);
    EXPECT_NEAR(faster.steps / first.steps, faster.speed / first.speed, 0.1f);
}

TEST_F(StaffTest, TheWasherGoesOnWorkingAfterThrowingAwayWhatAFullHangerCannotTake) {
    BootAfterTutorial();
    DispenserBuilding& hanger = *Lobby().GetDispenser(Item::Type::HangedRobe);
    const NurseBehaviour& washer = *Lobby().ActiveNurses().front();
    for (int round = 0; round < 2; round++) {
        ASSERT_TRUE(RunUntil([&] { return hanger.IsFull() && washer.CurrentState() == NurseState::Waiting; }, 90));
        EXPECT_TRUE(washer.Carried().IsEmpty());
        Object& robe = *hanger.GetRandomItem();
        hanger.RemoveItem(robe);  // room for one of the two that he will bring
        robe.Destroy();
    }
    EXPECT_TRUE(RunUntil([&] { return hanger.IsFull(); }, 30));
}

TEST_F(StaffTest, TheReceptionistsPadsCostVideosAndNoMoney) {
    BootAfterTutorial([] { LobbyStaff::Offer(LobbyStaffType::Receptionist); });
    SetMoney(1000);
    LobbyStaffPurchaser& pad = *Lobby().LobbyStaffPurchasers()[0];
    EXPECT_FALSE(Lobby().LobbyStaffPurchasers()[1]->purchaseAreaBehaviour->IsLive());  // the washer is hired
    Visit(pad.purchaseAreaBehaviour->GetObject());
    WatchVideo();
    pad.OnPurchaseCompleted();  // a second reward
    RunFor(3);
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(Lobby().ActiveNurses().size(), 2);
    EXPECT_FALSE(pad.purchaseAreaBehaviour->IsLive());

    QuitAndBoot();
    RunFor(8);
    const ReceptionistSpeedUp& speedUp = *Lobby().Counter()->receptionistSpeedUp;
    Visit(speedUp.interactableZoneBehaviour->GetObject());
    WatchVideo();
    EXPECT_TRUE(speedUp.SpeedIsUp());
    RunFor(120);
    EXPECT_FALSE(speedUp.SpeedIsUp());
    EXPECT_TRUE(speedUp.targetObject->IsActive());
}

TEST_F(StaffTest, TheNursePadHiresTheSecondNurseAndThenSpeedsBothUp) {
    BootAfterTutorial([] { ZoneAt(1).Roster().Load({1}); });
    const Object& pad = ZoneAt(1).NursePad()->interactableZoneBehaviour->GetObject();
    const auto colors = [](const Model& figure) {
        return std::vector{figure.Resolve("$skin").Packed(), figure.Resolve("$hair").Packed()};
    };
    const auto& standIns = ZoneAt(1).NursePad()->fakeNurses;
    ASSERT_TRUE(RunUntil([&] { return standIns.at(1)->IsActive(); }, 10));  // whoever will come waves
    EXPECT_FALSE(standIns.at(0)->IsActive());
    const std::vector<uint32_t> waved = colors(standIns[1]->Get<Model>());

    Visit(pad);
    WatchVideo();
    EXPECT_EQ(ZoneAt(1).ActiveNurses().size(), 2);
    EXPECT_FALSE(pad.IsActive());
    EXPECT_EQ(colors(*ZoneAt(1).ActiveNurses()[1]->uniform->GetObject().FindInChildren<Model>()), waved);

    // Each takes twice the zone's figure 5 s after she starts, and keeps it to the next speed-up.
    const auto keepPace = [&](float figure) {
        RunFor(5.1f);
        int offPace = 0;
        RunUntil(
            [&] {
                for (const NurseBehaviour* nurse : ZoneAt(1).ActiveNurses())
                    offPace += nurse->Agent().speed != 2 * figure;
                return false;
            },
            6);
        EXPECT_EQ(offPace, 0) << "frames, at " << figure;
    };
    keepPace(Zone::kDefaultNurseSpeed);

    ASSERT_TRUE(RunUntil(VideoCard::IsOpen, 25));  // it comes back under the player
    WatchVideo();
    keepPace(8.8f);
    Visit(*ZoneAt(1).VipWaitPosition());
    QuitAndBoot();
    for (const NurseBehaviour* nurse : ZoneAt(1).ActiveNurses()) EXPECT_FLOAT_EQ(nurse->Agent().speed, 4.8f);
    keepPace(8.8f);
    EXPECT_FALSE(ZoneAt(1).NursePad()->nurseUpgradeOnGround->IsActive());
}

// A full hospital of staff at work was a din, or else silent. They are heard in softer clips of their own, and only
// where the camera looks.
TEST_F(StaffTest, StaffAtWorkAreHeardOnlyWhereTheCameraSeesThem) {
    BootWorking(/*nurses=*/1);
    const NurseBehaviour& nurse = *ZoneAt(1).ActiveNurses().front();
    const auto fees = [] { return Chair(1, 0).moneyStackAmount + Chair(1, 1).moneyStackAmount; };
    const auto cures = [] { return SoundPlayer::PlayCount(Sounds::kStaffCure); };

    // From the lobby, where the receptionist works in view, the first room cannot be seen.
    const int earned = fees();
    ASSERT_TRUE(RunUntil([&] { return fees() >= earned + 2 * Provider(0).amount; }, 120));
    EXPECT_FALSE(DetectionArea::IsObjectInCameraView(nurse.GetObject()));
    EXPECT_EQ(cures(), 0);
    EXPECT_GT(SoundPlayer::PlayCount(Sounds::kStaffRegister), 0);

    Visit(*ZoneAt(1).VipWaitPosition());
    ASSERT_TRUE(DetectionArea::IsObjectInCameraView(nurse.GetObject()));
    EXPECT_TRUE(RunUntil([&] { return cures() > 0; }, 30));
    EXPECT_EQ(SoundPlayer::PlayCount(Sounds::kItemPickUp), 0);  // the player's, for the same work
}

TEST_F(StaffTest, OnlyThePlayerFillsTheMachinesPad) {
    BootAfterTutorial();
    const DispenserBuilding& machine = *Lobby().GetDispenser(Item::Type::PickClothes);
    const Object& pad = Lobby().WashMachine()->Pad()->GetObject();
    const NurseBehaviour& washer = *Lobby().ActiveNurses().front();
    ASSERT_TRUE(RunUntil([&] { return washer.CurrentState() == NurseState::Waiting; }, 90));
    washer.GetObject().SetPosition(pad.Position());
    EXPECT_FALSE(RunUntil(VideoCard::IsOpen, 4));

    const int capacity = machine.maxItems;
    Visit(pad);
    WatchVideo();
    EXPECT_GT(machine.maxItems, capacity);
    QuitAndBoot();
    EXPECT_EQ(Lobby().WashMachine()->upgradeLevel, 1);
}

}  // namespace
}  // namespace wardsim
