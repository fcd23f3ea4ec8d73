/*
 * Checks what an opening sets off: the camera tour after a zone and the next offer after a group
 * of stations. Both tests build the small parts by hand and attach them to zones of a hospital
 * started after the tutorial. Groups form a chain through nextGroup, in which each purchase puts
 * the following group up for sale.
 */
#include "core/CameraController.h"
#include "interface/TableZoneAdButtonBehaviour.h"
#include "operations/stations/DispenserBuilding.h"
#include "platform/render/VirtualCamera.h"
#include "support/HospitalTest.h"
#include "world/ZoneOpenAnimation.h"

namespace wardsim {
namespace {

class OpeningTest : public HospitalTest {
protected:
    void SetUp() override { BootAfterTutorial(); }

    // One with no stations, whose pad goes to `place`.
    static ServiceBehavior& AddLockedGroup(Vec3 place) {
        Object& object = Object::Create("Group");
        auto& group = object.Add<ServiceBehavior>();
        group.SetPrice(10);
        group.purchaseZoneTransform = object.AddChild("Pad", place);
        group.walkableZone = object.AddChild("Floor");
        // Starts switched off, so that the test can see the purchase switch it on.
        group.walkableZone->SetActive(false);
        group.lockObject = object.AddChild("Lock");
        group.solidLockContainer = group.lockObject->AddChild("Wall");
        group.purchaseLockContainer = group.lockObject->AddChild("Barrier");
        group.purchaseLeftSideTransform = group.purchaseLockContainer->AddChild("Left");
        group.purchaseRightSideTransform = group.purchaseLockContainer->AddChild("Right");
        // The one seat serves both lists, so a group that has opened ends up with a single waiting
        // chair.
        group.waitChairsPos = group.sitPos = {object.AddChild("Seat")};
        return group;
    }
};

TEST_F(OpeningTest, TheToursCameraVisitsTheEntranceAndTheDispenserAndThenGivesControlBack) {
    auto& opening = Object::Create("Opening").Add<SecondZoneOpenAnimation>();
    const Object& crate = *opening.disabledObjects.emplace_back(opening.GetObject().AddChild("Crate"));
    opening.OnZoneInitialised(ZoneAt(2));
    opening.OnZoneOpened();
    RunFor(1);
    EXPECT_FALSE(crate.IsActive());
    EXPECT_TRUE(Page().Joystick()->IsLive());  // no entrance, no tour

    opening.entrance = Object::Create("Entrance");
    // The same animation is used again, now with an entrance to show and with the lobby, which has
    // a dispenser.
    opening.OnZoneInitialised(ZoneAt(0));
    opening.OnZoneOpened();
    // Looks after 2, 4 and 6 seconds, once in each stage of the tour. The joystick must stay off
    // until the main camera is back.
    for (const CameraType camera : {CameraType::Entrance, CameraType::Dispenser, CameraType::Main}) {
        RunFor(2);
        EXPECT_EQ(CameraController::ActiveCamera(), camera);
        EXPECT_EQ(Page().Joystick()->IsLive(), camera == CameraType::Main);
    }
    EXPECT_EQ(CameraController::GetCamera(CameraType::Dispenser).virtualCamera->lookAt.Get(),
              &ZoneAt(0).Dispensers()[0]->GetObject());
}

TEST_F(OpeningTest, ABoughtGroupLosesItsLockAndOffersTheNextOne) {
    ServiceBehavior& own = AddLockedGroup({});
    ServiceBehavior& second = AddLockedGroup({-96, 0.97f, -78});
    ServiceBehavior& third = AddLockedGroup({-96, 0.97f, -66});
    // Needs no payment, so initialising it is enough to offer the second group.
    own.isPermanentOpened = true;
    own.nextGroup = second;
    second.nextGroup = third;
    own.Initialise(ZoneAt(2));
    EXPECT_FALSE(own.Pad() || third.Pad());
    // The group now for sale shows the barrier, and the one after it still shows the solid wall.
    EXPECT_TRUE(second.purchaseLockContainer->IsActive() && third.solidLockContainer->IsActive());

    // Exactly the two prices of 10.
    SetMoney(20);
    // The order matters: the third group gets its pad only when the second has been bought, and
    // Buy needs a payable pad.
    for (const ServiceBehavior* group : {&second, &third}) {
        EXPECT_FALSE(group->walkableZone->IsActive());
        Buy(*group);
        RunFor(1);
        EXPECT_FALSE(group->Pad() || group->lockObject->IsActive());
        EXPECT_TRUE(group->walkableZone->IsActive());
        EXPECT_EQ(group->waitChairs.size(), 1);
    }
    EXPECT_FALSE(Page().ZoneAdButton()->IsActive());
}

}  // namespace
}  // namespace wardsim
