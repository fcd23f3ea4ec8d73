// The outlines of letters and icons, for signs, and where the letters of a text go. FreeType reads the outlines and
// HarfBuzz places them: the fonts keep their kerning in tables that only a shaper reads.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <memory>

#include "platform/base/Assets.h"
#include "platform/base/Guarded.h"
#include "platform/base/UnknownAssets.h"
#include "platform/render/Outline.h"

namespace wardsim {
namespace {

// Makes a deleter type out of a C library's destroy function. It holds no state, so the pointer
// stays the size of a plain one.
template <auto destroy>
struct Destroyer {
    void operator()(auto* object) const { destroy(object); }
};
using ShapingFont = std::unique_ptr<hb_font_t, Destroyer<hb_font_destroy>>;
using ShapingBuffer = std::unique_ptr<hb_buffer_t, Destroyer<hb_buffer_destroy>>;

// FreeType and HarfBuzz each read the same file, so their glyph numbers agree.
class Face {
public:
    explicit Face(const char* file) {
        const std::string path = Assets::ResourceFolder() + "/fonts/" + file;
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            throw FatalError(path + ": cannot read the font");
        }
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
        if (!blob) throw FatalError(path + ": cannot read the font");
        hb_face_t* shapingFace = hb_face_create(blob, 0);
        shaping.reset(hb_font_create(shapingFace));
        // The font holds its own reference to the face, and the face to the blob. Letting go of
        // ours here leaves the font as the owner of both.
        hb_face_destroy(shapingFace);
        hb_blob_destroy(blob);
        // Makes HarfBuzz answer in the font's own units, the same that Trace reads from FreeType,
        // so Unit turns both into ems. With 1000 units to the em, an advance of 600 becomes 0.6.
        hb_font_set_scale(shaping.get(), static_cast<int>(face->units_per_EM), static_cast<int>(face->units_per_EM));
    }
    // Closing the library closes its faces too, so the face needs no call of its own.
    ~Face() { FT_Done_FreeType(library); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // Gives 0 when the font has no glyph of that name, which OfIcon relies on.
    FT_UInt GlyphNamed(const std::string& name) const { return FT_Get_Name_Index(face, name.c_str()); }
    float Unit() const { return 1.0f / static_cast<float>(face->units_per_EM); }

    void Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs) const;

    // Adds a glyph, in ems, with its origin there.
    void Trace(FT_UInt glyph, Vec2 origin, float tolerance, Outline& outline) const;

private:
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ShapingFont shaping;
};

// What FreeType hands back to each stroke callback through its user pointer. Contour is valid once
// move_to has opened one, and its last point is where the next stroke starts.
struct Pen {
    Outline& outline;
    Vec2 origin;
    float unit;
    float tolerance;

    static Pen& Of(void* user) { return *static_cast<Pen*>(user); }
    Vec2 Place(const FT_Vector* point) const { return origin + Vec2(point->x, point->y) * unit; }
    std::vector<Vec2>& Contour() const { return outline.contours.back(); }

