/*
 * Runs patients through simulated visits and checks what they do on the way: queueing, changing,
 * sitting, being treated, paying and leaving. A test boots the hospital, waits with RunUntil or
 * AwaitPatient for a patient in the wanted state, then acts as the player or changes the world
 * directly and looks again. Patients are followed by address, since the visitor object stays the
 * same while its state changes. Waits carry a time limit, so a state that does not come ends the
 * wait instead of hanging the test.
 */
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>

#include "core/Sounds.h"
#include "core/WaitingIndicatorBehaviour.h"
#include "interface/ClaimSpecialVIPBehaviour.h"
#include "interface/ClaimVIPBehaviour.h"
#include "operations/OperationsTest.h"
#include "operations/patients/VisitorVariantsHandler.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/navigation/NavMeshAgent.h"
#include "world/InteractableZoneBehaviour.h"

namespace wardsim {
namespace {

using enum VisitorState;
using PatientTest = OperationsTest;

TEST_F(PatientTest, AVisitGoesFromTheDoorToTheStreetAndTheNextStartsAfresh) {
    BootWorking(/*nurses=*/1);
    VisitorBehaviour& patient = *Lobby().Spawner()->SpawnedVisitors().front();
    std::vector<VisitorState> road;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Adds a state only when it differs from the last, so many frames of waiting make one
            // entry.
            if (road.empty() || road.back() != patient.CurrentState()) road.push_back(patient.CurrentState());
            return !patient.IsLive();
        },
        120));
    // Together the two checks leave Arriving optional, as the patient may be past it when first
    // looked at, and require the other four. Neither checks their order.
    EXPECT_THAT(road, testing::IsSubsetOf({Arriving, Changing, ChangingWait, ServiceWait, Leaving}));
    EXPECT_THAT(road, testing::IsSupersetOf({Changing, ChangingWait, ServiceWait, Leaving}));
    // Either chair may have taken the fee, and other patients may have paid meanwhile, hence the
    // sum and the lower bound.
    EXPECT_GE(Chair(1, 0).moneyStackAmount + Chair(1, 1).moneyStackAmount, Provider(0).amount);
    EXPECT_TRUE(patient.isTreatmentDone);

    // Waits for the same object to be spawned again; its fields must then hold nothing from the
    // last visit.
    AwaitPatient([&](const VisitorBehaviour& other) { return &other == &patient; });
    EXPECT_FALSE(patient.isTreatmentDone || patient.changedClothes || patient.zone);
}

TEST_F(PatientTest, OneWhoWasChangingWhenAChairCameFreeTakesIt) {
    // No nurse is there to finish a treatment, so the chairs in use stay taken until the third is
    // bought below.
    BootWorking(/*nurses=*/0);
    const VisitorBehaviour& patient = AwaitPatient([](auto& p) { return p.targetInsideChair != nullptr; });
    ASSERT_TRUE(RunUntil([&] { return patient.changedClothes; }, 20));
    Step(2);  // in which the next patient, who would take the chair, reserves a seat
    ASSERT_EQ(patient.CurrentState(), ChangingWait);
    Chair(1, 2).OnPurchaseCompleted();
    EXPECT_TRUE(RunUntil([&] { return Provider(2).visitorSeated == &patient; }, 30));
}

TEST_F(PatientTest, TheFirstPatientsEachWearALookOfTheirOwn) {
    BootWorking(/*nurses=*/2);
    std::vector<const VisitorBehaviour*> seen;
    size_t looks = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const VisitorBehaviour* patient : Lobby().Spawner()->SpawnedVisitors()) {
                if (patient->isVIP || std::ranges::count(seen, patient) > 0) continue;
                seen.push_back(patient);
                looks = patient->visitorVariantsHandler->visitorTextureVariants.size();
            }
            // Without looks > 1 the wait could end before anybody was seen, as 0 >= 0 holds.
            return looks > 1 && seen.size() >= looks;
        },
        300));
    std::set<int> worn;
    // More patients than looks may have been seen, as several can be added in one frame, so only
    // the first ones count. Of 4 looks, two patients alike would leave 3 in the set.
    for (size_t i = 0; i < looks; i++) worn.insert(seen[i]->visitorVariantsHandler->Variant());
    EXPECT_EQ(worn.size(), looks);
}

