// The outlines of letters and icons, for signs.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "platform/base/Assets.h"
#include "platform/base/Guarded.h"
#include "platform/base/UnknownAssets.h"
#include "platform/render/Outline.h"

namespace wardsim {
namespace {

class Face {
public:
    explicit Face(const char* file) {
        const std::string path = Assets::ResourceFolder() + "/fonts/" + file;
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            throw FatalError(path + ": cannot read the font");
        }
    }
    ~Face() { FT_Done_FreeType(library); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    FT_UInt GlyphOf(char32_t character) const { return FT_Get_Char_Index(face, character); }
    FT_UInt GlyphNamed(const std::string& name) const { return FT_Get_Name_Index(face, name.c_str()); }

    // Adds a glyph, in ems, with its origin at x. Gives its advance.
    float Trace(FT_UInt glyph, float x, float tolerance, Outline& outline) const;

private:
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

struct Pen {
    Outline& outline;
    Vec2 origin;
    float unit;
    float tolerance;

    static Pen& Of(void* user) { return *static_cast<Pen*>(user); }
    Vec2 Place(const FT_Vector* point) const { return origin + Vec2(point->x, point->y) * unit; }
    std::vector<Vec2>& Contour() const { return outline.contours.back(); }

    void Curve(Vec2 control1, Vec2 control2, Vec2 end) const {
        const Vec2 start = Contour().back();
        const float bulge = glm::length(control1 + control2 - start - end) * 0.375f;
        const int steps = std::max(1, static_cast<int>(std::ceil(std::sqrt(bulge / tolerance))));
        for (int i = 1; i < steps; i++) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const float u = 1 - t;
            Contour().push_back(u * u * u * start + 3 * u * t * (u * control1 + t * control2) + t * t * t * end);
        }
        Contour().push_back(end);
    }
};

constexpr FT_Outline_Funcs kPenStrokes{
    .move_to =
        [](const FT_Vector* to, void* user) {
            Pen::Of(user).outline.contours.push_back({Pen::Of(user).Place(to)});
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            Pen::Of(user).Contour().push_back(Pen::Of(user).Place(to));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            const Pen& pen = Pen::Of(user);
            const Vec2 end = pen.Place(to);
            pen.Curve(Lerp(pen.Contour().back(), pen.Place(control), 2 / 3.0f), Lerp(end, pen.Place(control), 2 / 3.0f),
                      end);
            return 0;
        },
    .cubic_to =
        [](const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
            const Pen& pen = Pen::Of(user);
            pen.Curve(pen.Place(control1), pen.Place(control2), pen.Place(to));
            return 0;
        }};

float Face::Trace(FT_UInt glyph, float x, float tolerance, Outline& outline) const {
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return 0;
    Pen pen{outline, {x, 0}, 1.0f / static_cast<float>(face->units_per_EM), tolerance};
    FT_Outline_Decompose(&face->glyph->outline, &kPenStrokes, &pen);
    return static_cast<float>(face->glyph->advance.x) * pen.unit;
}

void CentreAndScale(Outline& outline, Vec2 centre, float scale) {
    for (std::vector<Vec2>& contour : outline.contours) {
        for (Vec2& point : contour) point = (point - centre) * scale;
    }
}

const Face& TextFace() {
    static const Face face("text.otf");
    return face;
}

}  // namespace

float Outline::AddLetter(char32_t letter) { return TextFace().Trace(TextFace().GlyphOf(letter), 0, kFine, *this); }

Outline Outline::OfText(std::string_view text, float size) {
    const Face& face = TextFace();
    Outline outline;
    float width = 0;
    for (const char letter : text)
        width += face.Trace(face.GlyphOf(static_cast<unsigned char>(letter)), width, kCoarse, outline);
    CentreAndScale(outline, Vec2(width, kCapitalHeight) / 2.0f, size / kCapitalHeight);
    return outline;
}

Outline Outline::OfIcon(Name icon, float size, float tolerance) {
    static const Face face("icons.ttf");
    Outline outline;
    if (const FT_UInt glyph = face.GlyphNamed(icon.Text())) face.Trace(glyph, 0, tolerance, outline);
    if (outline.contours.empty()) {
        UnknownAssets::Report("icon glyph", icon);
        return outline;
    }
    Rect box = Rect::Empty();
    for (const std::vector<Vec2>& contour : outline.contours) {
        for (const Vec2& point : contour) box = box.With(point);
    }
    CentreAndScale(outline, box.Centre(), size);
    return outline;
}

}  // namespace wardsim
