#include <string>

#include "platform/base/UnknownAssets.h"
#include "platform/render/Outline.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/JoystickBase.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Legibility.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayout.h"
#include "platform/ui/WidgetPainter.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

using Phase = PointerEvent::Phase;

constexpr Vec2 kMiddle{270, 480};  // of the default screen, where a unit is half a pixel

class UiTest : public AppTest {
protected:
    UiTest() {
        screen.Add<CanvasScaler>();
        AddCanvas(screen);
    }

    static void AddCanvas(Object& object, int sortOrder = 0) {
        object.Add<Canvas>(Canvas::Space::Screen, sortOrder);
        object.Add<GraphicRaycaster>();
    }

    static RectTransform& AddRect(Object& parent, Vec2 position, Vec2 size) {
        auto& rect = parent.AddChild("Widget", {position, 0}).Add<RectTransform>();
        rect.sizeDelta = size;
        return rect;
    }

    template <class T>
    static T& Add(Object& parent, Vec2 size = Vec2(200)) {
        return AddRect(parent, {}, size).GetObject().Add<T>();
    }

    Button& AddButton(Object& parent) {
        auto& button = Add<Button>(parent);
        button.onClick.Add(button, [this] { clicks++; });
        return button;
    }

    void Send(Phase phase, Vec2 position, int finger = 0) {
        Input::Send({phase, position, finger});
        Step();
    }

    bool TapClicks(Vec2 down = kMiddle, Vec2 up = kMiddle) {
        clicks = 0;
        Send(Phase::Down, down);
        Send(Phase::Up, up);
        return clicks == 1;
    }

    const UiMesh& Paint() {
        painter.mesh.Clear();
        painter.Paint(screen, WidgetFrame::Of(screen), {}, Mat4(1));
        painter.mesh.EndPass();
        return painter.mesh;
    }

    // Of each triangle over the point, in the order they are drawn.
    std::vector<UiMesh::Program> ProgramsAt(Vec2 point) {
        const UiMesh& mesh = Paint();
        std::vector<UiMesh::Program> programs;
        for (const UiMesh::Batch& batch : mesh.batches) {
            for (size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
                Vec2 corner[3];
                for (int k = 0; k < 3; k++) corner[k] = Vec2(mesh.vertices[mesh.indices[i + k]].position);
                const auto side = [&](int k) {
                    const Vec2 edge = corner[(k + 1) % 3] - corner[k];
                    const Vec2 to = point - corner[k];
                    return edge.x * to.y - edge.y * to.x;
                };
                const bool in =
                    (side(0) >= 0 && side(1) >= 0 && side(2) >= 0) || (side(0) <= 0 && side(1) <= 0 && side(2) <= 0);
                if (in) programs.push_back(batch.program);
            }
        }
        return programs;
    }

    Object& screen = Object::Create("Screen");
    WidgetPainter painter;
    int clicks = 0;
};

TEST_F(UiTest, TheReferenceAreaFitsEveryScreenAndCornersKeepClearOfNotches) {
    RectTransform& safe = AddRect(screen, {}, {});
    safe.anchorMin = {0, 0};
    safe.anchorMax = {1, 1};
    safe.insideSafeArea = true;
    RectTransform& corner = AddRect(safe.GetObject(), {-100, -100}, Vec2(50));
    corner.anchorMin = corner.anchorMax = {1, 1};
    App::GetDevice().safeInsets = {0, 0, 0, 40};

    // A phone taller than 9:16 keeps 4% of its height clear at the top, whatever its host says.
    const struct {
        Vec2 size;
        float scale, top;
    } cases[] = {{{540, 1260}, 0.5f, 50.4f}, {{1440, 1920}, 1, 40}, {{1920, 960}, 0.5f, 40}};
    for (const auto& [size, scale, top] : cases) {
        App::GetDevice().screenSize = size;
        EXPECT_LT(glm::distance(corner.ScreenPosition(), size - Vec2(0, top) - 100 * scale), 0.01f) << size.x;
    }
}

