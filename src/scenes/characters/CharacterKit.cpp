/*
 * Reads the characters' settings from characters.json and offers the building steps that the
 * character templates share. The settings are read on the first call of Get and kept from then on.
 * The helpers each add one thing to an object, such as a walker's agent, an animator, a stack
 * holder or an effect, and return it so that the caller can set it up further.
 */
#include "scenes/characters/CharacterKit.h"

#include "platform/animation/Animator.h"
#include "platform/base/Assets.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace wardsim {
namespace {

constexpr float kCullRadius = 10;  // from the feet, with room for a hat and the shadow
constexpr Vec3 kStackPosition{0, 3.1f, 2.1f};
constexpr float kCarriedGownScale = 0.15f;  // the carrier gives each gown this scale

CharacterSettings::Agent ReadAgent(const Data& data) {
    data.AllowOnly({"speed", "acceleration", "angularSpeed"});
    // The values go in by position, so their order must stay that of the fields in Agent. The
    // lower bounds keep all three above zero.
    return {data["speed"].AsFloat(0.1f), data["acceleration"].AsFloat(0.1f), data["angularSpeed"].AsFloat(1)};
}

std::vector<Color> ReadColors(const Data& list) {
    std::vector<Color> colors;
    for (const Data& color : list.Items()) colors.push_back(color.AsColor());
    // Refuses an empty list, as a secretary has to draw one colour from it.
    list.Expect(!colors.empty(), "at least one");
    return colors;
}

CharacterSettings::SecretaryLooks ReadSecretaries(const Data& data) {
    data.AllowOnly({"skin", "hair", "clothes"});
    CharacterSettings::SecretaryLooks looks{ReadColors(data["skin"]), ReadColors(data["hair"]), {}};
    for (const Data& clothes : data["clothes"].Items()) {
        Slots& slots = looks.clothes.emplace_back();
        // An outfit names the slots it colours, so outfits may differ in which slots they set.
        for (const auto& [slot, color] : clothes.Members()) slots.Set(slot, color.AsColor());
    }
    data["clothes"].Expect(!looks.clothes.empty(), "at least one");
    return looks;
}

CharacterSettings ReadSettings(const Data& data) {
    data.AllowOnly({"patientAgent", "vipAgent", "shopKeeperAgent", "patients", "nurses", "secretaries"});
    CharacterSettings settings;
    settings.patientAgent = ReadAgent(data["patientAgent"]);
    settings.vipAgent = ReadAgent(data["vipAgent"]);
    settings.shopKeeperAgent = ReadAgent(data["shopKeeperAgent"]);
    for (const Data& patient : data["patients"].Items()) {
        // Both lists grow together, so the same index in each gives the material and hair of one
        // entry.
        settings.patientMaterials.push_back(patient["material"].AsName());
        settings.patientHair.push_back(patient["hair"].AsName());
    }
    for (const Data& nurse : data["nurses"].Items()) {
        settings.nurses.push_back({nurse["skin"].AsColor(), nurse["hair"].AsColor()});
    }
    data["nurses"].Expect(!settings.nurses.empty(), "at least one");
    settings.secretaries = ReadSecretaries(data["secretaries"]);
    return settings;
}

}  // namespace

const CharacterSettings& CharacterSettings::Get() {
    // A local static is initialised once, even if several threads call at the same time. The
    // reference stays good for the rest of the run, and later changes to the JSON file are not
    // picked up.
    static const CharacterSettings settings = ReadSettings(Assets::Load("characters.json"));
    return settings;
}

// The player passes no settings and so walks with the defaults of Agent: 8, 30 and 540.
NavMeshAgent& MakeWalker(Object& object, Name tag, const CharacterSettings::Agent& settings) {
    object.tag = tag;
    Collider::AddCharacter(object);
    auto& agent = object.Add<NavMeshAgent>();
    // Still off on return, so whoever puts the character to use has to switch the agent on.
    agent.SetEnabled(false);
    agent.speed = settings.speed;
    agent.acceleration = settings.acceleration;
    agent.angularSpeed = settings.angularSpeed;
    return agent;
}

Animator& AddCharacterAnimator(Object& object, Name controller) {
    auto& animator = object.Add<Animator>(controller);
    animator.cullRadius = kCullRadius;
    return animator;
}

Object& AddStackHolder(Object& body) {
    Object& holder = body.AddChild("Storage", kStackPosition);
    // Undoes the scale that the carrier gives: the holder is at about 6.67, and 6.67 times 0.15
    // brings a gown back to 1.
    holder.SetLocalScale(1 / kCarriedGownScale);
    return holder;
}

ParticleSystem& AddEffect(Object& parent, Name effect, Vec3 localPosition, bool playOnEnable) {
    return parent.AddChild(effect, localPosition).Add<ParticleSystem>(effect, playOnEnable);
}

}  // namespace wardsim
