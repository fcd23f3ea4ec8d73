#include "platform/ui/FieldAtlas.h"

#include "platform/base/Log.h"
#include "platform/render/Outline.h"

namespace wardsim {
namespace {

constexpr int kShelfStep = 16;  // fields of nearly one height share a shelf

// Texels this far inside or outside an edge stay so when the icon is drawn down to an eighth of a pixel a texel.
constexpr float kClearOfTheEdge = 4;
constexpr auto kInsideTexel = static_cast<uint8_t>(128 + 127.5f * kClearOfTheEdge / DistanceField::kSpread);
constexpr auto kOutsideTexel = static_cast<uint8_t>(127 - 127.5f * kClearOfTheEdge / DistanceField::kSpread);

// The largest box of texels that all pass, from the first texel's centre to the last one's: any point between
// them is read from passing texels alone. In texels, empty if fewer than two by two pass.
template <class Passes>
Rect LargestBox(const DistanceField& field, Passes passes) {
    const int width = field.size.x;
    const int height = field.size.y;
    std::vector<int> run(static_cast<size_t>(width), 0);  // passing texels up to this row in each column
    std::vector<int> starts;
    Rect best{};
    float bestArea = 0;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            const auto at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            run[static_cast<size_t>(x)] = passes(field.texels[at]) ? run[static_cast<size_t>(x)] + 1 : 0;
        }
        // Each column's run stretches left and right while its neighbours' are no shorter.
        starts.clear();
        for (int x = 0; x <= width; x++) {
            const int here = x < width ? run[static_cast<size_t>(x)] : 0;
            while (!starts.empty() && run[static_cast<size_t>(starts.back())] >= here) {
                const int tall = run[static_cast<size_t>(starts.back())];
                starts.pop_back();
                const int from = starts.empty() ? 0 : starts.back() + 1;
                const float area = static_cast<float>((x - 1 - from) * (tall - 1));
                if (tall > 1 && x - 1 > from && area > bestArea) {
                    bestArea = area;
                    best = {Vec2(from, y - tall + 1), Vec2(x - 1, y)};
                }
            }
            starts.push_back(x);
        }
    }
    return best;
}

// A disc is a stroke about one point; a ring, a stroke along a closed path whose points all lie at one distance from
// their middle.
FieldAtlas::Entry::Round RoundOf(const Figure& figure) {
    if (figure.pieces.size() != 1) return {};
    const Figure::Piece& piece = figure.pieces[0];
    if (piece.filled || piece.cuts || piece.contours.size() != 1 || piece.radius <= 0) return {};
    const std::vector<Vec2>& path = piece.contours[0];
    if (path.size() == 1) return {path[0], piece.radius};

    constexpr float kTolerance = 1e-3f;  // of the radius
    if (path.size() < 8 || glm::distance(path.front(), path.back()) > kTolerance) return {};
    Vec2 centre{0};
    for (size_t i = 1; i < path.size(); i++) centre += path[i];
    centre /= static_cast<float>(path.size() - 1);
    const float radius = glm::distance(path[0], centre);
    for (const Vec2& point : path) {
        if (std::abs(glm::distance(point, centre) - radius) > kTolerance * radius) return {};
    }
    if (radius <= piece.radius) return {};
    return {centre, radius + piece.radius, radius - piece.radius};
}

}  // namespace

const FieldAtlas::Entry& FieldAtlas::Glyph(uint32_t glyph) {
    const auto [place, isNew] = glyphs.try_emplace(glyph);
    if (isNew) {
        Outline outline;
        outline.AddGlyph(glyph);
        place->second = Add({{{std::move(outline.contours)}}}, kTexelsPerEm, false);
    }
    return place->second;
}

const FieldAtlas::Entry& FieldAtlas::IconLayer(const Figure& figure) {
    const auto [place, isNew] = figures.try_emplace(&figure);
    if (isNew) place->second = Add(figure, kTexelsPerIconUnit, true);
    return place->second;
}

FieldAtlas::Entry FieldAtlas::Add(const Figure& figure, float texelsPerUnit, bool withInsides) {
    DistanceField field(figure, texelsPerUnit);
    if (field.texels.empty()) return {};

    const int height = (field.size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& s) { return s.height == height && s.next.x + field.size.x <= kSize; });
    if (shelf == shelves.end()) {
        const int y = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
        if (y + height > kSize || field.size.x > kSize) {
            Log::Error("The interface's texture is full");
            return {};
        }
        shelf = shelves.insert(shelves.end(), {{0, y}, height});
    }

    const glm::ivec2 corner = shelf->next;
    shelf->next.x += field.size.x;
    Entry entry{field.bounds, {Vec2(corner) / Vec2(kSize), Vec2(corner + field.size) / Vec2(kSize)}};
    if (withInsides) {
        const auto units = [&](const Rect& texels) {
            if (texels.Size().x <= 0) return Rect{};
            return Rect{field.bounds.min + (texels.min + 0.5f) / texelsPerUnit,
                        field.bounds.min + (texels.max + 0.5f) / texelsPerUnit};
        };
        entry.solid = units(LargestBox(field, [](uint8_t texel) { return texel >= kInsideTexel; }));
        entry.hollow = units(LargestBox(field, [](uint8_t texel) { return texel <= kOutsideTexel; }));
        entry.round = RoundOf(figure);
    }
    uploads.push_back({corner, std::move(field)});
    return entry;
}

}  // namespace wardsim
