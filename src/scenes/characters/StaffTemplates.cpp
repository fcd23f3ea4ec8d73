#include "scenes/characters/StaffTemplates.h"

#include "core/PhysicsHelper.h"
#include "operations/staff/NurseBehaviour.h"
#include "operations/staff/StaffUniform.h"
#include "platform/animation/Animator.h"
#include "platform/render/Model.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/characters/CharacterKit.h"

namespace wardsim {
namespace {

const Name kNurse = "nurse";
const Name kReceptionist = "receptionist";
const Name kWasher = "washer";
const Name kShopKeeper = "shopKeeper";
const Name kSecretary = "secretary";

const Name kSkin = "skin";
const Name kHair = "hair";

// The number wraps round the list, so with 4 looks, look 6 gives 6 % 4 = 2. The list must not be
// empty, as its size is the divisor. Only skin and hair are set, and Recolour leaves a model's
// other slots as they were.
Slots NurseColors(int look) {
    const auto& looks = CharacterSettings::Get().nurses;
    const CharacterSettings::Complexion& complexion = looks[static_cast<size_t>(look) % looks.size()];
    Slots colors;
    colors.Set(kSkin, complexion.skin);
    colors.Set(kHair, complexion.hair);
    return colors;
}

void Recolour(Model& model, const Slots& colors) {
    for (const auto& [slot, color] : colors.All()) model.SetSlot(slot, color);
}

// There are many nurses, so they differ. The others look like their portraits.
void BuildBody(Name uniform, Object& body, int look) {
    Model& model = Model::Attach(body, uniform);
    if (uniform == kReceptionist || uniform == kWasher || uniform == kShopKeeper) return;
    Recolour(model, NurseColors(look));
}

NurseBehaviour& BuildStaff(Object& object, Name firstUniform, const CharacterSettings::Agent& agent) {
    MakeWalker(object, PhysicsHelper::kTagWorker, agent);
    auto& staff = object.Add<NurseBehaviour>();
    Object& graphics = object.AddChild("Graphics");
    staff.visitorAnimator = AddCharacterAnimator(graphics, "staff");
    staff.carryingContainer = AddStackHolder(object);
    staff.speedUpParticle = AddEffect(object, "staffSpeedUp");

    // The animator and the body builder are set before Wear is called, so that both are in place
    // when the first uniform goes on.
    auto& uniform = graphics.Add<StaffUniform>();
    uniform.animator = staff.visitorAnimator;
    uniform.buildBody = BuildBody;
    uniform.Wear(firstUniform);

    staff.uniform = uniform;
    staff.receptionistTexture = kReceptionist;
    staff.clothWasherTexture = kWasher;
    staff.pharmacistTexture = kShopKeeper;
    staff.zoneStaffTexture = kNurse;
    staff.zoneStaffTextureV1 = "nurseQuick";
    staff.zoneStaffTextureV2 = "nurseFast";
    staff.zoneStaffTextureV3 = "nurseFastest";
    return staff;
}

void BuildShopKeeper(Object& object) {
    NurseBehaviour& keeper = BuildStaff(object, kShopKeeper, CharacterSettings::Get().shopKeeperAgent);
    // The first box sits at height 2.2, unturned and at full size; the second at 3.4, turned 12
    // degrees and scaled to 0.7. So boxesInHand runs from bottom to top. Both start hidden.
    for (const float tier : {0.0f, 1.0f}) {
        Object& box = object.AddChild("Box", {0, 2.2f + tier * 1.2f, 2.1f});
        box.SetLocalEuler({0, tier * 12, 0});
        box.SetLocalScale(1 - tier * 0.3f);
        box.SetActive(false);
        Model::Attach(box, "stockBox");
        keeper.boxesInHand.emplace_back(box);
    }
}

Model& BuildFigure(Object& object, Name model, Name controller) {
    Model& figure = Model::Attach(object, model);
    AddCharacterAnimator(object, controller);
    return figure;
}

}  // namespace

Name NursePortrait(Name model, int look) {
    return "model/" + ModelLibrary::Recoloured(model, NurseColors(look)).Text();
}

Slots SecretaryLook(int zoneId) {
    const CharacterSettings::SecretaryLooks& looks = CharacterSettings::Get().secretaries;
    const auto pick = [&](const auto& list, int step) {
        return list[static_cast<size_t>(zoneId * step) % list.size()];
    };
    // The lambda returns a copy, so setting skin and hair here leaves the settings' clothes list
    // unchanged. With 6 entries in each list, zone 2 takes skin 2 but hair 10 % 6 = 4. A hair list
    // of 5 would give each zone entry 0.
    Slots colors = pick(looks.clothes, 1);
    colors.Set(kSkin, pick(looks.skin, 1));
    colors.Set(kHair, pick(looks.hair, 5));
    return colors;
}

Template NurseTemplate() {
    return {"Nurse", [](Object& object) { BuildStaff(object, kNurse, {}); }};
}

Template ShopKeeperTemplate() { return {"ShopKeeper", BuildShopKeeper}; }

void BuildSeatedSecretary(Object& object, const Slots& look) {
    Recolour(BuildFigure(object, kSecretary, "secretary"), look);
}

Object& BuildWalkInNurse(Object& object, const Slots& look) {
    Object& walker = object.AddChild("walker");
    Recolour(BuildFigure(walker, kSecretary, "standIn"), look);
    // This animator sits on the parent, beside the walker's own. Its cull radius is doubled to
    // allow for a figure that starts well away from the seat.
    AddCharacterAnimator(object, "walkIn").cullRadius *= 2;
    return walker;
}

void BuildStandInNurse(Object& object, Item::Type role, int look) {
    Name uniform = kNurse;
    if (role == Item::Type::Registration) uniform = kReceptionist;
    if (role == Item::Type::PickClothes) uniform = kWasher;
    Model& figure = BuildFigure(object, uniform, "standIn");
    if (uniform == kNurse) Recolour(figure, NurseColors(look));
}

}  // namespace wardsim
