/*
 * Checks how model descriptions in JSON become shapes, meshes and scene objects. Most tests pass a
 * few entries to Read, which gives back the model called "it", and then look either at the full
 * mesh from GetMesh or at the reduced surface from SmallBody. Volume and Area turn a surface into
 * one number that can be compared with a figure worked out by hand, so that wrong facing, gaps or
 * lost triangles show up without listing vertices. The later tests build a ModelLibrary of their
 * own to look at when meshes are made and shared, and the last one loads the game's own library.
 */
#include "platform/render/Model.h"

#include <gmock/gmock.h>

#include "platform/base/Guarded.h"
#include "platform/base/UnknownAssets.h"
#include "platform/render/Mesh.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/ParticleEffect.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class ModelTest : public AppTest {
protected:
    // Gives the one named "it".
    static std::shared_ptr<const ModelData> Read(const std::string& models) {
        // The braces are added here, so a test writes only the entries. The library is a temporary
        // that is gone when this returns, and the shared pointer keeps the model alive after it.
        return ModelLibrary(std::array{Data::Parse("{" + models + "}", "models.json")}, {}).FindModel("it");
    }
};

// By the divergence theorem, which holds only for a closed surface whose faces all look outwards.
float Volume(const Surface& surface) {
    // Each triangle adds the signed volume of the tetrahedron between it and the origin. The
    // plane's w is minus the origin's distance along the normal, so -w times the triangle's area
    // (half the cross product's length) over 3 gives the division by 6. A face that looks inwards
    // counts with the wrong sign.
    float volume = 0;
    for (const Surface::Patch& patch : surface.patches) {
        const auto points = surface.Points(patch);
        for (const Surface::Triangle& triangle : surface.Triangles(patch)) {
            const auto& corners = triangle.corners;
            const Vec3 a = points[corners[0]].position;
            const Vec3 across = glm::cross(points[corners[1]].position - a, points[corners[2]].position - a);
            volume -= triangle.Plane().w * glm::length(across) / 6;
        }
    }
    return volume;
}

// Adds up half the cross product's length for each triangle. Facing plays no part, and triangles
// that overlap are counted twice, which the checker test relies on.
float Area(const Surface& surface) {
    float area = 0;
    for (const Surface::Patch& patch : surface.patches) {
        const auto points = surface.Points(patch);
        for (const Surface::Triangle& triangle : surface.Triangles(patch)) {
            const Vec3 a = points[triangle.corners[0]].position;
            area += glm::length(glm::cross(points[triangle.corners[1]].position - a,
                                           points[triangle.corners[2]].position - a)) /
                    2;
        }
    }
    return area;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
    // Each volume is that of one copy of the shape. The rounded box of side 2 and radius 0.5 is a
    // core of 1, six slabs of 0.5 (3), twelve quarter cylinders (2.36) and eight corners that make
    // one ball (0.52), 6.88 in all. The polygon is a 2 by 2 square less a notch of area 1, so 3,
    // times its depth of 2.
    const std::pair<const char*, float> cases[] = {
        {R"("box": [1, 2, 3], "round": 0)", 6},
        {R"("box": [2, 3, 2], "round": 0, "taper": 0)", 4},
        {R"("box": [2, 2, 2], "round": 0.5, "detail": 4)", 6.88f},
        {R"("sphere": [1, 2, 3], "detail": 64)", 8 * kPi},
        {R"("sphere": 1, "cut": [0, 1], "detail": 64)", 2 * kPi / 3},
        {R"("capsule": 1, "from": [0, 0, 0], "to": [3, 4, 0], "detail": 64)", (5 + 4.0f / 3) * kPi},
        {R"("cylinder": [1, 3], "top": 0, "detail": 64)", kPi},
        {R"("torus": [3, 1], "arc": 180, "detail": 64)", 3 * kPi * 2.83f},
        {R"("lathe": [[0, 0], [1, 0], [1, 2], [0, 2]], "detail": 64)", 2 * kPi},
        {R"("polygon": [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], "depth": 2)", 6},
    };
    for (const auto& [shape, volume] : cases) {
        // The shape stands away from the origin, so that the mirrored copy lies elsewhere and an
        // open surface or a wrong facing can't cancel out unnoticed.
        const auto model =
            Read(std::string(R"("it": {"shapes": [{)") + shape + R"(, "at": [9, 7, 5], "mirror": "x"}]})");
        // "mirror" keeps the shape and adds its reflection, hence twice the volume. A reflection
        // left facing inwards would subtract its share and bring the sum near 0. The tolerance
        // leaves room for flat facets, which cut a little off round shapes.
        EXPECT_NEAR(Volume(model->parts[0].GetMesh().body), 2 * volume, 0.04f * volume) << shape;
    }
}

