/*
 * Plays the window in which staff are hired and upgrades are bought, from the player's side: the
 * tests bring the game to a desk, press buttons by their label and look at the zones afterwards. A
 * label such as "Hire 1 Money" names the row and the way to pay. Zone 0 is the lobby, with roles
 * of its own, while the zones from 1 on hire nurses. The player's progress must come first,
 * through BuyTheFirstRoomsDesk or PlayToLobbyDesk.
 */
#include "InterfaceTest.h"
#include "core/UpgradesController.h"
#include "interface/hr/DoctorUIPanel.h"
#include "operations/staff/LobbyStaffPrefKeys.h"
#include "operations/staff/NurseBehaviour.h"
#include "operations/staff/NurseSettings.h"
#include "operations/staff/NurseZoneSettings.h"
#include "operations/staff/StaffUniform.h"
#include "platform/render/Model.h"
#include "platform/render/ModelLibrary.h"
#include "platform/ui/Sprites.h"
#include "world/LevelUpManager.h"

namespace wardsim {
namespace {

class HrWindowTest : public InterfaceTest {
protected:
    static int Hired(int zone) { return ZoneAt(zone).Roster().OpenedNurses(); }
    static int SpeedLevel() {
        return UpgradesController::GetUpgradeByType(UpgradeType::PlayerMovementSpeed)->UpgradeLevel();
    }

    // From afar; the purchase opens its window, once its secretary has walked in.
    void BuyTheFirstRoomsDesk() {
        PlayTutorial();
        BuyAtOnce(Chair(1, 1));
        BuyAtOnce(*ZoneAt(1).Upgrade());
        // A fatal failure leaves this helper only, which is why its callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(RunUntil([] { return HrWindow().IsPageDisplayed(); }, 4));
        RunFor(1.2f);
    }
};

TEST_F(HrWindowTest, NursesAreHiredInOrderAndThenTheUpgradesShow) {
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstRoomsDesk());
    const int price = ZoneAt(1).GetNextNurseSettings()->price;
    // One short of the price: the press must change nothing, and the second row offers no button
    // while the first is vacant.
    SetMoney(price - 1);
    Press("Hire 1 Money");
    EXPECT_EQ(Hired(1), 0);
    EXPECT_FALSE(FindButton("Hire 2 Money"));

    SetMoney(price);
    // With a ticket in hand, the second row offers the ticket in place of the video.
    CurrenciesController::Set(Currency::Type::SkipIt, 1);
    Press("Hire 1 Money");
    Step(2);
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(FindButton("Hire 2 Video"));
    Press("Hire 2 Ticket");
    RunFor(1.2f);
    EXPECT_EQ(Hired(1), 2);
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::SkipIt), 0);
    // Once both nurses are hired, the window turns to the upgrades by itself.
    EXPECT_EQ(HrWindow().CurrentTab(), UISecretaryWindow::kTabUpgrades);

    Press("Doctor Speed Money");
    // The money was spent on the first nurse, so this press buys nothing.
    EXPECT_EQ(SpeedLevel(), 0);
    Press("Doctor Speed Video");
    WatchVideo();
    EXPECT_EQ(SpeedLevel(), 1);
    SetMoney(1'000'000);
    while (FindButton("Doctor Speed Money") && !HasFailure()) Press("Doctor Speed Money");
    // One level came from the video and three from money; at level 4 the button is gone, which
    // ended the loop.
    EXPECT_EQ(SpeedLevel(), 4);

    // Read while the window is still open, because the stars for the desk are granted when it
    // closes.
    const int stars = LevelUpManager::Current().currentStars;
    TouchFloor();
    RunFor(0.6f);
    EXPECT_FALSE(HrWindow().IsPageDisplayed());
    EXPECT_EQ(LevelUpManager::Current().currentStars, stars + ZoneAt(1).Upgrade()->starsGrantedAmount);
}

// The purchase opened the window while the player stood elsewhere; his first stand on the ring opens it again.
TEST_F(HrWindowTest, TheFirstStandAfterTheWindowThatThePurchaseOpenedOpensItAgain) {
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstRoomsDesk());
    TouchFloor();
    // The window must be seen closed first, or the wait at the end would be met by the old
    // opening.
    ASSERT_TRUE(RunUntil([] { return !HrWindow().IsPageDisplayed(); }, 2));

    FlyTo(ZoneAt(1).Upgrade()->Position());
    EXPECT_TRUE(RunUntil([] { return HrWindow().IsPageDisplayed(); }, 2));
}

