/*
 * Follows the tutorial and the hints after it, and checks that the instruction, marker, arrows,
 * path line and camera lead to the right thing, also when the game is killed in between. A kill
 * here is a forced save, a wait for the write and a new boot. Game objects are therefore looked up
 * again through Tutorial(), ZoneAt() and Chair() after one. The last tests stay within one run and
 * look at how the path line, the guide arrows and the camera focuses give way to each other.
 */
#include <filesystem>

#include "InterfaceTest.h"
#include "core/CameraController.h"
#include "core/SaveController.h"
#include "interface/UIRateUs.h"
#include "interface/tutorial/NavigationController.h"
#include "interface/tutorial/Pathtracker.h"
#include "interface/tutorial/TutorialArrowBehaviour.h"
#include "operations/patients/AnimalSpawner.h"
#include "operations/staff/LobbyStaffPrefKeys.h"
#include "operations/staff/NursePurchaseOnGround.h"
#include "operations/stations/TucShopBehaviour.h"
#include "platform/host/App.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Model.h"
#include "player/PlayerBehavior.h"
#include "support/Drawn.h"
#include "world/Area.h"
#include "world/LevelUpManager.h"
#include "world/MoneyStackBehaviour.h"

namespace wardsim {
namespace {

using enum TutorialStage;

class TutorialTest : public InterfaceTest {
protected:
    static TutorialStage Stage() { return TutorialController::CurrentTutorialStage(); }

    // Compares places on the floor alone, since the marker floats above its pad. Without a marker
    // or a pad the answer is no.
    static bool IsMarked(const PurchaseObject& purchase) {
        const TutorialArrowBehaviour* marker = Tutorial().tutorialArrowBehaviour;
        return marker && purchase.Pad() && glm::length(Flat(marker->Position() - purchase.Pad()->Position())) < 0.1f;
    }

