/*
 * Checks when a door opens and closes as tagged characters come and go. The door and the
 * characters are built without a position, so whoever Enter builds is in the doorway at once, and
 * switching an object off is how it leaves.
 */
#include "core/PhysicsHelper.h"
#include "platform/physics/Collider.h"
#include "support/AppTest.h"
#include "world/DoorBehaviour.h"

namespace wardsim {
namespace {

class DoorTest : public AppTest {
protected:
    DoorTest() {
        Build([this](Object& object) {
            Collider::AddBox(object, Vec3(6));
            door = object.Add<DoorBehaviour>();
            door->leftDoorTransform = object.AddChild("Left");
            door->rightDoorTransform = object.AddChild("Right");
        });
    }

    static Object& Enter(Name tag) {
        return Build([tag](Object& object) {
            object.tag = tag;
            Collider::AddCharacter(object);
        });
    }

    // Gives the door a second to open, takes one character away and gives it a second to close.
    // With three inside, the answers are open, open and closed.
    bool IsOpenAfter(Object& leaver) {
        RunFor(1);
        leaver.SetActive(false);
        RunFor(1);
        return door->IsOpened();
    }

    Ref<DoorBehaviour> door;
};

TEST_F(DoorTest, StaysOpenUntilTheLastOneLeaves) {
    Object& first = Enter(PhysicsHelper::kTagVisitor);
    Object& second = Enter(PhysicsHelper::kTagVisitor);
    EXPECT_TRUE(IsOpenAfter(Enter(PhysicsHelper::kTagPlayer)));
    EXPECT_TRUE(IsOpenAfter(first));
    EXPECT_FALSE(IsOpenAfter(second));

    door->keepItOpen = true;
    EXPECT_TRUE(IsOpenAfter(Enter(PhysicsHelper::kTagWorker)));
}

TEST_F(DoorTest, OpensAgainForOneWhoCameWhileItWasClosing) {
    Object& first = Enter(PhysicsHelper::kTagVisitor);
    RunFor(1);
    first.SetActive(false);
    // Half the closing time puts the next visitor in the middle of the movement.
    RunFor(door->closeTime / 2);
    Enter(PhysicsHelper::kTagVisitor);
    RunFor(1);
    EXPECT_TRUE(door->IsOpened());
}

}  // namespace
}  // namespace wardsim
