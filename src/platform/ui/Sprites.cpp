/*
 * Reads every sprite file into one library on first use and answers lookups by name from it.
 * ReadSprite turns an entry into panels, rays or layers, and ReadPaint settles each layer's two
 * colours from the sprite's colour and the layer's own fields. The library never changes after it
 * is built, so the pointers that Find gives stay valid.
 */
#include "platform/ui/Sprites.h"

#include <unordered_map>

#include "platform/base/Assets.h"

namespace wardsim::Sprites {
namespace {

// Darkening deepens the hue and leans to blue, as a shadow under the sky does; plain scaling would look muddy.
Color Shade(Color color, float amount) {
    if (amount >= 0) return Lerp(color, kWhite.WithAlpha(color.a), amount);
    // The amount is negative here. At -0.2 each channel is raised to the power 1.3, then red is
    // scaled by 0.85, green by 0.84 and blue by 0.88, so blue loses least.
    const auto darken = [amount](float channel, float share) {
        return std::pow(channel, 1 - amount * 1.5f) * (1 + amount * share);
    };
    return {darken(color.r, 0.75f), darken(color.g, 0.8f), darken(color.b, 0.6f), color.a};
}

// The glow starts from the bottom colour after shading, and an explicit "top" overrides it.
SpriteData::Paint ReadPaint(const Data& layer, Color spriteColor) {
    const Color bottom = Shade(layer.Get("color", spriteColor), layer.Get("shade", 0.0f));
    return {bottom, layer.Get("top", Shade(bottom, layer.Get("glow", 0.0f)))};
}

SpriteData::Panel ReadPanel(const Data& layer, Color spriteColor) {
    layer.AllowOnly({"round", "inset", "color", "shade", "glow", "top", "border", "dash", "soft", "fixed"});
    SpriteData::Panel panel{.paint = ReadPaint(layer, spriteColor),
                            .round = layer["round"].AsFloat(0),
                            .border = layer.Get("border", 0.0f),
                            .dash = layer.Get("dash", 0.0f),
                            .soft = layer.Get("soft", 0.0f),
                            .fixed = layer.Get("fixed", false)};
    // Without an "inset" the loop never runs and all four sides stay zero.
    for (int side = 0; side < 4 && layer.Has("inset"); side++) panel.inset[side] = layer["inset"][side].AsFloat();
    return panel;
}

SpriteData ReadSprite(const Data& file, const Data& entry) {
    entry.AllowOnly({"panel", "rays", "layers", "glyph", "like", "color", "turn"});
    // "like" borrows the shape of another entry in the same file, and only one step is followed.
    // The entry's own colour still wins over the borrowed one.
    const Data source = entry.Has("like") ? file[entry["like"].AsText()] : entry;
    const Color color = entry.Get("color", source.Get("color", kWhite));

    SpriteData sprite;
    if (source.Has("panel")) {
        for (const Data& layer : source["panel"].Items()) sprite.panels.push_back(ReadPanel(layer, color));
    } else if (source.Has("rays")) {
        sprite.rays = source["rays"].AsInt(2);
    } else if (source.Has("glyph")) {
        // A glyph has the same colour at top and bottom, and its figure is read from the entry
        // itself, not from a list of layers.
        sprite.layers.push_back({{color, color}, Figure::Read(source)});
    } else {
        for (const Data& layer : source["layers"].Items()) {
            sprite.layers.push_back({ReadPaint(layer, color), Figure::Read(layer)});
            sprite.layers.back().figure.Place(1, source.Get("turn", 0.0f), {});
        }
    }
    return sprite;
}

struct Library {
    Library() {
        for (const Data& file : Assets::LoadFolder("sprites")) {
            for (const auto& [name, entry] : file.Members()) {
                // emplace refuses a name already taken, even by another file, and Expect is told
                // so.
                entry.Expect(sprites.emplace(name, ReadSprite(file, entry)).second, "a name that no other sprite has");
                names.emplace_back(name);
            }
        }
    }

    static const Library& Get() {
        // Built on the first call, so a lookup is what triggers the loading.
        static const Library library;
        return library;
    }

    std::unordered_map<Name, SpriteData> sprites;
    std::vector<Name> names;
};

}  // namespace

const SpriteData* Find(Name sprite) {
    const auto& sprites = Library::Get().sprites;
    const auto found = sprites.find(sprite);
    return found != sprites.end() ? &found->second : nullptr;
}

Name ModelOf(Name sprite) {
    constexpr std::string_view kPrefix = "model/";
    const std::string_view text = sprite.Text();
    return text.starts_with(kPrefix) ? Name(text.substr(kPrefix.size())) : Name();
}

const std::vector<Name>& All() { return Library::Get().names; }

}  // namespace wardsim::Sprites