    void SaveAndKill() {
        SaveController::ForceSave();
        // The new game reads what is on disk, so the write has to be finished before the boot.
        SaveController::WaitForWrite();
        BootPastIntro();
    }
};

TEST(TutorialStageTest, AStoredStageResumesWhereItCanBeFinished) {
    const std::pair<int, TutorialStage> cases[] = {{-3, GotoPickMoney},
                                                   {0, GotoPickMoney},
                                                   {5, OpenMachine},
                                                   {7, SpawnTwoVisitors},
                                                   {8, SpawnTwoVisitors},
                                                   {9, SpawnTwoVisitors},
                                                   {10, OpenServiceChair},
                                                   {11, Done},
                                                   {12, SpawnTwoVisitors},
                                                   {13, Done},
                                                   {99, Done}};
    // Numbers below the range start the tutorial and those above end it. Stages 7, 8, 9 and 12 all
    // go back to SpawnTwoVisitors, so a stored stage is not simply taken as it is.
    for (const auto& [stored, resumed] : cases) {
        EXPECT_EQ(TutorialProgress::StageToResume(static_cast<TutorialStage>(stored)), resumed) << stored;
    }
}

TEST_F(TutorialTest, EveryPurchaseIsAskedForAgainAfterAKill) {
    BootPastIntro();
    SaveAndKill();
    EXPECT_EQ(Instruction(), "Pick Up Money");
    EXPECT_FALSE(Page().SettingsBtn()->IsActive());
    TutorialController::OnMoneyPicked();

    // Functions and not references, because each restart brings a new level with new purchases.
    const std::pair<const char*, PurchaseObject& (*)()> steps[] = {
        {"Purchase The Hospital", []() -> PurchaseObject& { return *Tutorial().shopEntrance; }},
        {"Open Reception", []() -> PurchaseObject& { return *Tutorial().counter; }},
        {"Open Washing Machine", []() -> PurchaseObject& { return *Tutorial().dispenserArea; }},
        {"Open Changing Room", []() -> PurchaseObject& { return *Tutorial().firstRoom; }}};
    for (const auto& [text, purchase] : steps) {
        // Every step is looked at twice, as the purchase before it left it and after a restart,
        // and is then bought in the restarted game.
        for (const bool restarted : {false, true}) {
            if (restarted) SaveAndKill();
            EXPECT_EQ(Instruction(), text) << restarted;
            EXPECT_TRUE(IsMarked(purchase())) << text << restarted;
        }
        BuyAtOnce(purchase());
    }

    // The room is on disk, but not yet the stage that follows it.
    ASSERT_EQ(Stage(), OpenRoom);
    SaveAndKill();
    // Gives the new game time to notice the room that is already bought and to move on from
    // OpenRoom by itself.
    RunFor(2);
    EXPECT_EQ(Stage(), SpawnTwoVisitors);
    EXPECT_FALSE(ZoneAt(0).Spawner()->SpawnedVisitors().empty());
    // A line needs two points to be seen, so fewer would mean that no way is shown.
    EXPECT_GE(PlayerBehavior::Instance().GetObject().Get<Pathtracker>().lineRenderer->points.size(), 2);
}

// Whether what it asks for lies ahead or near the top of a short, a tall or a wide screen, the instruction covers
// neither the marker, all the while it bobs, nor the pad it stands over.
TEST_F(TutorialTest, TheInstructionMakesWayForTheMarkerAndItsPad) {
    // Stands the player the given distance behind the pad, which decides where the pad appears on
    // the screen: the further behind, the higher up.
    const auto expectClear = [this](const PurchaseObject& purchase, float behind) {
        const Vec3 pad = purchase.Pad()->Position();
        // Warped and not walked, onto the nearest walkable point, as the exact spot may not be on
        // the mesh.
        Player().agent->Warp(*NavMesh::NearestPoint(pad - kForward * behind));
        RunFor(2);
        for (int moment = 0; moment < 10; moment++) {  // over a whole bob
            RunFor(0.1f);
            const WidgetFrame frame = WidgetFrame::Of(*Page().TutorialTextBackground());
            const Vec2 a = frame.ToScreen(frame.rect.min), b = frame.ToScreen(frame.rect.max);
            // The corners are put in order first, so that Overlaps and Contains work whichever way
            // the axes run.
            const Rect card{glm::min(a, b), glm::max(a, b)};
            const Rect marker = ModelOnScreen(*Tutorial().tutorialArrowBehaviour->GetObject().FindInChildren<Model>());
            EXPECT_FALSE(card.Overlaps(marker)) << Instruction() << " from " << behind << " behind";
            EXPECT_FALSE(card.Contains(CameraController::MainCamera().WorldToScreen(pad))) << Instruction();
            const Vec2 screen = App::GetDevice().screenSize;
            EXPECT_TRUE(card.min.x >= 0 && card.min.y >= 0 && card.max.x <= screen.x && card.max.y <= screen.y);
        }
    };
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2340), Vec2(1024, 768)}) {
        SCOPED_TRACE(screen.y);
        // The old game has to be gone before its files are deleted, so that it cannot write them
        // again. With an empty folder the next boot starts at the first stage.
        app.reset();  // and a new game
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(file);
        // Set before the boot, so the whole intro already runs at this size.
        settings.device->screenSize = screen;
        BootPastIntro();
        PickMoney();
        expectClear(*Tutorial().shopEntrance, 8);
        BuyAtOnce(*Tutorial().shopEntrance);
        for (const float behind : {14.0f, 30.0f}) expectClear(*Tutorial().counter, behind);
        BuyAtOnce(*Tutorial().counter);
        expectClear(*Tutorial().dispenserArea, 14);
    }
}

TEST_F(TutorialTest, LateStepsNeverTakeTheTutorialBack) {
    PlayUntilGownsAreHung();
    RunFor(1.5f);
    // A second gown is hung after the stage has moved on, and must not set it back.
    Happened().clothesHung(*Tutorial().hanger);
    ASSERT_TRUE(RunUntil([] { return Stage() == OpenServiceChair; }, 1));

    Happened().patientWalkedOut(*Tutorial().counter);
    EXPECT_EQ(Instruction(), "Hire receptionist from HR");
    BuyAtOnce(Chair(1, 0));
    // Long enough for a late reaction to the patient who walked out to show itself. The stage
    // still has to be the one after the bed.
    RunFor(8);
    EXPECT_EQ(Stage(), ProvideService);
    EXPECT_EQ(Instruction(), "");
}