TEST_F(ModelTest, SmallBodiesDropSidesOnlyWhereTheOutlineKeepsWithinTheTolerance) {
    struct Case {
        const char* shape;
        bool fewer;
    };
    const Case cases[] = {
        {R"("sphere": 1.3, "detail": 16)", true},               // a head: 12 sides are enough
        {R"("sphere": [0.17, 0.25, 0.1], "detail": 7)", true},  // an eye: down to 6, and no fewer
        {R"("sphere": 0.1, "detail": 5)", true},                // a nose: four sides
        {R"("sphere": 0.1, "detail": 4)", false},               // and no fewer
        {R"("sphere": 6, "detail": 24)", false},                // a big ball needs them all
        {R"("lathe": [[0, 0], [1, 0], [1, 2], [0, 2]], "detail": 16)", true},
        {R"("box": [1, 2, 3], "round": 0.2, "detail": 2)", false},
    };
    constexpr float kTolerance = 0.05f;
    for (const auto& [shape, fewer] : cases) {
        const auto model = Read(std::string(R"("it": {"shapes": [{)") + shape + R"(, "mirror": "x"}]})");
        const Surface& fine = model->parts[0].GetMesh().body;
        const Surface small = SmallBody(model->parts[0].shapes, kTolerance);
        // Patches must match one for one even where triangles are dropped, so that a patch's index
        // still leads to the same shape.
        EXPECT_EQ(small.patches.size(), fine.patches.size()) << shape;
        EXPECT_LE(small.triangles.size(), fine.triangles.size()) << shape;
        EXPECT_EQ(small.triangles.size() < fine.triangles.size(), fewer) << shape;
        // Closed, facing out, and no thinner than the tolerance all round.
        const float volume = Volume(fine);
        const float area = Area(fine);
        EXPECT_LE(Volume(small), volume * 1.001f) << shape;
        // Moving the whole outline inwards by the tolerance takes away about tolerance times area;
        // twice that is allowed. The upper bound leaves only a thousandth for rounding, as the
        // small body may not grow.
        EXPECT_GE(Volume(small), volume - 2 * kTolerance * area) << shape;
    }
    // Six sides of an eye: a sphere of detail 6 has 6 x 3 quads less the poles' halves.
    const auto eye = Read(R"("it": {"shapes": [{"sphere": [0.17, 0.25, 0.1], "detail": 7}]})");
    // This eye has no "mirror", so one sphere is counted: 18 quads are 36 triangles, and the 12
    // quads at the poles keep one triangle each, which leaves 24.
    EXPECT_EQ(SmallBody(eye->parts[0].shapes, kTolerance).triangles.size(), 24U);
}