TEST_F(UiTest, AWidgetCanBePutAtAScreenPointUnderATurnedAndScaledParent) {
    Object& parent = AddRect(screen, {100, -50}, {400, 300}).GetObject();
    parent.SetLocalEuler({0, 0, 30});
    parent.SetLocalScale(1.5f);
    RectTransform& child = AddRect(parent, {}, Vec2(20));
    child.anchorMin = child.anchorMax = {0, 1};
    child.SetScreenPosition({123, 456});
    EXPECT_LT(glm::distance(child.ScreenPosition(), Vec2(123, 456)), 0.01f);
}

TEST_F(UiTest, AColumnClosesUpOverHiddenAndCollapsedRows) {
    Object& column = Add<VerticalLayout>(screen, {100, 1000}).GetObject();
    column.Get<VerticalLayout>().spacing = 10;
    AddRect(column, {}, Vec2(100)).SetActive(false);
    Add<LayoutElement>(column).preferredHeight = 30;
    const RectTransform& last = AddRect(column, {7, 0}, Vec2(100));
    Step();
    EXPECT_EQ(last.AnchoredPosition(), Vec2(7, 500 - 30 - 10 - 50));
}

TEST_F(UiTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    const Button& button = AddButton(screen);
    EXPECT_TRUE(TapClicks());
    EXPECT_FALSE(TapClicks(kMiddle, {10, 10}));
    EXPECT_FALSE(TapClicks({10, 10}, kMiddle));

    Send(Phase::Down, kMiddle);
    EXPECT_TRUE(button.IsPressed());
    app->SetFocused(false);
    Send(Phase::Up, kMiddle);
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, WhatCannotBeSeenOrIsCoveredCannotBeTapped) {
    const std::pair<const char*, void (*)(Object&)> obstacles[] = {
        {"inactive", [](Object& page) { page.SetActive(false); }},
        {"canvas off", [](Object& page) { page.Get<Canvas>().SetEnabled(false); }},
        {"raycaster off", [](Object& page) { page.Get<GraphicRaycaster>().SetEnabled(false); }},
        {"faded", [](Object& page) { page.Add<CanvasGroup>().alpha = 0; }},
        {"group locked", [](Object& page) { page.Add<CanvasGroup>().interactable = false; }},
        {"button locked", [](Object& page) { page.FindInChildren<Button>()->interactable = false; }},
        {"scaled away", [](Object& page) { page.SetLocalScale(0); }},
        {"covered", [](Object& page) { Add<Image>(page).raycastTarget = true; }},
        {"under a higher layer",
         [](Object& page) {
             AddCanvas(page.Child(0), 1);
             Add<Image>(page.Child(0)).raycastTarget = true;
         }},
    };
    for (const auto& [name, obstruct] : obstacles) {
        Object& page = screen.AddChild("Page");
        AddCanvas(page);
        page.AddChild("Earlier sibling");
        const Button& button = AddButton(page);
        EXPECT_EQ(PointerRouter::TapPoint(button), kMiddle) << name;
        obstruct(page);
        EXPECT_FALSE(PointerRouter::TapPoint(button)) << name;
        EXPECT_FALSE(TapClicks()) << name;
        page.SetActive(false);
    }
}

TEST_F(UiTest, AJoystickFollowsOneFingerAndLetsGoWhenItIsHidden) {
    auto& stick = Add<JoystickBase>(screen, {1080, 1920});
    stick.background = AddRect(stick.GetObject(), {}, Vec2(400));  // a radius of 100 pixels
    stick.handle = AddRect(stick.background->GetObject(), {}, Vec2(100));
    stick.deadZone = 0.2f;

    Send(Phase::Down, kMiddle + Vec2(15, 0));
    EXPECT_EQ(stick.Input(), Vec3(0));
    Send(Phase::Move, kMiddle + Vec2(25, 0));
    EXPECT_FLOAT_EQ(stick.Input().x, 0.25f);
    Send(Phase::Move, kMiddle + Vec2(0, 200));
    Send(Phase::Down, {10, 10}, 1);
    Send(Phase::Up, {10, 10}, 1);
    EXPECT_EQ(stick.FormatInput(), kForward);
    EXPECT_EQ(stick.handle->AnchoredPosition(), Vec2(0, 200));

    stick.SetActive(false);
    Step();
    stick.SetActive(true);
    Send(Phase::Move, {10, 10});
    EXPECT_FALSE(stick.IsJoystickActive());
    EXPECT_EQ(stick.Input(), Vec3(0));
}