// A nurse hired in the tutorial takes every patient from its one chair, and the tutorial waits for the player's.
TEST_F(TutorialTest, TheNursePadWaitsForTheTutorialToEnd) {
    PlayUntilGownsAreHung();
    const Object& pad = *ZoneAt(1).NursePad()->nurseUpgradeOnGround;
    // The same five seconds are enough to bring up the pad once the tutorial has ended, so its
    // absence here is not just a matter of waiting longer.
    RunFor(5);
    EXPECT_FALSE(pad.IsActive());
    TutorialController::FinishTutorial();
    RunFor(5);
    EXPECT_TRUE(pad.IsActive());
}

// The hint comes again 3 s after a start, by which time she may have been hired.
TEST_F(TutorialTest, TheHireHintNeverAsksForAReceptionistWhoIsHired) {
    PlayToLobbyDesk();
    BootPastIntro();
    ASSERT_EQ(Instruction(), "Hire Receptionist");
    SetMoney(100'000);
    OpenDesk(0);
    Press("Hire 1 Money");
    // Settle lets seven seconds pass, well beyond the 3 s after which the hint would come again.
    Settle();
    EXPECT_EQ(Instruction(), "");
}

TEST_F(TutorialTest, TheWayToTheFirstHireSurvivesAKillAtEachStep) {
    PlayTutorial();
    SaveAndKill();
    BuyAtOnce(Chair(1, 1));
    SaveAndKill();
    EXPECT_EQ(Instruction(), "Open HR Counter");
    BuyAtOnce(*ZoneAt(1).Upgrade());
    SaveAndKill();
    EXPECT_EQ(Instruction(), "Hire Receptionist");
    EXPECT_TRUE(IsOffered(*ZoneAt(0).Upgrade()));
    // The next zone has no pad as long as the receptionist is still to be hired.
    EXPECT_FALSE(ZoneAt(2).Pad());

    // A hire that only the preferences know of is taken back, and on offer again.
    LobbyStaff::MarkHired(LobbyStaffType::Receptionist);
    // Boots without a forced save, so the save does not know of the hire and it cannot stand.
    BootPastIntro();
    EXPECT_TRUE(LobbyStaff::CanBeHired(LobbyStaffType::Receptionist));
    EXPECT_TRUE(IsOffered(*ZoneAt(0).Upgrade()));

    LobbyStaff::MarkHired(LobbyStaffType::Receptionist);
    // The same mark, but this time saved before the kill. The hire now holds, and the way goes on
    // to zone 2.
    SaveAndKill();
    RunFor(4);
    EXPECT_EQ(Instruction(), "");
    EXPECT_TRUE(IsOffered(ZoneAt(2)));
    EXPECT_TRUE(IsMarked(ZoneAt(2)));
    EXPECT_TRUE(HasControl());
}

TEST_F(TutorialTest, EveryZoneAndAreaIsOfferedThoughTheGameIsKilledAfterEachPurchase) {
    PlayToFirstHire();
    const auto buyAndKill = [&](PurchaseObject& purchase) {
        BuyAtOnce(purchase);
        SaveAndKill();
        Settle();
    };
    // Zones 0 and 1 are already open after the first hire. A failed ASSERT in a helper does not
    // end this test, so the loop itself stops at the first failure.
    for (int zone = 2; zone < std::ssize(TheLevel().zones) && !HasFailure(); zone++) {
        SCOPED_TRACE(zone);
        // Odd zones below the gated one need an area first: zone 3 takes area 0 and zone 5 takes
        // area 1.
        if (zone % 2 == 1 && zone < Progression::Current().gatedZone) buyAndKill(*TheLevel().areas[(zone - 3) / 2]);
        // Not every zone has a barrier; one that exists must be down before the zone can be
        // bought.
        const Object* barrier = ZoneAt(zone).LevelUnlockZone();
        EXPECT_FALSE(barrier && barrier->IsActive());
        buyAndKill(ZoneAt(zone));
        // The first two chairs are bought in one run, so the kill after the third also covers
        // several purchases in one save.
        BuyAtOnce(Chair(zone, 0));
        BuyAtOnce(Chair(zone, 1));
        buyAndKill(Chair(zone, 2));
        if (zone == 2) buyAndKill(*Tutorial().shop);
        Settle();
        EXPECT_TRUE(HasControl());
    }
}

// After the first treatment the way leads to the second bed, which its fee alone does not pay for.
TEST_F(TutorialTest, TheWayToAPadThatCannotBePaidLeadsToTheMoneyFirst) {
    PlayTutorial();
    Settle();
    const PurchaseAreaBehaviour& bed = *Chair(1, 1).Pad();
    MoneyStackBehaviour& pile = *Chair(1, 0).GetMoneyStack();
    const int price = Chair(1, 1).RemainingAmount();
    // Looks at the line's last point, within 1.5 units on the floor. The points are read anew at
    // each step, as the line is redrawn while the player or the target changes.
    const auto lineEndsAt = [this](const Object& target) {
        const std::vector<Vec3>& points = Player().GetObject().Get<Pathtracker>().lineRenderer->points;
        return RunUntil([&] { return !points.empty() && glm::length(Flat(points.back() - target.Position())) < 1.5f; },
                        1);
    };

    // Ten short, with exactly ten in the pile: at a price of 50 that is 40 in hand, so collecting
    // the pile just pays for the bed.
    SetMoney(price - 10);
    pile.AddMoney(10, /*byStaff=*/false);
    Player().ShowPath(bed.GetObject());
    EXPECT_TRUE(lineEndsAt(pile.GetObject())) << "the bed costs " << price << " with " << Money() << " in hand";

    // ShowPath is not called again: the line has to change its target by itself once the money is
    // enough.
    pile.PickMoney();
    EXPECT_TRUE(lineEndsAt(bed.GetObject())) << "paid for, the bed itself";

    // Nothing to collect: the bed all the same, rather than no way at all.
    SetMoney(0);
    EXPECT_TRUE(lineEndsAt(bed.GetObject()));
}

// The path line takes the guide arrow's place: an arrow put up within a second of asking for the line goes too.
TEST_F(TutorialTest, ThePathLineSendsAwayTheGuideArrowsOfItsFirstSecond) {
    PlayTutorial();
    Settle();
    Object& bed = Chair(1, 1).Pad()->GetObject();
    // Puts the arrow where the tutorial keeps its own and returns the handle, so that its fate can
    // still be asked after another has taken its place.
    const auto putUpArrow = [&] {
        Tutorial().navigationArrow = NavigationController::RegisterArrow(Player().GetObject(), bed, 7, false);
        return Tutorial().navigationArrow;
    };

    const auto before = putUpArrow();
    Player().ShowPath(bed);
    EXPECT_TRUE(before->IsTargetReached()) << "at once";
    RunFor(0.5f);
    const auto within = putUpArrow();
    // 0.5 s and 0.6 s make 1.1, just past the second in which arrows are sent away.
    RunFor(0.6f);
    EXPECT_TRUE(within->IsTargetReached()) << "a second after";
    const auto after = putUpArrow();
    // This arrow came after that second, so it has to stay, even with the line still there.
    RunFor(1);
    EXPECT_FALSE(after->IsTargetReached()) << "once the line leads";
}

TEST_F(TutorialTest, OverlappingFocusesAndPopUpsGiveControlBack) {
    PlayToFirstHire();
    // Starts an arrow for a new zone, a camera focus on the HR counter and a level-up on top of
    // each other, each of which can take control from the player.
    ZoneAt(3).Unlock();
    TutorialController::OnZoneUnlockArrow(ZoneAt(3));
    RunFor(1.5f);
    Tutorial().EnableRoomHrTutorialCamera(*ZoneAt(1).Upgrade());
    LevelUpManager::Current().UpdateCurrentStars(10, true);
    RunFor(4);
    ASSERT_TRUE(Page().IsLevelUpPopupShown());
    ASSERT_TRUE(UIController::GetPage<UIRateUs>().IsPageDisplayed());
    EXPECT_FALSE(Page().Joystick()->GetObject().IsActive());

    Press("Level Up Claim");
    Press("Rate Close");
    // Time for what is left of the focuses to run out. Whichever ends last has to hand back both
    // the joystick and the main camera.
    RunFor(5);
    EXPECT_TRUE(HasControl());
    // An active joystick is not enough: a touch in the middle must reach it, with no pop-up left
    // lying over it.
    EXPECT_EQ(PointerRouter::HandlerAt(App::GetDevice().screenSize / 2.0f), Page().Joystick().Get());
}

}  // namespace
}  // namespace wardsim
