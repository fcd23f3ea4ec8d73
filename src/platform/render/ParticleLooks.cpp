/*
 * Adds the triangles of one particle to a draw list. AddParticleLook picks two axes in the world,
 * facing the camera or not, and lays a flat figure from FigureOf on them as a Stamp. The Stamp
 * then writes it as a filled fan, a widened edge or a fading band. Fans are drawn from the centre,
 * so a figure must have all its points in sight of the origin.
 */
#include "platform/render/ParticleLooks.h"

namespace wardsim {
namespace {

using Look = Emitter::Look;
using Figure = std::vector<Vec2>;  // every point of it can be seen from the origin

// In world units for a particle of size 1 or more; smaller ones get a share of it.
constexpr float kEdgeWidth = 0.16f;

// Points around a circle, the odd ones at the inner radius.
Figure Spikes(int points, float inner) {
    Figure figure;
    for (int i = 0; i < points; i++) {
        // Starts at the top and goes towards +x. With 10 points and an inner radius of 0.5, points
        // 0, 2, 4, 6 and 8 are the five tips, and those between lie at half the radius. A spiked
        // figure needs an even number, or two tips would meet where it closes.
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
        figure.push_back(Vec2(std::sin(angle), std::cos(angle)) * (i % 2 ? inner : 1));
    }
    return figure;
}

const Figure& FigureOf(Look look) {
    // Built once and kept for good, so a Stamp may hold a reference to one.
    static const Figure disc = Spikes(14, 1);
    static const Figure wideDisc = Spikes(32, 1);
    static const Figure star = Spikes(10, 0.5f);
    static const Figure sparkle = Spikes(8, 0.3f);
    static const Figure slip{{-1, -0.6f}, {1, -0.6f}, {1, 0.6f}, {-1, 0.6f}};
    static const Figure streak{{0, 1}, {0.1f, 0.6f}, {0, -1}, {-0.1f, 0.6f}};
    static const Figure plus{{-0.35f, 1}, {0.35f, 1},   {0.35f, 0.35f},   {1, 0.35f},   {1, -0.35f}, {0.35f, -0.35f},
                             {0.35f, -1}, {-0.35f, -1}, {-0.35f, -0.35f}, {-1, -0.35f}, {-1, 0.35f}, {-0.35f, 0.35f}};
    static const Figure heart{{0, 0.5f},       {0.25f, 0.82f}, {0.62f, 0.88f},  {0.95f, 0.6f},
                              {0.95f, 0.12f},  {0.6f, -0.38f}, {0, -0.9f},      {-0.6f, -0.38f},
                              {-0.95f, 0.12f}, {-0.95f, 0.6f}, {-0.62f, 0.88f}, {-0.25f, 0.82f}};
    static const Figure bolt{{0.3f, 1}, {0.14f, 0.2f}, {0.55f, 0.2f}, {-0.3f, -1}, {-0.14f, -0.2f}, {-0.55f, -0.2f}};
    switch (look) {
        case Look::Paper: return slip;
        case Look::Star: return star;
        case Look::Sparkle: return sparkle;
        case Look::Plus: return plus;
        case Look::Heart: return heart;
        case Look::Bolt: return bolt;
        case Look::Streak: return streak;
        case Look::Ring: return wideDisc;
        // Puff, Glow and Bubble share the disc.
        default: return disc;
    }
}

// A figure laid out on two axes in the world.
struct Stamp {
    // The list and the figure are borrowed. The axes already carry the particle's size, so a
    // figure's radius of 1 is one axis long.
    DrawList& list;
    const Figure& figure;
    Vec3 centre;
    Vec3 x;
    Vec3 y;

    // Its lower edge is shaded by `underside`.
    uint32_t AddRim(float radius, Color color, float underside = 1) const {
        // Points are added one after another, so callers reach point i as this index plus i.
        const uint32_t first = list.vertices.Size();
        for (const Vec2& point : figure) {
            // With an underside of 0.84, the top point (0, 1) clamps to 1 and keeps its colour,
            // while the bottom (0, -1) gets 0.1 and is shaded by 0.856. The x term makes the right
            // side a little darker than the left. An underside of 1 changes nothing.
            const Color shaded = color.Shaded(Lerp(underside, 1.0f, Clamp01(0.6f + 0.5f * point.y - 0.2f * point.x)));
            list.AddVertex(centre + (x * point.x + y * point.y) * radius, shaded.Packed());
        }
        return first;
    }

    void Fill(Color middle, Color rim, float underside = 1) const {
        // The rim decides the layer, as a glow may be opaque in the middle and still has to blend
        // outwards.
        Indices& indices = list.layers[rim.a < 1 ? DrawList::kBlended : DrawList::kSolid];
        const uint32_t hub = list.AddVertex(centre, middle.Packed());
        const uint32_t first = AddRim(1, rim, underside);
        // The remainder closes the fan: with 4 points the last triangle joins point 3 to point 0.
        for (uint32_t i = 0; i < figure.size(); i++)
            AddTriangle(indices, hub, first + i, first + (i + 1) % figure.size());
    }