TEST_F(UiTest, TextWrapsAtSpacesAndShrinksToItsRoom) {
    auto& text = Add<Text>(screen);
    text.SetText("Café one two\nthree");
    text.fontSize = 50;
    text.wraps = true;
    TextLayout layout;

    layout.Arrange(text, {250, 400});
    ASSERT_EQ(layout.lines.size(), 3U);
    EXPECT_EQ(layout.lines[0].letters, "Café one");
    EXPECT_EQ(layout.lines[1].letters, "two");
    EXPECT_EQ(layout.fontSize, 50);

    for (const bool wraps : {true, false}) {
        text.wraps = wraps;
        layout.Arrange(text, {90, 60});
        EXPECT_LE(layout.Height() * layout.fontSize, 60.01f);
        for (const TextLayout::Line& line : layout.lines) EXPECT_LE(line.width * layout.fontSize, 90.01f);
    }
}

// The fonts keep their kerning where only a shaper reads it. The interface and the signs place the letters alike.
TEST_F(UiTest, KernedPairsStandCloserThanTheirLettersAloneInTheInterfaceAndOnSigns) {
    const auto advance = [](std::string_view letters) {
        float sum = 0;
        for (const ShapedGlyph& glyph : Outline::Shape(letters)) sum += glyph.advance;
        return sum;
    };
    const auto ink = [](const Outline& outline) {
        Rect box = Rect::Empty();
        for (const auto& contour : outline.contours) {
            for (const Vec2& point : contour) box = box.With(point);
        }
        return box;
    };
    const auto letter = [](std::string_view alone) {
        Outline outline;
        outline.AddGlyph(Outline::Shape(alone)[0].index);
        return outline;
    };
    auto& text = Add<Text>(screen);
    TextLayout layout;

    for (const std::string_view pair : {"AV", "To", "Ty"}) {
        const std::string_view first = pair.substr(0, 1);
        const std::string_view second = pair.substr(1);
        const float kerning = advance(pair) - advance(first) - advance(second);
        EXPECT_LT(kerning, -0.03f) << pair;

        text.SetText(pair);
        layout.Arrange(text, {});
        EXPECT_FLOAT_EQ(layout.lines[0].width, advance(pair)) << pair;

        // A sign whose capitals are an em high is drawn in ems, from the first letter's ink to the second's.
        const float apart = advance(first) + ink(letter(second)).max.x - ink(letter(first)).min.x;
        EXPECT_NEAR(ink(Outline::OfText(pair, Outline::kCapitalHeight)).Size().x, apart + kerning, 0.01f) << pair;
    }
}

TEST_F(UiTest, TextInAnyLettersThatTheFontHasIsShapedAndOtherBytesAreNoFault) {
    const auto glyphs = [](std::string_view letters) {
        std::vector<uint32_t> indices;
        for (const ShapedGlyph& glyph : Outline::Shape(letters)) indices.push_back(glyph.index);
        return indices;
    };
    // Accents, kana and kanji are all in the font.
    for (const std::string_view letters : {"é", "ß", "ñ", "ア", "病院"}) {
        for (const uint32_t glyph : glyphs(letters)) EXPECT_NE(glyph, 0U) << letters;
        EXPECT_FALSE(Outline::OfText(letters, 1).contours.empty()) << letters;
    }
    EXPECT_EQ(Outline::Shape("病院").size(), 2U);
    EXPECT_EQ(Outline::Shape("病院")[1].cluster, 3U);
    // And its ligatures: one glyph for two letters, whose cluster begins at the first.
    const std::vector<ShapedGlyph> ligature = Outline::Shape("a fin");
    ASSERT_EQ(ligature.size(), 4U);
    EXPECT_EQ(ligature[2].cluster, 2U);
    EXPECT_EQ(ligature[3].cluster, 4U);
    // Its blank box stands for a letter that it lacks, and a broken byte is a letter too.
    EXPECT_EQ(glyphs("\u0634"), std::vector<uint32_t>{0});
    EXPECT_EQ(Outline::Shape("a\xff").size(), 2U);

    auto& text = Add<Text>(screen);
    text.SetText("Café ünd 病院\nß");
    text.wraps = true;
    text.fontSize = 50;
    TextLayout layout;
    layout.Arrange(text, {260, 400});
    ASSERT_EQ(layout.lines.size(), 3U);
    EXPECT_EQ(layout.lines[0].letters, "Café ünd");
    EXPECT_EQ(layout.lines[0].glyphs.size(), 8U);
    EXPECT_EQ(layout.lines[1].letters, "病院");
    EXPECT_EQ(layout.lines[2].letters, "ß");
}