TEST_F(HrWindowTest, AVideoHiresTheVacancyItWasWatchedForAndOnlyIfItIsStillOpen) {
    PlayToLobbyDesk();
    OpenDesk(1);
    Press("Hire 1 Video");
    // The window turns to the lobby while the video for zone 1 is running. The hire must go to the
    // row that was pressed, not to the zone now shown.
    HrWindow().ApplyNurseSettings(ZoneAt(0));
    WatchVideo();
    EXPECT_EQ(Hired(1), 1);
    EXPECT_FALSE(LobbyStaff::IsAnyHired());

    OpenDesk(1);
    Press("Hire 2 Video");
    // The vacancy is filled by other means during the video. The reward then comes too late and
    // must not add a third nurse.
    ZoneAt(1).UnlockNurse(false);
    WatchVideo();
    EXPECT_EQ(ZoneAt(1).ActiveNurses().size(), 2);
}

TEST_F(HrWindowTest, EitherLobbyHireOpensTheWayToTheSecondZone) {
    PlayToLobbyDesk();
    SetMoney(1000);
    OpenDesk(0);
    // In the lobby the rows do not wait for each other: the second is hired while the first stays
    // vacant.
    Press("Hire 2 Money");
    EXPECT_TRUE(LobbyStaff::IsHired(LobbyStaffType::ClothWasher));
    EXPECT_FALSE(LobbyStaff::IsHired(LobbyStaffType::Receptionist));
    Settle();
    EXPECT_TRUE(IsOffered(ZoneAt(2)));
    EXPECT_TRUE(HasControl());
}

// A row's designation is the name of the role that its hire is given.
TEST_F(HrWindowTest, EachRowIsDesignatedByItsRole) {
    const auto designations = [] {
        std::vector<std::string> shown;
        for (const DoctorUIPanel* row : Scenes::FindAll<DoctorUIPanel>()) {
            // The search also finds rows that are not on the screen, so those are left out.
            if (PointerRouter::IsShown(row->GetObject())) shown.push_back(row->designation->GetText());
        }
        return shown;
    };

    PlayToLobbyDesk();
    OpenDesk(0);
    EXPECT_EQ(designations(), (std::vector<std::string>{"Registration", "PickClothes"}));
    // Starts at 1 because the lobby's two rows have different roles, checked above. In a nurse
    // zone both rows carry the one role of its service queue.
    for (int zone = 1; zone < static_cast<int>(TheLevel().zones.size()); zone++) {
        HrWindow().ApplyNurseSettings(ZoneAt(zone));
        Step();
        const std::string role(Item::TypeName(ZoneAt(zone).ServiceQueue().serviceType));
        EXPECT_EQ(designations(), (std::vector<std::string>{role, role})) << zone;
    }
}

// Every nurse's skin and hair are as her row's portrait shows them, through a change of uniform and a restart.
TEST_F(HrWindowTest, EachNurseLooksAsHerRowsPortraitShowed) {
    const Paint slots[] = {"$skin", "$hair"};
    const auto portrait = [&](int row) {
        // The portrait is a picture drawn from a model, so the expected colours are the defaults
        // of that model.
        const Name picture = Sprites::ModelOf(ZoneAt(1).Roster().nurseSettings[row].preview);
        std::vector<uint32_t> colors;
        for (const Paint& slot : slots) {
            colors.push_back(ModelLibrary::Get().FindModel(picture)->DefaultColor(slot).Packed());
        }
        return colors;
    };
    const auto shown = [&](int row) {
        const Model& body = *ZoneAt(1).ActiveNurses().at(row)->uniform->GetObject().FindInChildren<Model>();
        std::vector<uint32_t> colors;
        // This asks the body for the colour it really resolves, including whatever was set on this
        // nurse alone.
        for (const Paint& slot : slots) colors.push_back(body.Resolve(slot).Packed());
        return colors;
    };

    PlayToLobbyDesk();
    SetMoney(100'000);
    OpenDesk(1);
    // The two portraits have to differ, or nurses with swapped looks would pass unnoticed.
    EXPECT_NE(portrait(0), portrait(1));
    Press("Hire 1 Money");
    Step(2);
    Press("Hire 2 Money");
    Step(2);
    for (int row = 0; row < 2; row++) EXPECT_EQ(shown(row), portrait(row)) << row;

    // A new uniform repaints the body, and skin and hair must come through it unchanged.
    ZoneAt(1).ActiveNurses()[0]->ChangeClothTexture(ZoneAt(1).ActiveNurses()[0]->zoneStaffTextureV1);
    Step();
    EXPECT_EQ(shown(0), portrait(0));

    // The looks have to be the same after the nurses are restored from the save.
    QuitAndBoot();
    for (int row = 0; row < 2; row++) EXPECT_EQ(shown(row), portrait(row)) << row;
}

}  // namespace
}  // namespace wardsim
