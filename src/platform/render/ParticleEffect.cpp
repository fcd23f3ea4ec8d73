/*
 * Reads the particle effects from the assets and finds them by name. The first call of All reads
 * the whole folder: ReadAll makes an effect of each named list, and ReadEmitter checks and reads
 * each record in it. After that the list does not change, so pointers from Find stay good.
 */
#include "platform/render/ParticleEffect.h"

#include <limits>

#include "platform/base/Assets.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/ShapeReader.h"

namespace wardsim {
namespace {

// A single number stands for both ends: 2 gives the range (2, 2).
Vec2 ReadRange(const Data& record, std::string_view key, Vec2 fallback) {
    if (!record.Has(key)) return fallback;
    const Data value = record[key];
    return value.IsNumber() ? Vec2(value.AsFloat()) : value.AsVec2();
}

// A field left out keeps the value the Emitter starts with. A model takes precedence, and a shape
// beside it is not read.
Emitter ReadEmitter(const Data& record) {
    record.AllowOnly({"shape",     "model",   "count",  "delay", "rate", "duration", "life",
                      "size",      "speed",   "spread", "spin",  "at",   "area",     "radius",
                      "direction", "gravity", "drag",   "grow",  "fade", "colors",   "follow"});
    Emitter emitter;
    if (record.Has("model")) {
        emitter.model = ModelLibrary::Get().FindModel(record["model"].AsName());
        record["model"].Expect(emitter.model != nullptr, "the name of a model");
    } else {
        // The names must stand in the order of Emitter::Look, since the choice is cast to it:
        // "star" is at index 3, as is Look::Star.
        emitter.look = static_cast<Emitter::Look>(record["shape"].AsChoice(
            {"puff", "glow", "paper", "star", "sparkle", "plus", "heart", "bolt", "bubble", "streak", "ring"}));
    }
    emitter.count = record.Get("count", 0);
    emitter.delay = record.Get("delay", 0.0f);
    emitter.rate = record.Get("rate", 0.0f);
    record.Expect(emitter.count > 0 || emitter.rate > 0, "a count or a rate above 0");
    // A burst with no rate keeps a duration of 0, even if the record gives one. A stream without a
    // duration never ends by itself.
    if (emitter.rate > 0) emitter.duration = record.Get("duration", std::numeric_limits<float>::infinity());

    emitter.life = ReadRange(record, "life", emitter.life);
    record.Expect(emitter.life.x > 0 && emitter.life.x <= emitter.life.y, "a life above 0");
    emitter.size = ReadRange(record, "size", emitter.size);
    emitter.speed = ReadRange(record, "speed", emitter.speed);
    emitter.spin = ReadRange(record, "spin", emitter.spin);
    emitter.spread = ReadRange(record, "spread", emitter.spread);
    // A lone number is the widest spread, not a fixed one: 30 was read as (30, 30) and becomes (0,
    // 30).
    if (record.Has("spread") && record["spread"].IsNumber()) emitter.spread.x = 0;
    emitter.at = record.Get("at", emitter.at);
    emitter.area = record.Get("area", emitter.area);
    emitter.radius = record.Get("radius", emitter.radius);
    emitter.direction = Normalised(record.Get("direction", emitter.direction));
    emitter.gravity = record.Get("gravity", emitter.gravity);
    emitter.drag = record.Get("drag", emitter.drag);
    emitter.grow = record.Get("grow", emitter.grow);
    emitter.fade = record.Get("fade", emitter.fade);
    emitter.follow = record.Get("follow", emitter.follow);
    for (const Data& color : record.ItemsOf("colors")) emitter.colors.push_back(ReadShadedColor(color));
    // So that the list of colours always has one to pick.
    if (emitter.colors.empty()) emitter.colors.push_back(kWhite);
    return emitter;
}

std::vector<ParticleEffect> ReadAll() {
    std::vector<ParticleEffect> effects;
    for (const Data& file : Assets::LoadFolder("particles")) {
        for (const auto& [name, list] : file.Members()) {
            // Checked against the effects of all files read so far, so that Find has one match at
            // most.
            for (const ParticleEffect& other : effects) list.Expect(other.name != name, "a name no other effect has");
            ParticleEffect effect{.name = name};
            for (const Data& record : list.Items()) {
                const Emitter& emitter = effect.emitters.emplace_back(ReadEmitter(record));
                // A burst with a delay of 0.5 ends at 0.5; a stream with no delay and a duration
                // of 2 ends at 2, so together they give 2. One endless stream makes it infinite.
                // The reference to the emitter holds only until the next is added.
                effect.emitTime = std::max(effect.emitTime, emitter.delay + emitter.duration);
                effect.longestLife = std::max(effect.longestLife, emitter.life.y);
            }
            effects.push_back(std::move(effect));
        }
    }
    return effects;
}

}  // namespace

// A local static is set up once, even if several threads come here first together.
const std::vector<ParticleEffect>& ParticleEffect::All() {
    static const std::vector<ParticleEffect> effects = ReadAll();
    return effects;
}

// Null when no effect has the name.
const ParticleEffect* ParticleEffect::Find(Name name) {
    for (const ParticleEffect& effect : All()) {
        if (effect.name == name) return &effect;
    }
    return nullptr;
}

}  // namespace wardsim