TEST_F(UiTest, ARadialFillGoesClockwiseFromTheTop) {
    auto& image = Add<Image>(screen);
    image.sprite = "panel/solid";
    image.fillMethod = Image::Fill::Radial;
    const auto reaches = [this](Vec2 quadrant) {
        return std::ranges::any_of(Paint().vertices, [=](const UiMesh::Vertex& vertex) {
            const Vec2 along = (Vec2(vertex.position) - kMiddle) * quadrant;
            return along.x > 1 && along.y > 1;
        });
    };
    const Vec2 quadrants[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (int quarters = 0; quarters <= 4; quarters++) {
        image.fillAmount = static_cast<float>(quarters) / 4;
        for (int i = 0; i < 4; i++) EXPECT_EQ(reaches(quadrants[i]), i < quarters) << quarters;
    }
}

// Each layer of a fat button is a whole rounded box; under a solid one only its rim can be seen. Of an icon too, an
// opaque layer hides the middles of its outline and of the layers under it, and the empty middle of a ring is left
// out. What lies wholly inside an icon's shape is drawn as plain as a box, with no read of its field.
TEST_F(UiTest, WhatIsCoveredOrEmptyIsLeftOutAndWhatIsWhollyInsideIsDrawnPlain) {
    using enum UiMesh::Program;
    struct Case {
        const char* sprite;
        bool outlined;
        float alpha;
        Vec2 offset;  // from the middle
        size_t layers;
        UiMesh::Program top;  // the program of the last layer drawn there
    };
    const Case cases[] = {
        {"button/blue", false, 1, {}, 1, kBox},
        {"button/blue", false, 1, {0, -36}, 2, kBox},  // under the face, where its lip and the dark rim round it show
        {"button/blue", false, 0.5f, {}, 5, kBox},     // everything shows through
        {"shape/knob", true, 1, {}, 1, kBox},          // two discs one on another, and their outlines
        {"shape/knob", true, 0.5f, {}, 4, kBox},
        {"shape/thinRing", false, 1, {}, 0, kBox},
        {"shape/thinRing", false, 1, {0, 38}, 1, kBox},  // on the ring: 47.5 of its 100, at 80 pixels; round, so no
                                                         // field
        {"shape/thinRing", true, 1, {32, 0}, 2, kBox},   // its outline grows into the middle, 40 of 100 out
        {"shape/thinRing", true, 1, {}, 0, kBox},        // but not as far as this
        {"shape/star", false, 1, {0, 24}, 1, kField},    // on the top arm of a shape that is not round
    };
    auto& image = Add<Image>(screen, {300, 160});
    for (const Case& c : cases) {
        image.sprite = c.sprite;
        image.outlined = c.outlined;
        image.color = kWhite.WithAlpha(c.alpha);
        const std::vector<UiMesh::Program> drawn = ProgramsAt(kMiddle + c.offset);
        ASSERT_EQ(drawn.size(), c.layers) << c.sprite << " " << c.outlined << " " << c.alpha;
        if (!drawn.empty()) EXPECT_EQ(drawn.back(), c.top) << c.sprite << " " << c.outlined << " " << c.alpha;
    }
}

// Where one program draws everything, a round border is a band that follows it round: it covers each point where the
// border shows, smoothed edges and soft fades too, and little more.
TEST_F(UiTest, ABorderIsDrawnAsABandThatCoversAllOfItAndLittleElse) {
    struct Case {
        const char* sprite;
        Vec2 size;
        float mostCovered;  // of the rectangle round all that is drawn
    };
    const Case cases[] = {
        {"pad/standRing", Vec2(160), 0.3f},  // a thin ring
        {"pad/standBack", Vec2(160), 0.8f},  // a ring round a disc
        {"pad/glow", {230, 140}, 0.6f},      // a soft box with small corners, in strips
    };
    // Each triangle's sums, as the shader does them; those of one layer agree beyond their triangle too.
    struct Triangle {
        Vec2 corner;
        glm::mat2 toWeights;
        glm::mat2 toUv;
        Vec2 uv;
        float pixels;
        const UiMesh::Shape* shape;
    };
    painter.mesh.oneShapeProgram = true;
    for (const Case& c : cases) {
        auto& image = Add<Image>(screen, c.size);
        image.sprite = c.sprite;
        const UiMesh& mesh = Paint();
        std::vector<Triangle> triangles;
        Rect reach = Rect::Empty();
        for (const UiMesh::Vertex& vertex : mesh.vertices) reach = reach.With(Vec2(vertex.position));
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const UiMesh::Vertex* v[3];
            for (int k = 0; k < 3; k++) v[k] = &mesh.vertices[mesh.indices[i + k]];
            const Vec2 corner = Vec2(v[0]->position);
            const glm::mat2 across(Vec2(v[1]->position) - corner, Vec2(v[2]->position) - corner);
            if (std::abs(glm::determinant(across)) < 1e-4f) continue;
            const glm::mat2 toUv = glm::mat2(v[1]->uv - v[0]->uv, v[2]->uv - v[0]->uv) * glm::inverse(across);
            const float pixels = 1 / std::sqrt(0.5f * (glm::dot(toUv[0], toUv[0]) + glm::dot(toUv[1], toUv[1])));
            triangles.push_back({corner, glm::inverse(across), toUv, v[0]->uv, pixels, &v[0]->shape});
        }
        int shown = 0, covered = 0, points = 0;
        for (float y = reach.min.y - 4; y <= reach.max.y + 4; y += 0.25f) {
            for (float x = reach.min.x - 4; x <= reach.max.x + 4; x += 0.25f) {
                const Vec2 point(x, y);
                float alpha = 0;
                bool isCovered = false;
                for (const Triangle& t : triangles) {
                    const Vec2 weights = t.toWeights * (point - t.corner);
                    isCovered = isCovered || (weights.x >= 0 && weights.y >= 0 && weights.x + weights.y <= 1);
                    const UiMesh::Shape& shape = *t.shape;
                    if (shape.straightHalfSize.x > 1e5f) continue;  // plain, and no measure of what shows round it
                    const Vec2 uv = t.uv + t.toUv * (point - t.corner);
                    const Vec2 out = glm::abs(uv) - shape.straightHalfSize;
                    const float depth = 1 - glm::length(glm::max(out, 0.0f)) - std::min(std::max(out.x, out.y), 0.0f);
                    const float sharpness = std::min(t.pixels, shape.sharpness);
                    const auto inside = [&](float edge) {
                        return std::clamp((depth - edge) * sharpness + 0.5f, 0.0f, 1.0f);
                    };
                    alpha = std::max(alpha, inside(shape.outerDepth) - inside(shape.innerDepth));
                }
                points++;
                covered += isCovered;
                if (alpha > 1e-3f) {
                    shown++;
                    ASSERT_TRUE(isCovered) << c.sprite << " " << x << " " << y << " alpha " << alpha;
                }
            }
        }
        EXPECT_GT(shown, points / 10) << c.sprite;
        EXPECT_LT(covered, c.mostCovered * static_cast<float>(points)) << c.sprite;
        image.GetObject().SetActive(false);
    }
}

