#pragma once

#include "platform/ui/FieldAtlas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/WidgetState.h"

namespace wardsim {

// Turns a tree of widgets into quads. It needs no GL.
class WidgetPainter {
public:
    // `toClip` takes the frame's own space, pixels or the world, to clip space.
    void Paint(const Object& widget, WidgetFrame frame, const WidgetState& state, const Mat4& toClip);

    UiMesh mesh;
    FieldAtlas atlas;

private:
    // One field of an icon as it is drawn, and what it covers of those drawn before it.
    struct IconPart {
        const FieldAtlas::Entry* field;
        Vec2 origin;
        float growth;
        SpriteData::Paint paint;
        Rect cover;
    };

    void PaintImage(const Image& image, Rect area, Color tint, float sink);
    void PaintRound(const FieldAtlas::Entry::Round& round, Vec2 origin, float scale, float growth,
                    SpriteData::Paint paint, const Rect& hidden);
    // `hidden` is left out, for a solid panel covers it.
    void PaintPanel(const SpriteData::Panel& panel, const Rect& area, float radius, Color tint, float unit,
                    const Rect& hidden);
    void PaintIcon(Name sprite, const Rect& square, Color tint, Color outline);
    void PaintText(const Text& text, const Rect& area, float alpha);
    void PaintLines(const Text& text, const Rect& area, Color color, bool asOutline);

    // `scale` takes the field's units to the widget's; the shape is grown by some texels. `hidden` is left out.
    void PaintField(const FieldAtlas::Entry& field, Vec2 origin, float scale, float growth, SpriteData::Paint paint,
                    const Rect& hidden);

    TextLayout layout;
    std::vector<IconPart> iconParts;  // kept for its room
};

}  // namespace wardsim
