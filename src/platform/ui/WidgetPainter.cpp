#include "platform/ui/WidgetPainter.h"

#include <numbers>

#include "platform/base/UnknownAssets.h"
#include "platform/render/Outline.h"
#include "platform/ui/Button.h"
#include "platform/ui/IdleMotion.h"
#include "platform/ui/Text.h"

namespace wardsim {
namespace {

using Quad = UiMesh::Quad;

constexpr float kEdgeMargin = 2.5f;  // canvas units about a box, for its smoothed edge
constexpr float kPressedScale = 0.92f;
constexpr Color kIconOutline{0.149f, 0.196f, 0.302f};
constexpr float kCornerBulge = 0.3f;  // how far a rounded box's inner corner reaches in, along its diagonal
// A part drawn another way pays for the triangles it adds, and perhaps for a batch more, only when it is this large
// on a side (or as large in area).
constexpr float kWorthASplit = 40;

// In texels. An outline sits a little low, which makes what it surrounds look raised.
constexpr float kLetterOutline = 6.2f;
constexpr float kLetterOutlineDrop = 1.9f;
constexpr float kIconOutlineWidth = 4.8f;
constexpr float kIconOutlineDrop = 1.4f;
constexpr float kFieldMargin = 3;

Rect Grown(const Rect& rect, Vec2 by) { return {rect.min - by, rect.max + by}; }
Rect Square(Vec2 centre, float side) { return Grown({centre, centre}, Vec2(side / 2)); }
float ShorterSide(const Rect& rect) { return std::min(rect.Size().x, rect.Size().y); }
float CornerRadius(const Rect& box, float wanted) { return std::max(std::min(wanted, ShorterSide(box) / 2), 0.25f); }

Quad RoundedBox(const Rect& box, float radius, SpriteData::Paint paint) {
    const Rect area = Grown(box, Vec2(kEdgeMargin));
    const Vec2 half = area.Size() / (2 * radius);
    return {area, {-half, half}, {glm::max(box.Size() / (2 * radius) - 1.0f, 0.0f)}, paint.bottom, paint.top};
}

Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
float Area(const Rect& rect) { return rect.Size().x > 0 && rect.Size().y > 0 ? rect.Size().x * rect.Size().y : 0; }
bool IsOpaque(SpriteData::Paint paint) { return paint.bottom.a >= 1 && paint.top.a >= 1; }

struct PlacedPanel {
    Rect box;
    float radius = 0;
};

PlacedPanel Place(const SpriteData::Panel& panel, Rect area, float unit) {
    area = {area.min + Vec2(panel.inset.x, panel.inset.y) * unit, area.max - Vec2(panel.inset.z, panel.inset.w) * unit};
    return {area, CornerRadius(area, panel.round * unit)};
}

// Where a rounded box whose edge fades over `fade` is whole: clear of the fade and of the corners' curves, with room
// for the smoothing of a pixel.
Rect Core(const Rect& box, float radius, float fade) {
    const float inset = fade >= radius ? fade : std::max(fade, radius - (radius - fade) / std::numbers::sqrt2_v<float>);
    return Grown(box, -Vec2(inset + kEdgeMargin));
}

// Where a panel covers all that lies under it; empty unless it is solid.
Rect SolidPart(const SpriteData::Panel& panel, const PlacedPanel& placed, Color tint) {
    const bool solid = panel.border <= 0 && panel.soft <= 0 &&
                       IsOpaque({panel.paint.bottom * tint, panel.paint.top * tint}) && ShorterSide(placed.box) > 0;
    if (!solid) return {};
    return Core(placed.box, placed.radius, 0);
}

// The part of a hole inside a rectangle, less enough that none of the strips round it is a sliver: the renderer
// works out how fast a shape changes from each triangle's corners, which a sliver gives badly.
Rect Inside(const Rect& outer, const Rect& hole) {
    constexpr float kThinnest = 1;
    Rect inner = Intersection(outer, hole);
    for (int axis = 0; axis < 2; axis++) {
        if (inner.min[axis] > outer.min[axis]) inner.min[axis] = std::max(inner.min[axis], outer.min[axis] + kThinnest);
        if (inner.max[axis] < outer.max[axis]) inner.max[axis] = std::min(inner.max[axis], outer.max[axis] - kThinnest);
    }
    if (Area(inner) < kWorthASplit * kWorthASplit) return {};
    return inner;
}

// The quad less a hole, as up to four strips.
void AddAround(UiMesh& mesh, const Quad& quad, const Rect& hole) {
    const Rect& outer = quad.area;
    const Rect inner = Inside(outer, hole);
    if (Area(inner) <= 0) {
        mesh.Add(quad);
        return;
    }
    mesh.Add(quad.Cropped({outer.min, {outer.max.x, inner.min.y}}));
    mesh.Add(quad.Cropped({{outer.min.x, inner.max.y}, outer.max}));
    mesh.Add(quad.Cropped({{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}}));
    mesh.Add(quad.Cropped({{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}));
}

// The quad less a hole, with its core in flat colour. The hole is left out only where it lies in the core.
void AddWithCore(UiMesh& mesh, const Quad& quad, const Rect& core, const Rect& hole) {
    const Rect inside = Inside(quad.area, core);
    if (Area(inside) <= 0) {
        AddAround(mesh, quad, hole);
        return;
    }
    AddAround(mesh, quad, inside);
    Quad flat = quad.Cropped(inside);
    flat.flat = true;
    AddAround(mesh, flat, hole);
}

// Four strips, so that the empty middle costs nothing.
void AddBorder(UiMesh& mesh, const Quad& frame, float width) {
    const Rect& outer = frame.area;
    const Rect inner = Grown(outer, -glm::min(Vec2(width), outer.Size() / 2.0f));
    mesh.Add(frame.Cropped({outer.min, {outer.max.x, inner.min.y}}));
    mesh.Add(frame.Cropped({{outer.min.x, inner.max.y}, outer.max}));
    mesh.Add(frame.Cropped({{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}}));
    mesh.Add(frame.Cropped({{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}));
}

// A band that follows the border round the box, so that neither the middle nor what lies between the straight strips
// and a corner's curve is drawn: where the box is round, most of the strips would be empty. `inner` is how far in from
// the box's edge anything of the border shows.
void AddRing(UiMesh& mesh, const Quad& frame, const Rect& box, float radius, float inner) {
    constexpr int kStepsPerCorner = 3;
    constexpr float kStep = std::numbers::pi_v<float> / 2 / kStepsPerCorner;
    // The outer corners lie beyond the curve, so that each side of the band passes outside it; the inner ones on
    // their curve, so that the band's inner sides lie within it.
    const float outerReach = (radius + kEdgeMargin) / std::cos(kStep / 2);
    const float innerReach = std::max(radius - inner - kEdgeMargin, 0.0f);
    const Rect straight = Grown(box, Vec2(-radius));
    constexpr Vec2 kCorners[] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};  // anticlockwise from the right of the bottom
    Vec2 lastInner{};
    Vec2 lastOuter{};
    for (int corner = 0; corner <= 4; corner++) {
        const Vec2 centre = straight.min + straight.Size() * kCorners[corner % 4];
        for (int step = 0; step <= kStepsPerCorner; step++) {
            const float angle = kStep * static_cast<float>((corner - 1) * kStepsPerCorner + step);
            const Vec2 towards(std::cos(angle), std::sin(angle));
            const Vec2 innerPoint = centre + towards * innerReach;
            const Vec2 outerPoint = centre + towards * outerReach;
            if ((corner > 0 || step > 0) && outerPoint != lastOuter) {
                const Vec2 segment[] = {lastInner, lastOuter, outerPoint, innerPoint};
                mesh.Add(frame, segment);
            }
            lastInner = innerPoint;
            lastOuter = outerPoint;
            if (corner == 4) return;
        }
    }
}

// Each corner is one bent dash, and the sides between them are shared out evenly.
void AddDashes(UiMesh& mesh, const Quad& frame, const Rect& box, float radius, float width, float length) {
    const Rect straight = Grown(box, Vec2(-radius));
    for (const Vec2& side : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 inner = straight.min + straight.Size() * side;
        const Vec2 outer = frame.area.min + frame.area.Size() * side;
        mesh.Add(frame.Cropped({glm::min(inner, outer), glm::max(inner, outer)}));
    }

    const float gap = 1.9f * width;  // between the centres of two round ends
    for (int axis = 0; axis < 2; axis++) {
        const float span = straight.Size()[axis];
        const int count = std::max(static_cast<int>(std::round((span - gap) / (length - width + gap))), 0);
        const float step = (span - gap) / static_cast<float>(std::max(count, 1));
        for (const float across : {box.min[1 - axis] + width / 2, box.max[1 - axis] - width / 2}) {
            const auto dash = [&](float from, float to) {
                Rect spine{Vec2(across), Vec2(across)};
                spine.min[axis] = straight.min[axis] + from;
                spine.max[axis] = straight.min[axis] + to;
                mesh.Add(RoundedBox(Grown(spine, Vec2(width / 2)), width / 2, {frame.bottom, frame.top}));
            };
            dash(0, 0);
            dash(span, span);
            for (int i = 0; i < count; i++) dash(gap + step * static_cast<float>(i), step * static_cast<float>(i + 1));
        }
    }
}

Vec2 LineStart(const Text& text, const TextLayout& layout, size_t index, const Rect& area) {
    const float spare = area.Size().x - layout.lines[index].width * layout.fontSize;
    const float baseline =
        layout.Height() / 2 - Outline::kCapitalHeight - static_cast<float>(index) * TextLayout::kLineHeight;
    return {area.min.x + spare * static_cast<float>(text.align) / 2, area.Centre().y + baseline * layout.fontSize};
}

}  // namespace

void WidgetPainter::Paint(const Object& widget, WidgetFrame frame, const WidgetState& state, const Mat4& toClip) {
    if (!state.IsShown() || Vec3(frame.matrix[0]) == Vec3(0) || Vec3(frame.matrix[1]) == Vec3(0)) return;

    for (const auto& component : widget.Components()) {
        const auto* motion = dynamic_cast<const IdleMotion*>(component.get());
        if (motion && motion->IsEnabled()) motion->Apply(frame.matrix);
    }

    float sink = 0;
    if (const Button* button = widget.Find<Button>(); button && button->IsPressed()) {
        sink = button->sinkDepth;
        for (int axis = 0; axis < 2 && sink == 0; axis++) frame.matrix[axis] *= kPressedScale;
    }

    if (const Image* image = widget.Find<Image>(); image && image->IsEnabled()) {
        mesh.SetMatrix(toClip * frame.matrix);
        PaintImage(*image, frame.rect, image->color.WithAlpha(image->color.a * state.alpha), sink);
    } else if (const Text* text = widget.Find<Text>(); text && text->IsEnabled()) {
        mesh.SetMatrix(toClip * frame.matrix);
        PaintText(*text, frame.rect, text->color.a * state.alpha);
    }

    frame.matrix[3] -= frame.matrix[1] * sink;
    for (const Object* child : widget.Children()) {
        if (WidgetState::IsInParentsLayer(*child)) Paint(*child, frame.OfChild(*child), state.OfChild(*child), toClip);
    }
}

void WidgetPainter::PaintImage(const Image& image, Rect area, Color tint, float sink) {
    if (!image.sprite || tint.a <= 0 || !(image.fillAmount > 0) || ShorterSide(area) <= 0) return;

    const SpriteData* sprite = Sprites::Find(image.sprite);
    if (sprite && sprite->rays > 0) {
        mesh.AddRays(area.Centre(), ShorterSide(area) / 2, sprite->rays, tint);
        return;
    }
    if (!sprite || sprite->panels.empty()) {
        const Rect square = Square(area.Centre(), ShorterSide(area));
        mesh.SetFill(image.fillMethod, image.fillAmount, square);
        PaintIcon(image.sprite, square, tint, image.outlined ? kIconOutline : kClear);
        return;
    }

    // A bar grows rather than being uncovered, so that its end stays round.
    float fill = std::min(image.fillAmount, 1.0f);
    if (image.fillMethod == Image::Fill::Horizontal) {
        const float filled = area.Size().x * fill;
        area.max.x = area.min.x + std::max(filled, ShorterSide(area));
        fill = filled / area.Size().x + 1e-4f;
    }
    mesh.SetFill(image.fillMethod, fill, area);

    // Panels lie one on another, and the middle of one under a solid panel cannot be seen. Both are cut by the same
    // fill, so what the upper one leaves out the lower one does too.
    const float unit = 1 / std::max(image.pixelsPerUnitMultiplier, 0.01f);
    const auto placed = [&](const SpriteData::Panel& panel) {
        const float drop = panel.fixed ? 0 : sink;
        return Place(panel, {area.min - Vec2(0, drop), area.max - Vec2(0, drop)}, unit);
    };
    const auto& panels = sprite->panels;
    for (size_t i = 0; i < panels.size(); i++) {
        const PlacedPanel under = placed(panels[i]);
        Rect hidden{};
        for (size_t above = i + 1; above < panels.size(); above++) {
            const Rect cover = Intersection(SolidPart(panels[above], placed(panels[above]), tint), under.box);
            if (Area(cover) > Area(hidden)) hidden = cover;
        }
        PaintPanel(panels[i], under.box, under.radius, tint, unit, hidden);
    }
}

void WidgetPainter::PaintPanel(const SpriteData::Panel& panel, const Rect& area, float radius, Color tint, float unit,
                               const Rect& hidden) {
    if (ShorterSide(area) <= 0) return;
    Quad quad = RoundedBox(area, radius, {panel.paint.bottom * tint, panel.paint.top * tint});
    if (panel.soft > 0) {
        quad.shape.sharpness = radius / (panel.soft * unit);
        quad.shape.outerDepth = 0.5f / quad.shape.sharpness;
    }
    if (panel.border <= 0) {
        AddWithCore(mesh, quad, Core(area, radius, panel.soft * unit), hidden);
        return;
    }

    const float border = std::min(panel.border * unit, radius);
    quad.shape.innerDepth = border / radius;
    if (panel.dash > 0) {
        AddDashes(mesh, quad, area, radius, border, panel.dash * unit);
    } else if (mesh.oneShapeProgram && radius * 3 >= ShorterSide(area)) {
        // In the world every quad has the one program, so the band's many pieces still make one batch. Where the
        // corners are small the strips leave out as much, in fewer triangles.
        AddRing(mesh, quad, area, radius, border + 0.5f * radius / quad.shape.sharpness);
    } else {
        AddBorder(mesh, quad, border + (radius - border) * kCornerBulge + 2 * kEdgeMargin);
    }
}

void WidgetPainter::PaintIcon(Name sprite, const Rect& square, Color tint, Color outline) {
    const SpriteData* icon = Sprites::Find(sprite);
    if (!icon) {
        if (const Name model = Sprites::ModelOf(sprite)) {
            mesh.Add({square, {{0, 1}, {1, 0}}, {}, tint, tint, model});
        } else {
            UnknownAssets::Report("sprite", sprite);
        }
        return;
    }

    // The outlines of all layers go first, then the layers; what an opaque one covers of those before it is left out.
    using Part = IconPart;
    std::vector<Part>& parts = iconParts;
    parts.clear();
    const float scale = square.Size().x / Sprites::kDesignSize;
    if (outline.a > 0) {
        const Color color = outline.WithAlpha(outline.a * tint.a * tint.a * tint.a);  // see PaintText
        const Vec2 origin = square.Centre() - Vec2(0, kIconOutlineDrop / FieldAtlas::kTexelsPerIconUnit * scale);
        for (const SpriteData::Layer& layer : icon->layers) {
            parts.push_back({&atlas.IconLayer(layer.figure), origin, kIconOutlineWidth, {color, color}});
        }
    }
    for (const auto& [paint, figure] : icon->layers) {
        parts.push_back({&atlas.IconLayer(figure), square.Centre(), 0, {paint.bottom * tint, paint.top * tint}});
    }
    const auto placed = [&](const Part& part, const Rect& rect) {
        return Rect{part.origin + rect.min * scale, part.origin + rect.max * scale};
    };
    for (Part& part : parts) {
        if (IsOpaque(part.paint) && part.field->solid.Size().x > 0) part.cover = placed(part, part.field->solid);
    }
    for (size_t i = 0; i < parts.size(); i++) {
        const Rect area = placed(parts[i], parts[i].field->bounds);
        Rect hidden{};
        for (size_t above = i + 1; above < parts.size(); above++) {
            const Rect cover = Intersection(parts[above].cover, area);
            if (Area(cover) > Area(hidden)) hidden = cover;
        }
        // Where one program works out both for every pixel, a box would spare nothing.
        const FieldAtlas::Entry::Round& round = parts[i].field->round;
        if (!mesh.oneShapeProgram && 2 * round.outer * scale >= kWorthASplit &&
            parts[i].paint.bottom == parts[i].paint.top) {
            PaintRound(round, parts[i].origin, scale, parts[i].growth, parts[i].paint, hidden);
            continue;
        }
        PaintField(*parts[i].field, parts[i].origin, scale, parts[i].growth, parts[i].paint, hidden);
    }
}

// As the field would give it, to within the field's own error, but worked out without reading it.
void WidgetPainter::PaintRound(const FieldAtlas::Entry::Round& round, Vec2 origin, float scale, float growth,
                               SpriteData::Paint paint, const Rect& hidden) {
    const float grown = growth / FieldAtlas::kTexelsPerIconUnit;
    const float outer = (round.outer + grown) * scale;
    const float inner = round.inner > 0 ? (round.inner - grown) * scale : 0;
    const Rect box = Square(origin + round.centre * scale, 2 * outer);
    Quad quad = RoundedBox(box, outer, paint);
    if (inner <= 0) {
        AddWithCore(mesh, quad, Core(box, outer, 0), hidden);
        return;
    }
    const float border = outer - inner;
    quad.shape.innerDepth = border / outer;
    AddBorder(mesh, quad, border + inner * kCornerBulge + 2 * kEdgeMargin);
}

void WidgetPainter::PaintText(const Text& text, const Rect& area, float alpha) {
    if (alpha <= 0 || text.fontSize <= 0 || (text.GetText().empty() && !text.icon)) return;
    layout.Arrange(text, area.Size());

    if (text.icon) {
        const Vec2 centre = Vec2(TextLayout::kIconSize, Outline::kCapitalHeight) * layout.fontSize / 2.0f;
        const Rect square = Square(LineStart(text, layout, 0, area) + centre, TextLayout::kIconSize * layout.fontSize);
        PaintIcon(text.icon, square, kWhite.WithAlpha(alpha), text.outlineColor);
    }
    // All outlines go first, or each would cut into the letter before. They fade sooner than the letters, through
    // which they would show as grey.
    if (text.outlineColor.a > 0) {
        PaintLines(text, area, text.outlineColor.WithAlpha(text.outlineColor.a * alpha * alpha), /*asOutline=*/true);
    }
    PaintLines(text, area, text.color.WithAlpha(alpha), /*asOutline=*/false);
}

void WidgetPainter::PaintLines(const Text& text, const Rect& area, Color color, bool asOutline) {
    const float size = layout.fontSize;
    for (size_t i = 0; i < layout.lines.size(); i++) {
        Vec2 pen = LineStart(text, layout, i, area);
        if (i == 0 && text.icon) pen.x += (TextLayout::kIconSize + TextLayout::kIconGap) * size;
        if (asOutline) pen.y -= kLetterOutlineDrop / FieldAtlas::kTexelsPerEm * size;
        for (const ShapedGlyph& glyph : layout.lines[i].glyphs) {
            PaintField(atlas.Glyph(glyph.index), pen + glyph.offset * size, size, asOutline ? kLetterOutline : 0,
                       {color, color}, {});
            pen.x += glyph.advance * size;
        }
    }
}

void WidgetPainter::PaintField(const FieldAtlas::Entry& field, Vec2 origin, float scale, float growth,
                               SpriteData::Paint paint, const Rect& hidden) {
    if (field.uv.Size().x <= 0) return;
    constexpr float kTexel = 1.0f / FieldAtlas::kSize;
    const Quad whole{{origin + field.bounds.min * scale, origin + field.bounds.max * scale},
                     field.uv,
                     {.outerDepth = -growth * kTexel},
                     paint.bottom,
                     paint.top};

    // Most of the field's margin is empty. Half a texel always goes, so that no neighbour in the atlas bleeds in.
    const float unused = std::max(DistanceField::kSpread - growth - kFieldMargin, 0.5f) * kTexel;
    const Quad quad = whole.Cropped(Grown(whole.area, -unused * whole.area.Size() / field.uv.Size()));

    const auto placed = [&](const Rect& rect) {
        return rect.Size().x > 0 ? Rect{origin + rect.min * scale, origin + rect.max * scale} : Rect{};
    };
    const Rect solid = placed(field.solid);
    const Rect hollow = growth > 0 ? Rect{} : placed(field.hollow);  // what grows may reach into it
    if (Area(hollow) > Area(solid)) {
        AddAround(mesh, quad, hollow);
    } else {
        AddWithCore(mesh, quad, solid, hidden);
    }
}

}  // namespace wardsim
