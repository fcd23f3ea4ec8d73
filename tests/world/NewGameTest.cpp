#include "core/Sounds.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/render/Mesh.h"
#include "platform/render/Model.h"
#include "support/HospitalTest.h"

namespace wardsim {
namespace {

class NewGameTest : public HospitalTest {
protected:
    static PurchaseShop& Building() { return *TheLevel().shopEntrance; }

    void WatchIntro() {
        WatchIntroWhile([] {});
    }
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

TEST_F(NewGameTest, IntroLeadsToTheStarterMoneyAndTheBuilding) {
    Boot();
    EXPECT_FALSE(Page().joystick->IsLive());
    WatchIntro();
    EXPECT_LT(glm::distance(Player().Position(), Vec3(-100.53f, 0.97f, -130.83f)), 0.1f);
    EXPECT_FALSE(ZoneAt(0).counter->Pad());

    FlyTo(Building().moneyStackBehaviour->Position());
    EXPECT_EQ(Money(), 350);
    Buy(Building());
    EXPECT_EQ(Money(), 350 - Building().priceAmount);
    EXPECT_EQ(SoundPlayer::PlayCount(Sounds::kTableOpen), 1);
    EXPECT_TRUE(Page().levelUpTopBar->IsActive());

    RunFor(1);
    Buy(*ZoneAt(0).counter);
    EXPECT_EQ(LevelUpManager::Current().currentStars, 3);
}

// The doctor reaches 1.3 from his middle, and the door is thin.
TEST_F(NewGameTest, TheCabDoorSwingsClearOfTheDoctor) {
    Boot();
    const Model& ambulance = TheLevel().ambulance->Get<Model>();
    const Object& leaf = *ambulance.FindPart("doorLeaf");
    const auto& parts = ambulance.GetData().parts;
    const auto part = std::ranges::find(parts, Name("doorLeaf"), &ModelPart::name);
    ASSERT_NE(part, parts.end());
    const Bounds bounds = part->GetMesh().bounds;
    const Vec3 alongLeaf{0, 0, bounds.extent.z};

    float nearest = 100;
    WatchIntroWhile([&] {
        const Vec3 hinge = Flat(leaf.ToWorld(bounds.centre + alongLeaf));
        const Vec3 edge = Flat(leaf.ToWorld(bounds.centre - alongLeaf));
        const Vec3 doctor = Flat(Player().Position());
        const float along = Clamp01(glm::dot(doctor - hinge, edge - hinge) / LengthSquared(edge - hinge));
        nearest = std::min(nearest, glm::distance(doctor, hinge + (edge - hinge) * along));
    });
    EXPECT_GT(nearest, 1.5f);
}

TEST_F(NewGameTest, UnboughtBuildingKeepsWhatWasPaidAndOffersTheMoneyAgain) {
    Boot();
    WatchIntro();
    SetMoney(10);
    FlyTo(Building().Pad()->Position());
    RunFor(2);

    QuitAndBoot();
    EXPECT_EQ(Building().placedCurrencyAmount, 10);
    EXPECT_EQ(Building().moneyStackBehaviour->CollectedMoney(), 350);
}

}  // namespace
}  // namespace wardsim