// Batches follow the order of drawing only where quads overlap.
TEST_F(UiTest, QuadsOfOneProgramShareABatchUnlessOneOfAnotherLiesBetweenThem) {
    UiMesh mesh;
    const auto quad = [](Vec2 min, Vec2 max, bool field = false) {
        return UiMesh::Quad{{min, max}, {Vec2(-1), Vec2(1)}, {Vec2(field ? -1 : 0)}, kWhite, kWhite};
    };
    mesh.Add(quad({0, 0}, {10, 10}));
    mesh.Add(quad({2, 2}, {8, 8}, true));  // on the first
    mesh.Add(quad({20, 0}, {30, 10}));     // apart: goes with the first
    mesh.Add(quad({5, 5}, {25, 6}));       // over the field: after it
    mesh.EndPass();
    using enum UiMesh::Program;
    std::vector<std::pair<UiMesh::Program, size_t>> batches(mesh.batches.size());
    std::ranges::transform(mesh.batches, batches.begin(),
                           [](const UiMesh::Batch& batch) { return std::pair(batch.program, batch.indexCount / 6); });
    EXPECT_EQ(batches, (std::vector<std::pair<UiMesh::Program, size_t>>{{kBox, 2}, {kField, 1}, {kBox, 1}}));
}

// In texels, inside the icon's layer, read as the shader reads it.
float IconDepthAt(const FieldAtlas::Entry& entry, const DistanceField& field, Vec2 point) {
    const Vec2 texel = (point - entry.bounds.min) * FieldAtlas::kTexelsPerIconUnit - 0.5f;
    const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(texel)), glm::ivec2(0), field.size - 2);
    const Vec2 t = glm::clamp(texel - Vec2(low), 0.0f, 1.0f);
    const auto at = [&](int dx, int dy) {
        return static_cast<float>(field.texels[(low.y + dy) * field.size.x + low.x + dx]);
    };
    const float value = Lerp(Lerp(at(0, 0), at(1, 0), t.x), Lerp(at(0, 1), at(1, 1), t.x), t.y);
    return (value / 255 - 0.5f) * 2 * DistanceField::kSpread;
}