    // The figure, grown by `width` all round.
    void Edge(float width, Color color) const {
        Indices& indices = list.layers[color.a < 1 ? DrawList::kBlended : DrawList::kSolid];
        const uint32_t hub = list.AddVertex(centre, color.Packed());
        for (uint32_t i = 0; i < figure.size(); i++) {
            const Vec3 spoke = x * figure[i].x + y * figure[i].y;
            // The width is added after scaling, in world units, and along the line from the
            // centre, not at right angles to the sides. The hub comes first, so point i is at hub
            // + 1 + i.
            list.AddVertex(centre + spoke + Normalised(spoke) * width, color.Packed());
            AddTriangle(indices, hub, hub + 1 + i, hub + 1 + (i + 1) % figure.size());
        }
    }

    // A band that fades inwards.
    void Band(float innerRadius, Color color) const {
        // The inner rim has no alpha, so the band has to be blended whatever its colour.
        const uint32_t inner = AddRim(innerRadius, color.WithAlpha(0));
        const uint32_t outer = AddRim(1, color);
        for (uint32_t i = 0; i < figure.size(); i++) {
            const uint32_t next = (i + 1) % figure.size();
            AddQuad(list.layers[DrawList::kBlended], inner + i, inner + next, outer + next, outer + i);
        }
    }
};

}  // namespace

void AddParticleLook(DrawList& list, const WorldView& view, Look look, const ParticleSprite& sprite) {
    // See-through looks come and go by their alpha, solid ones by their size, which keeps them in
    // the solid layer. At a presence of 0.5 a glow with alpha 0.8 drops to 0.4, while an opaque
    // star of size 2 shrinks to 1.
    const bool fades = look == Look::Glow || look == Look::Ring || look == Look::Bubble || sprite.color.a < 1;
    const Color color = fades ? sprite.color.WithAlpha(sprite.color.a * sprite.presence) : sprite.color;
    const float size = fades ? sprite.size : sprite.size * sprite.presence;
    const auto stamp = [&](Vec3 x, Vec3 y) { return Stamp{list, FigureOf(look), sprite.position, x * size, y * size}; };

    // Brought forward by its radius, as the near side of a ball is, so that the floor does not slice it.
    const Vec3 toEye = Normalised(view.eye - sprite.position);
    // A positive angle turns the figure's top towards the right of the screen: at 90 degrees its y
    // axis is view.right. The shift is counted in sizes, 1 being the whole radius.
    const auto facingCamera = [&](float radians, float forward = 1) {
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        Stamp facing = stamp(view.right * cosine - view.up * sine, view.right * sine + view.up * cosine);
        facing.centre += toEye * size * forward;
        return facing;
    };

    switch (look) {
        case Look::Puff: return facingCamera(0).Fill(color, color, 0.84f);
        case Look::Glow: return facingCamera(0).Fill(color, color.WithAlpha(0));
        case Look::Bubble: return facingCamera(0).Band(0.45f, color);
        // Laid on fixed world axes, so it neither turns to the camera nor is brought forward.
        case Look::Ring: return stamp(kRight, kForward).Band(0.7f, color);
        case Look::Paper: {
            const Quat turn = sprite.Tumble();
            // The sheet's normal is kForward turned. Its height runs from 0 when the sheet is
            // upright, for a shade of 0.8, to 1 when it lies level, for 1. The absolute value
            // lights both sides alike.
            const Color lit = color.Shaded(0.8f + 0.2f * std::abs((turn * kForward).y));
            return stamp(turn * kRight, turn * kUp).Fill(lit, lit);
        }
        case Look::Streak: {
            // The angle from the screen's up towards its right, as facingCamera counts it, so the
            // figure's top leads. Moving straight right gives 90 degrees; with no velocity across
            // the screen it stands upright.
            const float heading = std::atan2(glm::dot(sprite.velocity, view.right), glm::dot(sprite.velocity, view.up));
            return facingCamera(heading).Fill(color, color);
        }
        default: {
            // A darker edge tells a small figure from the pastel floors.
            const Color edge = color.Shaded(0.8f);
            // At 0.9 of the size the edge lies a tenth of it behind the figure, which covers all
            // but the rim. A size of 0.5 gives a rim 0.08 wide, a size of 3 one of 0.16.
            facingCamera(glm::radians(sprite.angle), 0.9f).Edge(kEdgeWidth * std::min(size, 1.0f), edge);
            return facingCamera(glm::radians(sprite.angle)).Fill(Paint::Shade(color, 1.4f), color);
        }
    }
}

}  // namespace wardsim