    // Flattens a cubic curve into straight steps. The bulge is the distance from the curve's
    // middle to the middle of its chord, and cutting a curve into n steps shrinks that gap about n
    // * n times, hence the square root. A bulge of 0.05 with a tolerance of 0.01 gives a root of
    // 2.24, so 3 steps: two points from the loop and then the end. The tolerance divides, so it
    // must be above zero.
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
            // A quadratic curve is the cubic whose controls lie two thirds of the way from each
            // end to the single control. From (0, 0) by (3, 3) to (6, 0), they are (2, 2) and (4,
            // 2).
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

void Face::Trace(FT_UInt glyph, Vec2 origin, float tolerance, Outline& outline) const {
    // Unscaled loading keeps the points in font units, as Pen expects. A glyph that fails to load
    // adds nothing, and its neighbours are still drawn.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return;
    Pen pen{outline, origin, Unit(), tolerance};
    FT_Outline_Decompose(&face->glyph->outline, &kPenStrokes, &pen);
}

void Face::Shape(std::string_view text, std::vector<ShapedGlyph>& glyphs) const {
    // Kept, so that shaping a new text takes no more memory than the last one did.
    thread_local const ShapingBuffer buffer(hb_buffer_create());
    // This also forgets the language, script and direction, which is why they are set again for
    // each text.
    hb_buffer_clear_contents(buffer.get());
    const int length = static_cast<int>(std::min<size_t>(text.size(), INT32_MAX));
    hb_buffer_add_utf8(buffer.get(), text.data(), length, 0, length);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));  // the game's, whatever the machine's
    // Fills in the script and direction from the text itself. The language must be set before, or
    // the guess would take it from the process's locale.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaping.get(), buffer.get(), nullptr, 0);
    // Right-to-left scripts are not in the fonts, and a line in one would be broken and drawn backwards.
    if (HB_DIRECTION_IS_BACKWARD(hb_buffer_get_direction(buffer.get()))) hb_buffer_reverse(buffer.get());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    for (unsigned i = 0; i < count; i++) {
        // After shaping, codepoint holds a glyph number rather than a character. The cluster is a
        // byte offset into the UTF-8 text, and several characters may share one glyph, so glyphs
        // cannot be matched to characters by counting.
        glyphs.push_back({.index = infos[i].codepoint,
                          .cluster = infos[i].cluster,
                          .advance = static_cast<float>(places[i].x_advance) * Unit(),
                          .offset = Vec2(places[i].x_offset, places[i].y_offset) * Unit()});
    }
}

void CentreAndScale(Outline& outline, Vec2 centre, float scale) {
    for (std::vector<Vec2>& contour : outline.contours) {
        for (Vec2& point : contour) point = (point - centre) * scale;
    }
}

const Face& TextFace() {
    // The font is read on first use and kept until the program ends. If reading throws, the next
    // call tries again.
    static const Face face("text.otf");
    return face;
}

}  // namespace

std::vector<ShapedGlyph> Outline::Shape(std::string_view text) {
    std::vector<ShapedGlyph> glyphs;
    TextFace().Shape(text, glyphs);
    return glyphs;
}

// Appends to what the vector already holds, so a caller that reuses one must clear it first.
void Outline::ShapeInto(std::string_view text, std::vector<ShapedGlyph>& glyphs) { TextFace().Shape(text, glyphs); }

// Traced in ems from the glyph's own origin, neither centred nor scaled, unlike the outlines from
// OfText and OfIcon.
void Outline::AddGlyph(uint32_t glyph) { TextFace().Trace(glyph, Vec2(0), kFine, *this); }

Outline Outline::OfText(std::string_view text, float size) {
    const Face& face = TextFace();
    Outline outline;
    float width = 0;
    for (const ShapedGlyph& glyph : Shape(text)) {
        // The glyph's offset shifts its drawing but not the pen. With advances of 0.6 and 0.5, the
        // second glyph starts at 0.6 and the width ends at 1.1.
        face.Trace(glyph.index, Vec2(width, 0) + glyph.offset, kCoarse, outline);
        width += glyph.advance;
    }
    // Centres on the advance width and half of kCapitalHeight, not on the drawn box, so a letter
    // with a tail does not lift the line.
    CentreAndScale(outline, Vec2(width, kCapitalHeight) / 2.0f, size / kCapitalHeight);
    return outline;
}

Outline Outline::OfIcon(Name icon, float size, float tolerance) {
    static const Face face("icons.ttf");
    Outline outline;
    // The tolerance applies in ems, before scaling, so the finished outline strays by about
    // tolerance * size.
    if (const FT_UInt glyph = face.GlyphNamed(icon.Text())) face.Trace(glyph, Vec2(0), tolerance, outline);
    // Catches both a name that the font lacks and a glyph with nothing to draw. The caller gets an
    // empty outline.
    if (outline.contours.empty()) {
        UnknownAssets::Report("icon glyph", icon);
        return outline;
    }
    Rect box = Rect::Empty();
    for (const std::vector<Vec2>& contour : outline.contours) {
        for (const Vec2& point : contour) box = box.With(point);
    }
    // Icons are centred on their drawn box, but size is the length of an em, so one that fills
    // half its em comes out half that size.
    CentreAndScale(outline, box.Centre(), size);
    return outline;
}

}  // namespace wardsim