// Hands each distinct layer of every sprite's icon to `check` with its field as the atlas made it, and stops at the
// first fatal failure.
template <typename Check>
void ForEachIconLayer(Check check) {
    FieldAtlas atlas;
    for (const Name name : Sprites::All()) {
        const SpriteData* sprite = Sprites::Find(name);
        for (size_t i = 0; sprite && i < sprite->layers.size(); i++) {
            const FieldAtlas::Entry& entry = atlas.IconLayer(sprite->layers[i].figure);
            if (atlas.uploads.empty()) continue;  // a layer seen before
            check(std::string(name.Text()) + " layer " + std::to_string(i), entry, atlas.uploads.back().field);
            if (::testing::Test::HasFatalFailure()) return;
            atlas.uploads.clear();
        }
    }
}

// A disc or a ring is drawn as a rounded box in place of its field, which must have its edges where the field has them.
TEST_F(UiTest, AnIconsDiscsAndRingsHaveTheEdgesOfTheirFields) {
    int discs = 0, rings = 0;
    ForEachIconLayer([&](const std::string& layer, const FieldAtlas::Entry& entry, const DistanceField& field) {
        const FieldAtlas::Entry::Round& round = entry.round;
        for (const float radius : {round.outer, round.inner}) {
            if (radius <= 0) continue;
            for (int step = 0; step < 16; step++) {
                const float angle = 2 * kPi * static_cast<float>(step) / 16;
                const Vec2 point = round.centre + radius * Vec2(std::cos(angle), std::sin(angle));
                ASSERT_NEAR(IconDepthAt(entry, field, point), 0, 0.25f) << layer;
            }
        }
        discs += round.outer > 0 && round.inner <= 0;
        rings += round.inner > 0;
    });
    EXPECT_GE(discs, 3);  // a disc, the knob's and the stick's
    EXPECT_GE(rings, 2);  // rings, thick and thin; a dashed one is none
}

// A point of a solid or hollow box may be read anywhere between texels, so every texel round it must be clear of the
// edge, on the right side.
TEST_F(UiTest, AnIconsPlainAndEmptyPartsLieClearOfItsEdgeWhereverTheyAreRead) {
    int solids = 0, hollows = 0;
    ForEachIconLayer([&](const std::string& layer, const FieldAtlas::Entry& entry, const DistanceField& field) {
        for (const auto& [box, sign, count] :
             {std::tuple(entry.solid, 1.0f, &solids), std::tuple(entry.hollow, -1.0f, &hollows)}) {
            if (box.Size().x <= 0) continue;
            ++*count;
            for (int y = 0; y <= 16; y++) {
                for (int x = 0; x <= 16; x++) {
                    const Vec2 point = box.min + box.Size() * Vec2(x, y) / 16.0f;
                    ASSERT_GE(sign * IconDepthAt(entry, field, point), 3.9f) << layer << " " << sign;
                }
            }
        }
    });
    EXPECT_GT(solids, 20);
    EXPECT_GT(hollows, 5);
}