// A patient walks to beside a seat, steps onto it, and only there takes the sitting pose; it steps off the same way. A
// glide onto a chair, or a pop off a seat to the floor, is a long move in one frame.
TEST_F(PatientTest, PatientsStepOntoSeatsAndOffThemWithoutGlidingOrPopping) {
    BootWorking(/*nurses=*/1);
    // The set of kinds sorts by these values, so ElementsAre below must list them in this order.
    enum Kind { kLobbySeat, kRoomSeat, kChair };
    std::vector<std::pair<Vec3, Kind>> seats;
    for (const Ref<Object>& point : Lobby().RoomZones()->sitPos) seats.emplace_back(point->Position(), kLobbySeat);
    for (const Ref<Object>& point : ZoneAt(1).ServiceArea()->sitPos) seats.emplace_back(point->Position(), kRoomSeat);
    for (const auto& chair : ZoneAt(1).ServiceArea()->serviceChairBehaviours) {
        seats.emplace_back(chair->sitPos->Position(), kChair);
    }
    const auto seatAt = [&](Vec3 at) -> std::optional<Kind> {
        for (const auto& [seat, kind] : seats) {
            // On a seat means within 0.01 of its point, far less than a step, so a patient still
            // stepping onto it does not count as there.
            if (glm::distance(at, seat) < 0.01f) return kind;
        }
        return std::nullopt;
    };
    const auto isSitting = [](const VisitorBehaviour& patient) {
        const std::string& pose = patient.visitorAnimator->CurrentState().Text();
        return pose == "sit" || pose.starts_with("take");
    };

    struct Seen {
        Vec3 at;
        std::optional<Kind> satOn;
    };
    std::map<const VisitorBehaviour*, Seen> seen;
    std::set<Kind> leftSeats;
    float longestMove = 0;
    int sittingOffSeats = 0;  // frames of a patient's
    int glidingStill = 0;     // moving in the standing pose
    // The result is dropped because the checks below tell more: after a timeout, ElementsAre shows
    // which kind of seat nobody left.
    RunUntil(
        [&] {
            std::map<const VisitorBehaviour*, Seen> now;
            for (const VisitorBehaviour* patient : Lobby().Spawner()->SpawnedVisitors()) {
                const Vec3 at = patient->Position();
                const std::optional<Kind> seat = seatAt(at);
                if (isSitting(*patient) && !seat) sittingOffSeats++;
                Seen& record = now[patient] = {at, isSitting(*patient) ? seat : std::nullopt};
                const auto before = seen.find(patient);
                // One not seen in the last frame has no earlier place to measure from. As the map
                // is built afresh each frame, a visitor who left the list and was spawned again
                // does not have the trip from street to door counted as a move.
                if (before == seen.end()) continue;
                const float move = glm::distance(at, before->second.at);
                longestMove = std::max(longestMove, move);
                // At 30 frames a second, 0.02 a frame is 0.6 a second; slower shifts in the
                // standing pose are let pass.
                if (move > 0.02f && patient->visitorAnimator->CurrentState().Text() == "idle") glidingStill++;
                // Giving up the sitting pose is enough to count as leaving, even if the patient
                // has not yet moved off the seat's point.
                if (before->second.satOn && !record.satOn) leftSeats.insert(*before->second.satOn);
            }
            seen = std::move(now);
            return leftSeats.size() == 3;
        },
        300);
    EXPECT_THAT(leftSeats, testing::ElementsAre(kLobbySeat, kRoomSeat, kChair));
    EXPECT_LT(longestMove, 0.5f);  // a walk is 0.27 a frame
    EXPECT_EQ(sittingOffSeats, 0);
    EXPECT_EQ(glidingStill, 0);
}