// What lies wholly inside an opaque solid of the same body can never be seen, from any side: a small body leaves out
// those triangles and nothing more, and keeps every patch in its place, though it be left with none.
TEST_F(ModelTest, SmallBodiesLeaveOutOnlyWhatLiesInsideTheirOwnSolids) {
    struct Case {
        const char* shapes;
        bool someBuried;  // of the last one's
        bool allBuried;
    };
    // The flags speak of the last shape only, the earlier ones being there to hide it. In the
    // fourth case the inner box reaches up to 0.2 + 0.5 = 0.7, short of the outer one's 1, so it
    // is buried whole.
    const Case cases[] = {
        {R"({"sphere": 1, "detail": 12}, {"sphere": 0.3, "at": [1, 0, 0], "detail": 8})", true, false},  // an ear
        // A cap over hair: each hides some of the other. And a solid that lost triangles still hides what it did.
        {R"({"sphere": 1, "detail": 12}, {"sphere": 0.9, "at": [0.9, 0, 0], "detail": 12})", true, false},
        {R"({"sphere": 0.3}, {"sphere": 1, "detail": 12}, {"sphere": 0.3, "at": [1, 0, 0], "detail": 8})", true, false},
        {R"({"box": [2, 2, 2]}, {"box": [1, 1, 1], "at": [0, 0.2, 0]})", true, true},
        {R"({"box": [2, 2, 2], "color": "#ffffff80"}, {"box": [1, 1, 1]})", false, false},  // seen through
        {R"({"box": [2, 2, 2]}, {"box": [2, 2, 2]})", false, false},                        // one on the other
        {R"({"torus": [2, 0.5], "detail": 12}, {"sphere": 0.2, "at": [0, 0, 2], "detail": 6})", false, false},
    };
    // An independent test of what is inside, made in the solid's own space: a sphere's size holds
    // its radii, a box's its full sides. The comparisons are strict, so a point on the surface is
    // not inside, and kinds other than these two count as hiding nothing.
    const auto inside = [](const Shape& solid, Vec3 point) {
        const Vec3 local = glm::inverse(solid.transform) * Vec4(point, 1);
        if (solid.kind == Shape::Kind::Sphere) return glm::length(local / solid.size) < 1;
        return solid.kind == Shape::Kind::Box && glm::all(glm::lessThan(glm::abs(local), solid.size / 2.0f));
    };
    for (const auto& [shapes, someBuried, allBuried] : cases) {
        const auto model = Read(std::string(R"("it": {"shapes": [)") + shapes + "]}");
        const std::vector<Shape>& all = model->parts[0].shapes;
        const Surface together = SmallBody(all, 0.05f);
        // Stops the test on a mismatch, since the loop below indexes the patches by shape.
        ASSERT_EQ(together.patches.size(), all.size()) << shapes;
        for (size_t i = 0; i < all.size(); i++) {
            // The same shape reduced by itself shows what it would have had with nothing to hide
            // it.
            const Surface alone = SmallBody(std::span(&all[i], 1), 0.05f);
            const auto had = alone.Triangles(alone.patches[0]);
            const auto kept = together.Triangles(together.patches[i]);
            const auto points = alone.Points(alone.patches[0]);
            // Walks both lists together. A triangle that matches the next kept one moves on; one
            // that doesn't was left out and has to be accounted for.
            size_t next = 0;
            for (const Surface::Triangle& triangle : had) {
                if (next < kept.size() && kept[next] == triangle) {
                    next++;
                    continue;
                }
                // All three corners must lie in one and the same other solid. As spheres and boxes
                // are convex, the whole triangle is then inside it; corners spread over two solids
                // would prove nothing.
                EXPECT_TRUE(std::ranges::any_of(all,
                                                [&](const Shape& solid) {
                                                    return &solid != &all[i] &&
                                                           std::ranges::all_of(triangle.corners, [&](uint16_t corner) {
                                                               return inside(solid, points[corner].position);
                                                           });
                                                }))
                    << shapes << ": shape " << i;
            }
            // Anything kept that was out of order, altered or not in the lone shape would have
            // blocked the walk and left this short.
            EXPECT_EQ(next, kept.size()) << shapes << ": kept in their order";
            if (i + 1 < all.size()) continue;
            EXPECT_EQ(kept.size() < had.size(), someBuried) << shapes;
            EXPECT_EQ(kept.empty(), allBuried) << shapes;
        }
    }
}

// Whatever lies over a hole is drawn alone there, so a checker must leave out each hole whole, and nothing more: its
// squares keep their colours round a hole, and a hole that reaches past its edge or overlaps another costs nothing.
TEST_F(ModelTest, ACheckerLeavesOutItsHolesAndKeepsItsSquaresRoundThem) {
    struct Case {
        const char* checker;
        std::vector<Rect> holes;  // in the checker's own x and z, from its middle
    };
    const std::vector<Case> cases = {
        {R"("checker": [8, 6], "tile": 2, "hole": [3, 2.5])", {{{-1.5f, -1.25f}, {1.5f, 1.25f}}}},
        {R"("checker": [8, 6], "hole": [9, 1])", {{{-4, -0.5f}, {4, 0.5f}}}},  // cut in two
        {R"("checker": [8, 6], "tile": 2, "hole": [8, 6])", {{{-4, -3}, {4, 3}}}},
        {R"("checker": [8, 6], "tile": 2)", {}},
    };
    for (const auto& [checker, holes] : cases) {
        const auto model = Read(std::string(R"("it": {"shapes": [{)") + checker +
                                R"(, "at": [5, 0, 3], "color": "#ff0000", "color2": "#0000ff"}]})");
        const Surface& body = model->parts[0].GetMesh().body;
        float holesArea = 0;
        for (const Rect& hole : holes) holesArea += hole.Size().x * hole.Size().y;
        // The holes listed are already clipped to the checker: the hole of 9 by 1 takes only 8 by
        // 1, which leaves 40. With the check below that no triangle's middle lies in a hole, an
        // equal area means that nothing else is missing or doubled.
        EXPECT_NEAR(Area(body), 48 - holesArea, 1e-3f) << checker;
        for (const Surface::Patch& patch : body.patches) {
            const auto points = body.Points(patch);
            for (const Surface::Triangle& triangle : body.Triangles(patch)) {
                Vec3 middle{0};
                for (const uint16_t corner : triangle.corners) middle += points[corner].position / 3.0f;
                // Takes off the shape's "at", to get back to the checker's own x and z.
                const Vec2 place = Vec2(middle.x, middle.z) - Vec2(5, 3);
                for (const Rect& hole : holes) EXPECT_FALSE(hole.Contains(place)) << checker;
                const bool tiled = std::string(checker).find("tile") != std::string::npos;
                // Squares are counted from the corner at (-4, -3), with a side of 2. A middle at
                // (-3, 0.5) falls in square (0, 1), whose odd sum gives the second colour, blue.
                // Without "tile" the whole is expected in the first.
                const glm::ivec2 square = glm::floor((place + Vec2(4, 3)) / 2.0f);
                const bool second = tiled && (square.x + square.y) % 2 == 1;
                EXPECT_EQ(patch.paint.color, (second ? Color{0, 0, 1} : Color{1, 0, 0})) << checker;
            }
        }
    }
}

TEST_F(ModelTest, PartsBecomeObjectsThroughExtendingAndMirroring) {
    // The hand hangs 1 below the arm, and the turn of -90 degrees about z swings that to (-1, 0,
    // 0). With the arm at (-1, 3, 0) this makes (-2, 3, 0), and the scale of 2 gives (-4, 6, 0).
    // The right arm mirrors x, and the syringe, placed nowhere itself, sits at its hand.
    Model& model = Model::Attach(Object::Create("Nurse"), Read(R"(
        "it": {"extends": "body", "scale": 2, "parts": {"handR": {"parts": {"syringe": {"hidden": true}}}}},
        "body": {"parts": {"armL": {"at": [-1, 3, 0], "turn": [0, 0, -90], "parts": {"handL": {"at": [0, -1, 0]}}},
                           "armR": {"mirrorOf": "armL"}}})"));
    EXPECT_LT(glm::distance(model.Part("handL").Position(), Vec3(-4, 6, 0)), 1e-4f);
    EXPECT_LT(glm::distance(model.Part("syringe").Position(), Vec3(4, 6, 0)), 1e-4f);
    EXPECT_FALSE(model.Part("syringe").IsActive());
    EXPECT_THAT(UnknownAssets::All(), IsEmpty());
}

TEST_F(ModelTest, IncludedSlotsKeepTheirOwnDefaultsUntilFilled) {
    const auto data = Read(R"(
        "seat": {"slots": {"cloth": "#ff0000"}, "shapes": [{"box": [1, 1, 1], "color": "$cloth*0.5"}]},
        "blueSeat": {"extends": "seat", "slots": {"cloth": "#0000ff"}},
        "it": {"shapes": [{"model": "seat"}, {"model": "blueSeat"}, {"model": "seat", "slots": {"cloth": "#00ff00"}}]})");
    Model& model = Model::Attach(Object::Create("Row"), data);
    const auto colorOf = [&](int shape) { return model.Resolve(data->parts[0].shapes[shape].paint); };
    EXPECT_EQ(colorOf(0), (Color{0.5f, 0, 0}));
    EXPECT_EQ(colorOf(1), (Color{0, 0, 0.5f}));

    // Filling the slot on the model replaces the default that came with "blueSeat", and the
    // paint's factor of 0.5 still applies. The third seat was given its green where it was
    // included, so it no longer follows the model's slot.
    model.SetSlot("cloth", kWhite);
    EXPECT_EQ(colorOf(1), kWhite.Shaded(0.5f));
    EXPECT_EQ(colorOf(2), (Color{0, 0.5f, 0}));
    EXPECT_FALSE(data->parts[0].mesh) << "Nothing has been drawn";
}

TEST_F(ModelTest, MeshesAreMadeAheadForAllButTheBuildingBlocks) {
    const ModelLibrary library(std::array{Data::Parse(R"({
        "_leg": {"shapes": [{"cylinder": [0.1, 1]}]},
        "stool": {"shapes": [{"model": "_leg"}, {"box": [1, 0.1, 1], "at": [0, 0.5, 0]}]}})",
                                                      "models.json")},
                               {});
    while (library.BuildNextMeshes()) continue;
    // Looks at the field itself, as GetMesh would make a missing mesh and hide the difference. The
    // leg gets none of its own although the stool includes it.
    EXPECT_FALSE(library.FindModel("_leg")->parts[0].mesh);
    EXPECT_TRUE(library.FindModel("stool")->parts[0].mesh);
}

TEST_F(ModelTest, PackedNormalsKeepTheirDirection) {
    const Vec3 corner{3, -2, 7};
    for (const Vec3& direction : {Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(1, 1, 1),
                                  Vec3(-1, -1, -1), Vec3(0.3f, -0.8f, -0.5f), Vec3(1, -1, 0), Vec3(-1e-4f, 0, -1)}) {
        SCOPED_TRACE(testing::Message() << direction.x << ", " << direction.y << ", " << direction.z);
        const Vec3 normal = glm::normalize(direction);
        // A packed normal may lose some length, so it is normalized before the angle is compared,
        // which may be at most about a thousandth of a radian.
        const Vec3 unpacked = glm::normalize(Surface::Point::At(corner, normal).Normal());
        EXPECT_GT(glm::dot(unpacked, normal), std::cos(1e-3f));

        const auto triangle = Surface::Triangle::Of(normal, corner, {0, 1, 2});
        // With w = 1 the argument is a place to look from, just in front of the plane or just
        // behind it; with w = 0 it is a direction.
        EXPECT_TRUE(triangle.Faces(Vec4(corner + normal * 0.01f, 1)));
        EXPECT_FALSE(triangle.Faces(Vec4(corner - normal * 0.01f, 1)));
        EXPECT_TRUE(triangle.Faces(Vec4(normal, 0)));
        // The plane gives the signed distance. For the normal (0, 0, 1) its w is -7, and a point 2
        // further out, at z = 9, gives 2.
        EXPECT_NEAR(glm::dot(triangle.Plane(), Vec4(corner + normal * 2.0f, 1)), 2, 1e-3f);
    }
}

TEST_F(ModelTest, PartsOfTheSameShapesShareOneMesh) {
    const ModelLibrary library(std::array{Data::Parse(R"({
        "seat": {"slots": {"cloth": "#ff0000"}, "shapes": [{"box": [1, 1, 1], "color": "$cloth"}]},
        "blueSeat": {"extends": "seat", "slots": {"cloth": "#0000ff"}},
        "greenSeat": {"shapes": [{"box": [1, 1, 1], "color": "$cloth"}]},
        "otherCloth": {"shapes": [{"box": [1, 1, 1], "color": "$wool"}]},
        "noShadow": {"shapes": [{"box": [1, 1, 1], "color": "$cloth", "shadow": false}]},
        "wider": {"shapes": [{"box": [2, 1, 1], "color": "$cloth"}]}})",
                                                      "models.json")},
                               {});
    // Compares addresses, since equal contents would not show that the mesh is shared. Slot
    // defaults don't count, as colours are looked up per model, but the slot's name does, and so
    // do size and shadow.
    const auto meshOf = [&](Name name) { return &library.FindModel(name)->parts[0].GetMesh(); };
    const Mesh* seat = meshOf("seat");
    EXPECT_EQ(meshOf("blueSeat"), seat);
    EXPECT_EQ(meshOf("greenSeat"), seat);
    for (const Name other : {"otherCloth", "noShadow", "wider"}) EXPECT_NE(meshOf(other), seat) << other.Text();
    EXPECT_TRUE(meshOf("noShadow")->body == seat->body) << "only its shadow differs";
}