TEST_F(UiTest, EverySpriteAndLetterFitsTheAtlasAndALineOfTextIsOneBatch) {
    auto& image = Add<Image>(screen);
    for (const Name sprite : Sprites::All()) {
        image.sprite = sprite;
        EXPECT_FALSE(Paint().indices.empty()) << sprite.Text();
    }
    image.sprite = {};
    std::string letters;
    for (char letter = ' '; letter <= '~'; letter++) letters += letter;
    auto& text = Add<Text>(screen);
    text.SetText(letters);
    text.outlineColor = kBlack;
    EXPECT_EQ(Paint().batches.size(), 1U);
    EXPECT_TRUE(UnknownAssets::All().empty());

    image.sprite = "icon/misspelt";
    Paint();
    EXPECT_EQ(UnknownAssets::All().size(), 1U);
}

// A text is judged as it is drawn: after shrinking to fit, and against the panel under it, or its outline where it has
// one. Over the bare world, which may be of any colour, a text without an outline cannot be counted on.
TEST_F(UiTest, ATextIsReadAtItsDrawnSizeAgainstWhatIsDrawnBehindIt) {
    constexpr Color kGrey{0.3f, 0.3f, 0.3f};
    constexpr Color kInk{0.15f, 0.2f, 0.3f};
    auto& card = Add<Image>(screen, {600, 300});
    card.sprite = "panel/solid";
    card.color = kGrey;
    const auto addText = [](Object& parent, std::string_view string, Vec2 size) -> Text& {
        auto& text = Add<Text>(parent, size);
        text.SetText(string);
        text.fontSize = 64;
        return text;
    };
    const Text& onCard = addText(card.GetObject(), "Open", {600, 100});
    const Text& squeezed = addText(card.GetObject(), "A much longer name", {150, 100});
    Text& bare = addText(screen, "Bare", {300, 100});
    bare.GetObject().SetLocalPosition({0, 500, 0});
    Text& outlined = addText(screen, "Outlined", {300, 100});
    outlined.GetObject().SetLocalPosition({0, -500, 0});
    outlined.outlineColor = kInk;

    const struct {
        const Text& text;
        float emPixels;  // a unit is half a pixel
        float contrast;
    } expected[] = {
        {onCard, 32, Legibility::Contrast(kWhite, kGrey)},
        {bare, 32, 1},
        {outlined, 32, Legibility::Contrast(kWhite, kInk)},
    };
    const std::vector<Legibility::ShownText> shown = Legibility::Texts(nullptr);
    ASSERT_EQ(shown.size(), 4U);
    for (const auto& [text, emPixels, contrast] : expected) {
        const auto found = std::ranges::find(shown, &text, &Legibility::ShownText::text);
        ASSERT_NE(found, shown.end()) << text.GetText();
        EXPECT_NEAR(found->emPixels, emPixels, 0.01f) << text.GetText();
        EXPECT_NEAR(found->contrast, contrast, 0.01f) << text.GetText();
    }
    const auto small = std::ranges::find(shown, &squeezed, &Legibility::ShownText::text);
    ASSERT_NE(small, shown.end());
    EXPECT_LT(small->emPixels, 20);
    EXPECT_NEAR(small->EmDp(), small->emPixels * 3 / 4, 0.01f);  // 540 pixels are 405 dp
    EXPECT_NEAR(Legibility::Contrast(kBlack, kWhite), 21, 0.01f);
}

// A small button reaches as far as its touch margin; one that another covers takes no touch at all.
TEST_F(UiTest, AButtonIsAsLargeForAFingerAsItsMarginMakesIt) {
    Button& small = AddButton(screen);
    small.GetObject().Get<RectTransform>().sizeDelta = Vec2(40);
    small.touchMargin = 44;
    AddButton(screen).GetObject().SetLocalPosition({300, 0, 0});
    auto& cover = Add<Image>(screen);
    cover.GetObject().SetLocalPosition({300, 0, 0});
    cover.raycastTarget = true;

    const std::vector<Legibility::TouchTarget> targets = Legibility::Targets();
    ASSERT_EQ(targets.size(), 1U);
    EXPECT_EQ(targets[0].button, &small);
    EXPECT_NEAR(targets[0].SizeDp().x, 48, 0.01f);
    EXPECT_NEAR(targets[0].SizeDp().y, 48, 0.01f);
}

}  // namespace
}  // namespace wardsim
