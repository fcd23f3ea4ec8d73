/*
 * Plays a new game from its first moments: the ambulance brings the doctor, the starter money lies
 * ready, and the building and then the counter are bought. The intro counts as over once the
 * level's ambulance is gone, and the tests wait for that before they touch anything. The others
 * look at what is on screen along the way: the drag hand, the building's label and the door of the
 * cab.
 */
#include <stdexcept>

#include "core/Sounds.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/Model.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/PlayerGraphics.h"
#include "support/Drawn.h"
#include "support/HospitalTest.h"
#include "world/PurchaseAreaBehaviour.h"

namespace wardsim {
namespace {

class NewGameTest : public HospitalTest {
protected:
    static PurchaseShop& Building() { return *TheLevel().shopEntrance; }

    void WatchIntro() {
        WatchIntroWhile([] {});
    }
    // Looks for the ambulance before each call, so `eachFrame` can use its parts. Fails if the
    // intro takes longer than 15 seconds.
    void WatchIntroWhile(const Function<void()>& eachFrame) {
        ASSERT_TRUE(RunUntil(
            [&] {
                if (!TheLevel().ambulance) return true;
                eachFrame();
                return false;
            },
            15));
    }
};

// The player feels each pile he takes, each step he pays and the purchase itself.
TEST_F(NewGameTest, IntroLeadsToTheStarterMoneyAndTheBuilding) {
    struct Phone : Device {
        void Vibrate(Haptic /*preset*/) override { buzzes++; }
        int buzzes = 0;
    };
    const auto phone = std::make_shared<Phone>();
    settings.device = phone;
    Boot();
    SoundPlayer::SetVibrationState(true);
    EXPECT_FALSE(Page().Joystick()->IsLive());
    WatchIntro();
    EXPECT_LT(glm::length(Flat(Player().Position() - TheLevel().spawnPointTutorial->Position())), 0.1f);
    // The counter is not for sale until the building has been bought.
    EXPECT_FALSE(ZoneAt(0).Counter()->Pad());
    EXPECT_EQ(phone->buzzes, 0);

    FlyTo(Building().moneyStackBehaviour->Position());
    EXPECT_EQ(Money(), 350);
    const int afterPiles = phone->buzzes;
    EXPECT_GT(afterPiles, 0);
    Buy(Building());
    EXPECT_EQ(Money(), 350 - Building().PriceAmount());
    EXPECT_EQ(SoundPlayer::PlayCount(Sounds::kTableOpen), 1);
    // At least one buzz for the paying and one for the purchase, on top of those for the piles.
    EXPECT_GE(phone->buzzes, afterPiles + 2);
    EXPECT_TRUE(Page().LevelUpTopBar()->IsActive());

    RunFor(1);
    Buy(*ZoneAt(0).Counter());
    EXPECT_EQ(LevelUpManager::Current().currentStars, 3);
}

TEST_F(NewGameTest, TheDragHandShowsOnlyInTheTutorialAndOnlyUntilTheFirstTouch) {
    const auto handShows = [] {
        // The hand may be gone altogether and not just switched off, so a null reference counts as
        // hidden.
        const Object* hand = Page().Joystick()->pointerGameObject.Get();
        return hand && hand->IsActive();
    };
    Boot();
    WatchIntro();
    EXPECT_TRUE(handShows());
    Steer({0, 1});
    Release();
    Step();
    EXPECT_FALSE(handShows());

    BootAfterTutorial();
    EXPECT_FALSE(handShows());
}

// When the joystick is given back, and once the camera has caught up, on a short screen and a tall one.
TEST_F(NewGameTest, TheDoctorLeavesTheBuildingsLabelReadable) {
    for (const Vec2& screen : {Vec2(540, 960), Vec2(1080, 2340)}) {
        SCOPED_TRACE(screen.y);
        settings.device->screenSize = screen;
        Boot();
        WatchIntro();
        for (int look = 0; look < 2; ++look) {
            const Model& doctor = Player().Graphics().superhero->Get<Model>();
            // The head's bounds are the model's own, so the part's world matrix brings them to
            // where it is now. The gap to the label is then measured on the screen, with the head
            // as a ball.
            const Bounds head = ShapesOf(doctor, "head").Moved(doctor.Part("head").WorldMatrix());
            const Rect label = OnScreen(WidgetFrame::Of(Building().Pad()->captionText->GetObject()));
            EXPECT_GT(GapBetween(head.centre, head.extent.x, label), 0) << "look " << look;
            RunFor(3);
        }
    }
}

// The doctor reaches 1.3 from his middle, and the door is thin.
TEST_F(NewGameTest, TheCabDoorSwingsClearOfTheDoctor) {
    Boot();
    const Model& ambulance = TheLevel().ambulance->Get<Model>();
    const Object& leaf = ambulance.Part("doorLeaf");
    const Bounds& bounds = ShapesOf(ambulance, "doorLeaf");
    // The leaf is longest along z: the hinge is at the +z end and the free edge at the other.
    const Vec3 alongLeaf{0, 0, bounds.extent.z};

    float nearest = 100;
    WatchIntroWhile([&] {
        const Vec3 hinge = Flat(leaf.ToWorld(bounds.centre + alongLeaf));
        const Vec3 edge = Flat(leaf.ToWorld(bounds.centre - alongLeaf));
        const Vec3 doctor = Flat(Player().Position());
        // Finds the nearest point of the leaf, 0 at the hinge and 1 at the edge. With the hinge at
        // (0, 0), the edge at (2, 0) and the doctor at (1, 1), this is 2 / 4 = 0.5, and the
        // distance is 1.
        const float along = Clamp01(glm::dot(doctor - hinge, edge - hinge) / LengthSquared(edge - hinge));
        nearest = std::min(nearest, glm::distance(doctor, hinge + (edge - hinge) * along));
    });
    // His reach of 1.3 and 0.2 to spare.
    EXPECT_GT(nearest, 1.5f);
}

TEST_F(NewGameTest, UnboughtBuildingKeepsWhatWasPaidAndOffersTheMoneyAgain) {
    Boot();
    WatchIntro();
    // Less than the price, so all of it goes into the pad and the building stays unbought.
    SetMoney(10);
    FlyTo(Building().Pad()->Position());
    RunFor(2);

    QuitAndBoot();
    EXPECT_EQ(Building().PlacedCurrencyAmount(), 10);
    EXPECT_EQ(Building().moneyStackBehaviour->CollectedMoney(), 350);
}

}  // namespace
}  // namespace wardsim