TEST_F(PatientTest, ARegistrationIsLostBySteppingOffAndNeverSendsOnTheWrongPatient) {
    BootAfterTutorial();
    RegistrationCounterBehaviour& desk = *Lobby().Counter();
    QueueManager& queue = *Lobby().RegistrationQueue();
    // More than 2 in the queue ensures that somebody stands behind the head to be wrongly sent on.
    ASSERT_TRUE(RunUntil([&] { return queue.QueueSize() > 2 && queue.Head()->reachedCounter; }, 30));
    VisitorBehaviour& head = *queue.Head();
    const VisitorBehaviour& second = *queue.CustomersInQueue()[1];

    Visit(desk.interactableZoneBehaviour->GetObject());
    ASSERT_TRUE(desk.waitingIndicatorBehaviour->IsActive());
    FlyTo(Player().Position() + Vec3(0, 0, 7));
    // The second visit below is paid within 2 s of arriving, so 2 s is long enough for a
    // registration that went on without the player to show up as money.
    RunFor(2);
    EXPECT_EQ(desk.moneyStackAmount, 0);

    Visit(desk.interactableZoneBehaviour->GetObject());
    // The fee comes in before the patient is sent on. The next lines use that gap to change who is
    // at the head of the queue.
    ASSERT_TRUE(RunUntil([&] { return desk.moneyStackAmount == desk.registrationFees; }, 2));
    head.Leave();  // as impatience would, during the hand-over
    queue.RemoveCustomerFromQueue();
    RunFor(0.3f);
    // The second patient has moved up to the head but must not inherit the registration that the
    // first one paid for.
    EXPECT_EQ(queue.Head(), &second);
    EXPECT_EQ(second.CurrentState(), Arriving);
}

TEST_F(PatientTest, ACrowdedLobbyStopsRegistrationAndPatientsWalkOut) {
    BootWorking(/*nurses=*/0);
    ASSERT_TRUE(RunUntil([] { return Lobby().Counter()->IsLobbyCrowded(); }, 200));
    // Nobody is treated without nurses, so one who leaves has given up, and isRegistered confirms
    // that it did not get past the counter.
    const VisitorBehaviour& quitter = AwaitPatient([](auto& p) { return p.CurrentState() == Leaving; }, 60);
    EXPECT_FALSE(quitter.isRegistered);
    EXPECT_TRUE(Lobby().Counter()->infoBox->IsActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return !quitter.IsLive(); }, 20));
    EXPECT_EQ(Lobby().WaitingCustomers().size(), RegistrationCounterBehaviour::kCrowdedSeats);
}

TEST_F(PatientTest, ALongQueueAsksForAReceptionistUntilOneIsHired) {
    BootAfterTutorial();
    const auto tipShown = [] { return Page().Tip()->IsActiveSelf(); };
    ASSERT_TRUE(RunUntil([] { return Lobby().RegistrationQueue()->QueueSize() > 4; }, 120));
    EXPECT_TRUE(RunUntil(tipShown, 40));

    BootWorking(/*nurses=*/0);  // the queue grows once the lobby is crowded
    ASSERT_TRUE(RunUntil([] { return Lobby().RegistrationQueue()->QueueSize() > 4; }, 200));
    // The same 40 s in which the tip came up before must now pass without it.
    EXPECT_FALSE(RunUntil(tipShown, 40));
}

TEST_F(PatientTest, AVipIsLeftToThePlayerAndPaysOnce) {
    BootWorking(/*nurses=*/1);
    const VisitorBehaviour& vip = AwaitPatient([](auto& p) { return p.isVIP && p.isWaitingForOrder; }, 400);
    ServiceChairBehaviour& chair = *vip.targetServiceChair;
    // A nurse is on duty all this time, so a VIP still waiting after 20 s is one she does not
    // serve.
    RunFor(20);
    ASSERT_TRUE(vip.isWaitingForOrder);

    Visit(chair.serviceProvider->GetAreaPosition());
    // Adds the chair's stack to the money in hand, so that collecting the stack leaves the sum
    // unchanged and only a fee for the treatment would show.
    const int wealth = Money() + chair.moneyStackAmount;
    ASSERT_TRUE(RunUntil([&] { return vip.CurrentState() == VipState; }, 5));
    EXPECT_EQ(Money() + chair.moneyStackAmount, wealth);
    EXPECT_EQ(SoundPlayer::PlayCount(Sounds::kItemPickUp), 1);
    FlyTo(Lobby().Counter()->interactableZoneBehaviour->Position());

    // Straight at the VIP, who is as solid as furniture but hands over the bill at its side.
    FlyTo(*NavMesh::NearestPoint(vip.Position() - kForward * 6.0f));
    const double start = Time::Now();
    float closest = 100;
    RunUntil(
        [&] {
            // Aims afresh each frame, so the player keeps pressing towards the VIP even if he
            // slides round its side.
            const Vec3 way = Normalised(Flat(vip.Position() - Player().Position()));
            Steer({way.x, way.z});
            closest = std::min(closest, glm::distance(Flat(vip.Position()), Flat(Player().Position())));
            return Time::Now() - start > 1.5;
        },
        2);
    Release();
    RunFor(0.5f);
    EXPECT_GT(closest, 1.7f);
    ASSERT_TRUE(Page().VipClaimPanel()->IsLive());
    const int before = Money();
    const auto& claim = Page().VipClaimPanel()->GetObject().FindDescendant("VIP Claim")->Get<Button>();
    // Two taps and a direct claim are made on one bill, and the balance must rise by 40, not by 80
    // or 120.
    Tap(claim);
    Tap(claim);
    Page().VipClaimPanel()->ClaimBySkipIt();
    EXPECT_TRUE(RunUntil([&] { return vip.CurrentState() == Leaving; }, 1));
    EXPECT_EQ(Money(), before + 40);
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::SkipIt), 0);
}

