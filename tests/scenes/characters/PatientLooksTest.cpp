/*
 * Spawns patients and switches their looks through ChangeVisitor, checking what must survive a
 * switch: one visible figure, the animator that the patient drives, the material and the
 * briefcase. Spawn keeps the newest patient in the fixture, and Shown and Material read through
 * its ChangeVisitor, so they follow each switch but need a Spawn first. GetRequiredCharacter
 * brings up the look for a service, and OpenInstantiatedCharacters with None returns to the plain
 * one, as between two visits.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "operations/patients/BriefcaseHolder.h"
#include "operations/patients/ChangeVisitor.h"
#include "operations/patients/ShockTherapyCloths.h"
#include "operations/patients/VisitorBehaviour.h"
#include "operations/patients/VisitorVariantsHandler.h"
#include "platform/animation/Animator.h"
#include "platform/base/UnknownAssets.h"
#include "platform/render/Model.h"
#include "scenes/characters/PatientTemplates.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

using Type = Item::Type;

class PatientLooksTest : public AppTest {
protected:
    // Overwrites both references without removing the earlier patient, so a test that spawns in a
    // loop looks at the newest each time.
    void Spawn(const Template& source) {
        Object& object = source.Instantiate();
        patient = object.Get<VisitorBehaviour>();
        looks = object.Get<ChangeVisitor>();
    }

    Object& Shown() const { return *looks->originalCharacter; }
    Name Material() const { return Shown().Get<Model>().GetMaterial(); }
    // A look whose clone has not been made yet counts as not shown.
    long ShownCount() const {
        return std::ranges::count_if(looks->characterToChangeInto,
                                     [](auto& look) { return look.clone && look.clone->IsActive(); });
    }

    Ref<VisitorBehaviour> patient;
    Ref<ChangeVisitor> looks;
};

TEST_F(PatientLooksTest, EveryLookIsMadeOnceShownAloneAndOfTheSamePerson) {
    Spawn(PatientTemplate());
    const Object* plain = &Shown();
    const Name material = Material();
    const ModelData* hair = &Shown().FindDescendant("hair")->Get<Model>().GetData();

    // Holds addresses over both visits: a look that was made anew the second time would add an
    // entry and spoil the count at the end.
    std::set<const Object*> made;
    for (int visit = 0; visit < 2; visit++) {
        for (const auto& look : looks->characterToChangeInto) {
            looks->GetRequiredCharacter(look.reqService);
            made.insert(&Shown());
            EXPECT_EQ(ShownCount(), 1);
            EXPECT_EQ(patient->visitorAnimator, &Shown().Get<Animator>());
            EXPECT_EQ(Material(), material);
            const Object& shownHair = *Shown().FindDescendant("hair");  // hidden under a bandage
            // Compared by address: the hair must be the very same model data, not merely similar.
            EXPECT_TRUE(!shownHair.IsActive() || &shownHair.Get<Model>().GetData() == hair);
        }
        looks->OpenInstantiatedCharacters(Type::None);
        EXPECT_EQ(&Shown(), plain);
        EXPECT_EQ(ShownCount(), 1);
    }
    EXPECT_THAT(made, testing::SizeIs(std::size(kTreatments) + 2));  // and the plain look and the gown
    EXPECT_THAT(UnknownAssets::All(), testing::IsEmpty());
}

TEST_F(PatientLooksTest, ThreeInFiveWalkNormally) {
    std::map<VisitorWalkingStyles, int> counts;
    for (int i = 0; i < 500; i++) {
        Spawn(PatientTemplate());
        // A missing style is counted as DrunkWalking, so the check for zero below catches both
        // that style and none at all.
        counts[patient->visitorVariantsHandler->visitorInitialWalkingStyle.value_or(
            VisitorWalkingStyles::DrunkWalking)]++;
    }
    // For 500 independent draws, a chance of 0.6 gives 300 with a standard deviation of about 11,
    // and 0.2 gives 100 with about 9. Both tolerances are more than three and a half deviations
    // wide, so chance rarely fails them.
    EXPECT_NEAR(counts[VisitorWalkingStyles::NormalWalking], 300, 40);
    EXPECT_NEAR(counts[VisitorWalkingStyles::InjuredRunning], 100, 35);
    EXPECT_EQ(counts[VisitorWalkingStyles::DrunkWalking], 0);
}

TEST_F(PatientLooksTest, TheGownFlashesUntilItIsStoppedOrHidden) {
    Spawn(PatientTemplate());
    looks->GetRequiredCharacter(Type::Changedclothes);
    const Name normal = Material();
    auto& cloths = Shown().Get<ShockTherapyCloths>();

    cloths.GiveShock();
    // A second shock during the first: the single stop below has to end both.
    cloths.GiveShock();
    std::set<Name> seen;
    for (int frame = 0; frame < 20; frame++, Step()) seen.insert(Material());
    // Equality asks for both shock materials within the 20 frames and for no other, the normal one
    // included.
    EXPECT_EQ(seen, (std::set{cloths.shockMat, cloths.shockMatCurrent}));
    cloths.StopGivingShock();
    RunFor(0.2f);
    EXPECT_EQ(Material(), normal);

    cloths.GiveShock();
    // Nothing stops this shock by name. Hiding the gown has to end it, or it would still be
    // flashing when it is shown again.
    looks->GetRequiredCharacter(Type::Shock);
    looks->GetRequiredCharacter(Type::Changedclothes);
    RunFor(0.2f);
    EXPECT_EQ(Material(), normal);
}

TEST_F(PatientLooksTest, AVipsBriefcaseFollowsItsLookAndIsShutAgainAtTheNextVisit) {
    Spawn(VipTemplate());
    patient->isVIP = true;
    looks->GetRequiredCharacter(Type::Dental);
    ASSERT_EQ(patient->briefcase, Shown().Get<BriefcaseHolder>().briefcase);
    // Taken before the case is opened, to compare with after the next visit begins.
    const Quat carried = patient->briefcase->Child(0).LocalRotation();

    patient->PresentBriefcase();
    RunFor(1);
    // The predicate accepts everything, so the grip is posed wherever the camera happens to look.
    Animator::PoseSeen([](Vec3, float) { return true; });
    EXPECT_NEAR(Shown().FindDescendant("grip")->Right().y, -1, 0.01f);  // level, with the lid on top
    EXPECT_EQ(patient->briefcaseAnimator->CurrentState(), "briefcaseOpen");

    looks->OpenInstantiatedCharacters(Type::None);
    looks->GetRequiredCharacter(Type::Dental);
    Step();
    EXPECT_EQ(patient->briefcase->Child(0).LocalRotation(), carried);
    EXPECT_EQ(patient->briefcaseAnimator->CurrentState(), "briefcaseShut");
    EXPECT_FALSE(patient->briefcaseGlowParticle->IsActive());
}

}  // namespace
}  // namespace wardsim
