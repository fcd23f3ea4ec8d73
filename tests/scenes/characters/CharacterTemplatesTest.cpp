/*
 * Stands the player's graphics, a shopkeeper, a VIP and a nurse up from their templates and drives
 * their animators by the bool names that the behaviours and treatments use, checking that the pose
 * answers. Both tests end by requiring UnknownAssets to be empty, so an asset reported there along
 * the way fails them as well.
 */
#include <gmock/gmock.h>

#include "operations/patients/VisitorBehaviour.h"
#include "operations/staff/NurseBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/base/UnknownAssets.h"
#include "player/PlayerBehavior.h"
#include "player/PlayerGraphics.h"
#include "scenes/characters/PatientTemplates.h"
#include "scenes/characters/PlayerTemplate.h"
#include "scenes/characters/StaffTemplates.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

using CharacterTemplatesTest = AppTest;

// An animator ignores a name that it does not know, so only this would notice one that is misspelt.
TEST_F(CharacterTemplatesTest, EveryBoolThatTheRulesSetChangesThePose) {
    using Player = PlayerBehavior;
    using Patient = VisitorBehaviour;
    // The graphics are a prefab of their own, so an inactive player is enough to reach them.
    const Object& player = PlayerTemplate().InstantiateInactive().Get<Player>().playerGraphicsPrefab.Instantiate();
    const std::pair<Animator*, std::vector<Name>> characters[] = {
        {player.Find<Animator>(), {Player::kDrive, Player::kRun, Player::kSpeedBikeOn, Player::kSuperhero}},
        {ShopKeeperTemplate().Instantiate().FindInChildren<Animator>(),
         {NurseBehaviour::kRun, NurseBehaviour::kShopKeeper}},
        {VipTemplate().Instantiate().FindInChildren<Animator>(),
         {Patient::kRun, Patient::kInjuredRun, Patient::kInjuredWalk, Patient::kSit, Patient::kClothesChanged,
          Patient::kHoldingBriefcase, Patient::kAttention}},
    };
    // The pair is copied out of the const array, which lets the treatment names be appended to the
    // copy.
    for (auto [animator, parameters] : characters) {
        for (const Item::Type treatment : kTreatments) parameters.emplace_back(Item::TypeName(treatment));
        for (const Name parameter : parameters) {
            // Cleared again before the next one is set, so that each parameter has to bring the
            // animator out of idle by itself.
            animator->SetBool(parameter, true);
            Step();
            EXPECT_NE(animator->CurrentState(), "idle") << parameter.Text();
            animator->SetBool(parameter, false);
        }
        EXPECT_EQ(animator->GetLayerIndex("Hands"), 1);
    }
    EXPECT_THAT(UnknownAssets::All(), testing::IsEmpty());
}

TEST_F(CharacterTemplatesTest, ANurseKeepsTreatingThroughAChangeOfUniform) {
    auto& nurse = NurseTemplate().Instantiate().Get<NurseBehaviour>();
    Animator& animator = *nurse.visitorAnimator;
    animator.SetBool("Vacc", true);
    for (const Name uniform : {nurse.zoneStaffTextureV1, nurse.zoneStaffTextureV2, nurse.zoneStaffTextureV3}) {
        nurse.ChangeClothTexture(uniform);
        Step();
        animator.Pose();
        // A change of uniform has to replace the figure under the animator, not add a second one.
        // Vacc is not set again, so the new figure must take the syringe up from the state it
        // finds.
        EXPECT_THAT(animator.GetObject().Children(), testing::SizeIs(1));
        EXPECT_TRUE(animator.FindBone("syringe")->IsActive());
    }

    animator.SetBool("Vacc", false);
    RunFor(0.3f);
    animator.Pose();
    EXPECT_FALSE(animator.FindBone("syringe")->IsActive());
    EXPECT_THAT(UnknownAssets::All(), testing::IsEmpty());
}

}  // namespace
}  // namespace wardsim