// He cannot come closer than its side, so the bill must not wait for him to come in afresh: first he stands where it
// stops to pay, then he brushes out of its reach and back in before its briefcase is shut.
TEST_F(PatientTest, AVipHandsItsBillToAPlayerWhoStaysBesideIt) {
    BootWorking(/*nurses=*/1);
    const VisitorBehaviour& vip = AwaitPatient([](auto& p) { return p.isVIP && p.isWaitingForOrder; }, 400);
    Visit(vip.targetServiceChair->serviceProvider->GetAreaPosition());
    ASSERT_TRUE(RunUntil([&] { return vip.CurrentState() == VipState; }, 5));
    const Vec3 point = vip.vipWaitPosition->Position();
    const Vec3 side = Normalised(Flat(vip.Position() - point));
    // Distances run from the waiting point, in the direction of where the VIP stood just after its
    // treatment, and not from the VIP itself.
    const auto standAt = [&](float distance) { Player().agent->Warp(point + side * distance); };
    standAt(1.9f);
    ASSERT_TRUE(RunUntil([&] { return !vip.IsMoving(); }, 20));
    RunFor(0.5f);
    EXPECT_TRUE(Page().VipClaimPanel()->IsLive());

    standAt(2.2f);
    RunFor(0.2f);
    ASSERT_FALSE(Page().VipClaimPanel()->IsLive());
    standAt(1.9f);
    // Only 0.3 s have passed since he stepped out of reach, 0.2 away and 0.1 back, so the panel
    // must still be shut. After another 0.5 s it must open without his moving again.
    RunFor(0.1f);
    EXPECT_FALSE(Page().VipClaimPanel()->IsLive()) << "its briefcase is still open";
    RunFor(0.5f);
    EXPECT_TRUE(Page().VipClaimPanel()->IsLive());
}

TEST_F(PatientTest, TheSpecialVipsPanelAdmitsOneVipOnce) {
    BootAfterTutorial();
    // Any patient at the counter will do, VIP or not, as the test hands it to the panel itself.
    VisitorBehaviour& vip = AwaitPatient([](const VisitorBehaviour& patient) { return patient.reachedCounter; });
    ClaimSpecialVIPBehaviour& panel = *Page().SpecialVipClaimPanel();
    panel.SetActive(true);
    panel.Initialise(vip);
    panel.ClaimBySkipIt();  // with no ticket
    EXPECT_TRUE(panel.IsLive());

    // The second claim comes straight after the first, and one patient in the hanger queue shows
    // that it was sent there once.
    panel.ClaimByAd();
    panel.ClaimByAd();
    RunFor(0.5f);
    EXPECT_FALSE(panel.IsLive());
    EXPECT_EQ(vip.CurrentState(), VisitorState::Changing);
    EXPECT_EQ(vip.requiredOrder, Item::Type::Shock);
    EXPECT_EQ(Lobby().HangerQueue()->QueueSize(), 1);
}

}  // namespace
}  // namespace wardsim
