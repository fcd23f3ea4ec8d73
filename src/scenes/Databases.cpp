/*
 * Turns the JSON registries and the upgrade table into lists of currencies, items, particles and
 * upgrades. The loaders go entry by entry and convert the fields, and several refuse keys they do
 * not know. Models and particles are not built here: the lists hold templates whose functions fill
 * an object when it is created.
 */
#include "scenes/Databases.h"

#include "core/Upgrades.h"
#include "platform/base/Assets.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"

namespace wardsim {
namespace {

// Without an entry of each of the needed types the game would run, but could not be played.
std::vector<Data> Registry(std::string_view name, std::initializer_list<std::string_view> neededTypes = {}) {
    const Data registry = Assets::Load("registries.json")[name];
    for (const std::string_view type : neededTypes) {
        const auto isOfType = [type](const Data& entry) { return entry["type"].AsText() == type; };
        // Presence is all that is checked, so further types and repeated entries pass.
        registry.Expect(std::ranges::any_of(registry.Items(), isOfType), "an entry of the type " + std::string(type));
    }
    return registry.Items();
}

Currency::Type ReadCurrencyType(const Data& name) {
    // The result is cast straight to the enum, so the names have to be listed in the order of its
    // values.
    return static_cast<Currency::Type>(name.AsChoice({Currency::kTypeNames[0], Currency::kTypeNames[1]}));
}

// The rules scale an item and its first child to fixed sizes; the model, below those, has the inverse.
Template ModelTemplate(const Data& entry) {
    // The model is optional: an entry without one gets an empty template, and its scales are not
    // looked at.
    if (!entry.Has("model")) return {};
    const Name model = entry["model"].AsName();
    const float holderScale = entry.Get("holderScale", 1.0f);
    const float shownAtScale = entry.Get("shownAtScale", 1.0f);
    // Their product is a divisor below, so a zero would give the shape an infinite scale.
    entry.Expect(holderScale > 0 && shownAtScale > 0, "scales above 0");
    // The captures are copies because the function runs after this one has returned.
    return {model, [=](Object& object) {
                Object& holder = object.AddChild("Holder");
                holder.SetLocalScale(holderScale);
                Object& shape = holder.AddChild(model);
                // With holderScale 0.5 and shownAtScale 4 the shape gets 1 / 2 = 0.5. Under the
                // holder that makes 0.25, and an item scaled to 4 brings the model back to 1.
                shape.SetLocalScale(1 / (holderScale * shownAtScale));
                Model::Attach(shape, model);
            }};
}

void ReadStage(const Data& data, MovementSpeedStage& stage) {
    // The price is allowed here but read in ReadUpgrade, as every kind of stage has one.
    data.AllowOnly({"price", "speed", "acceleration"});
    stage.playerMovementSpeed = data["speed"].AsFloat(0.1f);
    stage.playerAcceleration = data["acceleration"].AsFloat(0.1f);
}

void ReadStage(const Data& data, CharacterStrengthUpgradeStage& stage) {
    data.AllowOnly({"price", "items"});
    stage.itemsCapacity = data["items"].AsInt(1);
}

void ReadStage(const Data& data, PickUpSpeedStage& stage) {
    data.AllowOnly({"price", "pickUp", "register", "service"});
    stage.itemPickUpDuration = data["pickUp"].AsFloat(0.01f);
    stage.registerDuration = data["register"].AsFloat(0.01f);
    stage.serviceDuration = data["service"].AsFloat(0.01f);
}

// Kind decides the type of the stages, and that type selects the ReadStage overload, so a new kind
// of upgrade needs an overload of its own.
template <class Kind>
std::unique_ptr<BaseUpgrade> ReadUpgrade(const Data& upgrades, UpgradeType type) {
    const Data data = upgrades[UpgradeTypeName(type)];
    data.AllowOnly({"title", "icon", "stages"});
    auto upgrade = std::make_unique<Kind>();
    upgrade->upgradeType = type;
    upgrade->title = data["title"].AsText();
    upgrade->icon = data["icon"].AsName();

    data["stages"].Expect(data["stages"].Size() > 0, "at least one stage");
    for (const Data& entry : data["stages"].Items()) {
        // This must be read before emplace_back, after which the list is no longer empty. The
        // first stage costs 0 whatever its entry says, and the later ones must name a price:
        // entries with none, 100 and 250 give 0, 100 and 250.
        const bool isFirst = upgrade->upgrades.empty();
        auto& stage = upgrade->upgrades.emplace_back();
        stage.price = isFirst ? 0 : entry["price"].AsInt(1);
        stage.previewSprite = upgrade->icon;
        ReadStage(entry, stage);
    }
    return upgrade;
}

}  // namespace

std::vector<Currency> LoadCurrencies() {
    std::vector<Currency> currencies;
    for (const Data& entry : Registry("currencies", {Currency::kTypeNames[0], Currency::kTypeNames[1]})) {
        entry.AllowOnly({"type", "icon", "model", "displayAlways"});
        currencies.push_back({.currencyType = ReadCurrencyType(entry["type"]),
                              .icon = entry["icon"].AsName(),
                              .model = ModelTemplate(entry),
                              .displayAlways = entry.Get("displayAlways", false)});
    }
    return currencies;
}

std::vector<Item> LoadItems() {
    std::vector<Item> items;
    for (const Data& entry : Registry("items", {"PickClothes", "HangedRobe"})) {
        entry.AllowOnly({"type", "model", "height", "holderScale", "shownAtScale"});
        // The icon follows from the type, so PickClothes gets "icon/PickClothes", and an icon key
        // in the entry would be refused above.
        items.push_back({.itemType = Item::ReadType(entry["type"]),
                         .icon = "icon/" + entry["type"].AsText(),
                         .model = ModelTemplate(entry),
                         .modelHeight = entry.Get("height", 0.0f)});
    }
    return items;
}

std::vector<Particle> LoadParticles() {
    std::vector<Particle> particles;
    for (const Data& entry : Registry("particles")) {
        const Name effect = entry.AsName();
        // A particle's entry is a bare name that serves as its key, its template's name and its
        // effect. The function copies it, since the loop variable is gone by the time an object is
        // created.
        particles.push_back(
            {effect.Text(), {effect, [effect](Object& object) { object.Add<ParticleSystem>(effect); }}});
    }
    return particles;
}

// The order of the list is set by these calls and not by the file, where each upgrade is looked up
// by its type's name.
std::vector<std::unique_ptr<BaseUpgrade>> LoadUpgrades() {
    const Data data = Assets::Load("upgrades.json");
    std::vector<std::unique_ptr<BaseUpgrade>> upgrades;
    upgrades.push_back(ReadUpgrade<MovementSpeedUpgrade>(data, UpgradeType::PlayerMovementSpeed));
    upgrades.push_back(ReadUpgrade<CharacterStrengthUpgrade>(data, UpgradeType::PlayerStrength));
    upgrades.push_back(ReadUpgrade<PickUpSpeedUpgrade>(data, UpgradeType::PlayerPickUpTime));
    return upgrades;
}

}  // namespace wardsim