TEST_F(ModelTest, FaultsNameTheirKey) {
    // The message has to lead to the fault, by key or by path. The last case is a circle through
    // two kinds of link: "it" extends "other", which includes "it" as a shape.
    const std::pair<const char*, const char*> cases[] = {
        {R"("it": {"shapes": [{"box": [1, 1, 1], "colour": "red"}]})", "colour"},
        {R"("it": {"shapes": [{"box": [1, 1, 1], "color": "rde"}]})", "it.shapes[0].color"},
        {R"("it": {"shapes": [{"cube": 1}]})", "expected a shape"},
        {R"("it": {"extends": "nothing"})", "it.extends"},
        {R"("it": {"extends": "other"}, "other": {"shapes": [{"model": "it"}]})", "contain itself"},
    };
    for (const auto& [models, message] : cases) {
        EXPECT_THAT([&] { Read(models); }, testing::ThrowsMessage<FatalError>(HasSubstr(message)));
    }
}

TEST_F(ModelTest, EveryModelAndEffectOfTheGameLoads) {
    for (const Name name : ModelLibrary::Get().ModelNames()) {
        for (const ModelPart& part : ModelLibrary::Get().FindModel(name)->parts) {
            for (const Surface::Point& point : part.GetMesh().body.points) {
                // One product covers position and normal together: a NaN or an infinity in any
                // component leaves the sum not finite.
                ASSERT_TRUE(std::isfinite(glm::dot(point.position, point.Normal()))) << name.Text();
            }
        }
    }
    EXPECT_FALSE(ParticleEffect::All().empty());
    // Comes last, after the models have been loaded and their meshes made, so that unknown names
    // met on the way are included.
    EXPECT_THAT(UnknownAssets::All(), IsEmpty());
}

}  // namespace
}  // namespace wardsim
