/*
 * Builds the patient and the VIP, which share nearly all their parts. BuildVisitor adds the
 * walker, the look in own clothes, the list of looks to change into and the behaviour that ties
 * them together; BuildPatient and BuildVip then add what differs. BuildLook makes a body for the
 * first look and for the later ones alike, so a VIP gets hair or a hat and a briefcase in each of
 * them. Later looks are stored as templates and built on demand.
 */
#include "scenes/characters/PatientTemplates.h"

#include "core/PhysicsHelper.h"
#include "interface/ambient/ClothColliderManager.h"
#include "interface/indicators/WaitingIcon.h"
#include "operations/patients/AnimalsDatabase.h"
#include "operations/patients/BriefcaseHandler.h"
#include "operations/patients/BriefcaseHolder.h"
#include "operations/patients/ChangeVipPatient.h"
#include "operations/patients/ChangeVisitor.h"
#include "operations/patients/ShockTherapyCloths.h"
#include "operations/patients/VisitorAnimatorCallbackHandler.h"
#include "operations/patients/VisitorBehaviour.h"
#include "operations/patients/VisitorVariantsHandler.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/characters/CharacterKit.h"
#include "scenes/templates/Indicators.h"

namespace wardsim {
namespace {

using Type = Item::Type;

// With the radius below, the sphere reaches from 3.15 to 6.15 above the patient's origin.
constexpr Vec3 kHeadCentre{0, 4.65f, 0};
constexpr float kHeadRadius = 1.5f;
constexpr Vec3 kHandPosition{0.35f, -1.4f, 0};  // on the right arm
constexpr Vec3 kRaisedArmEuler{-80, -12, 0};    // as in the clip "carry"
// The patient scales the robe to 70.53, and it has its own size at 1.5. It is carried a little smaller.
constexpr float kHandScale = 0.75f * 1.5f / 70.53f;
constexpr Vec3 kRobeHookAt{-0.95f, 1, 2.3f};  // from the raised hand
constexpr Vec3 kRobeEuler{66, 0, 0};
constexpr float kVipBubbleHeight = 7.6f;  // above the top hat

const Name kPutBriefcaseAway = "PutBriefcaseAway";
const Name kTakeBriefcase = "TakeBriefcase";

// Placed so that a robe lies across the raised arms. Hanging, it would be seen edge-on all the way to the changing
// rooms.
Object& AddHand(const Model& body) {
    // Cancels the turn of the raised arm. While the arm is up, the hook's offset and the robe's
    // angles therefore count along the body's axes and not the arm's.
    const Quat upright = glm::inverse(Euler(kRaisedArmEuler));
    Object& hand = body.Part("armR").AddChild("Hand", kHandPosition + upright * kRobeHookAt);
    hand.SetLocalRotation(upright * Euler(kRobeEuler));
    // The robe ends up at 70.53 times this scale, which is 1.125, or three quarters of its own
    // 1.5.
    hand.SetLocalScale(kHandScale);
    return hand;
}

void AddBriefcase(Object& look, Object& hand) {
    // Made under the arm first, where kHandPosition has its meaning, and then moved under the
    // hand, which is turned and scaled to about 0.016.
    Object& briefcase = hand.Parent()->AddChild("Briefcase", kHandPosition);
    briefcase.SetParent(&hand);
    Object& grip = briefcase.AddChild("Pivot").AddChild("grip");
    // The inverse turn cancels kCarriedEuler: when the pivot is turned by that angle, the model
    // stands as it was made.
    grip.SetLocalRotation(glm::inverse(Euler(BriefcaseHolder::kCarriedEuler)));
    Model::Attach(grip, "briefcase");

    auto& holder = look.Add<BriefcaseHolder>();
    holder.briefcase = briefcase;
    holder.briefcaseAnimator = AddCharacterAnimator(briefcase, "briefcase");
    holder.glowParticle = AddEffect(look, "briefcaseGlow", {0, 3.6f, 2.4f}, /*playOnEnable=*/true).GetObject();

    auto& handler = look.Add<BriefcaseHandler>();
    handler.briefcase = briefcase;
    // Needs the look's Animator to be there already, which is why BuildLook adds it before the
    // briefcase. Other clip events pass through here without effect.
    look.Get<Animator>().onClipEvent.Add(handler, [&handler](Name event) {
        if (event == kPutBriefcaseAway) handler.DisableBriefcase();
        if (event == kTakeBriefcase) handler.EnableBriefcase();
    });
}

// A look that covers the head has its own "hair", and one that adds to it says where the hat can still perch.
void AddVipHair(const Model& look) {
    const bool isCovered = look.FindPart("hair") != nullptr;
    const Object* perch = look.FindPart("hatPerch");
    // A look with its own "hair" gets the hat model in place of the full hair. Both models have to
    // contain a "topHat", for the next line and for BuildVip.
    Model& hair = Model::Attach(look.Part("head").AddChild("hair"), isCovered ? "vipHat" : "vipHair");
    // Without a perch the hat stays where its model has it.
    if (perch) hair.Part("topHat").SetPose(perch->Position(), perch->Rotation());
}

Model& BuildLook(Object& look, Name modelName, bool isVip) {
    Model& model = Model::Attach(look, modelName);
    AddCharacterAnimator(look, "patient");
    if (isVip) {
        AddVipHair(model);
        AddBriefcase(look, AddHand(model));
    }
    return model;
}

void BuildGown(Object& look, Name modelName, bool isVip) {
    auto& cloths = look.Add<ShockTherapyCloths>();
    // Keeps hold of the body just built, so that the shock materials have a model to go on.
    cloths.characterShock = BuildLook(look, modelName, isVip);
    cloths.shockMat = "shockFlash";
    cloths.shockMatCurrent = "shockCurrent";
}

void AddLooks(Object& patient, Object& plainLook, bool isVip) {
    auto& change = patient.Add<ChangeVisitor>();
    const auto add = [&](Type key, Name model, auto build) {
        // The inner function captures by value because it may run long after AddLooks has
        // returned. The last field is empty, as no object exists yet for this look.
        change.characterToChangeInto.push_back(
            {key, {model, [=](Object& look) { build(look, model, isVip); }}, isVip, {}});
    };
    change.originalCharacter = plainLook;
    // The way back to the own clothes: no template, but the object that already exists.
    change.characterToChangeInto.push_back({Type::None, {}, isVip, plainLook});
    add(Type::Changedclothes, "patientGown", BuildGown);
    // The model's name is put together from the type's name, so each entry of kTreatments needs a
    // model called "patientAfter" and that name.
    for (const Type treatment : kTreatments)
        add(treatment, "patientAfter" + std::string(Item::TypeName(treatment)), BuildLook);
}

// The head is wider than the body's capsule. Only curtains need to know, so it stays out of the trigger step.
void AddClothSphere(Object& patient) {
    Collider& head = Collider::AddSphere(patient.AddChild("Cloth Sphere"), kHeadRadius, kHeadCentre);
    head.SetEnabled(false);
    patient.Add<ClothCollider>().sphereCollider = head;
}

VisitorBehaviour& BuildVisitor(Object& object, bool isVip) {
    const CharacterSettings& settings = CharacterSettings::Get();
    MakeWalker(object, PhysicsHelper::kTagVisitor, isVip ? settings.vipAgent : settings.patientAgent);
    AddClothSphere(object);

    Object& look = object.AddChild("Own Clothes");
    Model& model = BuildLook(look, isVip ? "vip" : "patient", isVip);
    look.Add<VisitorAnimatorCallbackHandler>();
    AddLooks(object, look, isVip);
    object.Add<VisitorVariantsHandler>().visitorRenderer = model;

    auto& visitor = object.Add<VisitorBehaviour>();
    visitor.visitorAnimator = look.Get<Animator>();
    // A VIP's hand was already made by BuildLook and is found as the briefcase's parent. A plain
    // patient has none yet, so one is added here; adding one for both would give the VIP a second
    // hand.
    visitor.carryingContainer = isVip ? look.Get<BriefcaseHolder>().briefcase->Parent() : &AddHand(model);
    visitor.visitorVariantsHandler = object.Get<VisitorVariantsHandler>();
    visitor.waitIcon = isVip ? AddWaitingIcon(object, kVipBubbleHeight) : AddWaitingIcon(object);
    return visitor;
}

void BuildPatient(Object& object) {
    VisitorVariantsHandler& variants = *BuildVisitor(object, /*isVip=*/false).visitorVariantsHandler;
    // Filled after BuildVisitor, because it creates the handler but leaves its variants to the
    // caller.
    variants.visitorTextureVariants = CharacterSettings::Get().patientMaterials;
    variants.hairVariants = CharacterSettings::Get().patientHair;
}

void BuildVip(Object& object) {
    VisitorBehaviour& vip = BuildVisitor(object, /*isVip=*/true);
    auto& bell = object.Add<AudioSource>();
    bell.clip = "vipArrival";
    // Not tied to a place, so the arrival is heard wherever the camera is.
    bell.positional = false;
    vip.showVipPopUp = AddRequestBubble(object, {0, kVipBubbleHeight, 0}, "icon/crown");
    // Hangs at the same height as the waiting icon and so starts hidden.
    vip.showVipPopUp->SetActive(false);

    auto& change = object.Add<ChangeVipPatient>();
    change.vipRenderer = vip.visitorVariantsHandler->visitorRenderer;
    // These parts are found by name in the finished VIP, so BuildVisitor must have attached the
    // body and the hair before.
    change.normalVipHair = object.FindDescendant("topHat");
    change.normalVipMoustache = object.FindDescendant("moustache");
    change.specialVipHair = object.FindDescendant("crown");
    change.normalVipTexture = "vip";
    change.specialVipTexture = "specialVip";
    // A list of one, so picking a variant gives the normal texture; the special one is left to
    // ChangeVipPatient.
    vip.visitorVariantsHandler->visitorTextureVariants = {change.normalVipTexture};
}

}  // namespace

Template PatientTemplate() { return {"Patient", BuildPatient}; }

Template VipTemplate() { return {"VIP", BuildVip}; }

// One template each for patients and VIPs; the database's first field is left empty.
AnimalsDatabase BuildAnimalsDatabase() { return {{}, {PatientTemplate()}, {VipTemplate()}}; }

}  // namespace wardsim
