// A small depth-buffered rasteriser for the interface's pictures of models, each of which is drawn once.
#include <limits>

#include "platform/render/Lighting.h"
#include "platform/render/Mesh.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/Picture.h"

namespace wardsim {
namespace {

constexpr int kSamplesPerSide = 2;
// Has to be a multiple of kSamplesPerSide, so that no pixel's samples are split between two bands.
constexpr int kBandRows = 16 * kSamplesPerSide;  // a whole picture's samples would take megabytes
constexpr float kFilled = 0.94f;                 // of the picture's side, by a model that frames itself
constexpr float kFar = std::numeric_limits<float>::max();

struct Corner {
    Vec3 position;  // as the camera sees it; later x and y are samples
    Vec4 color;
};
using Face = std::array<Corner, 3>;

// Red is in the lowest byte and alpha in the highest: 0xff0000ff gives (1, 0, 0, 1).
Vec4 Unpack(uint32_t color) { return Vec4(color & 255, color >> 8 & 255, color >> 16 & 255, color >> 24) / 255.0f; }

// A picture shows a model far larger than the game's camera does. With under six sides, the facets are meant.
Mesh Smoother(std::vector<Shape> shapes) {
    for (Shape& shape : shapes) {
        if (shape.kind == Shape::Kind::Box || shape.detail >= 6) shape.detail *= 2;
        shape.shadow = false;
    }
    return Mesh(shapes);
}

// Opaque faces come first. The sun turns with the camera, so that every picture is lit as the game is.
std::vector<Face> FacesSeen(const ModelData& model, Quat toCamera) {
    const Quat toLight = Euler(35, 0, 0) * toCamera;
    std::vector<Face> faces;
    model.ForEachVisiblePart([&](const ModelPart& part, const Mat4& place) {
        const Surface body = Smoother(part.shapes).body;
        const glm::mat3 turn = NormalTransform(place);
        for (const Surface::Patch& patch : body.patches) {
            const Color color = model.OwnColor(patch.paint);
            for (const Surface::Triangle& triangle : body.Triangles(patch)) {
                // Depth grows away from the camera, so a normal with z of 0 or more belongs to a
                // face seen from behind or edge-on.
                if ((toCamera * (turn * Vec3(triangle.Plane()))).z >= 0) continue;
                Face& face = faces.emplace_back();
                for (int i = 0; i < 3; i++) {
                    const Surface::Point& point = body.Points(patch)[triangle.corners[i]];
                    const Vec3 normal = toLight * glm::normalize(turn * point.Normal());
                    face[i] = {toCamera * Vec3(place * Vec4(point.position, 1)),
                               Unpack(patch.glow ? color.Packed() : Lighting::Lit(color, normal, kFar))};
                }
            }
        }
    });
    // Opaque faces must have left their depth before a see-through one is tested against it and
    // blended over them.
    std::ranges::partition(faces, [](const Face& face) { return face[0].color.a == 1; });
    return faces;
}

Rect Frame(const std::vector<Face>& faces, const ModelData::Framing& framing, Quat toCamera) {
    Vec2 centre = toCamera * framing.centre;
    float radius = framing.radius;
    // With no radius given, the frame fits the faces seen: a larger extent of 1.88 gives a radius
    // of 1.88 / 2 / 0.94 = 1, so the model fills 94% of the side.
    if (radius <= 0) {
        Rect seen = Rect::Empty();
        for (const Face& face : faces) {
            for (const Corner& corner : face) seen = seen.With(corner.position);
        }
        centre = seen.Centre();
        radius = std::max(seen.Size().x, seen.Size().y) / 2 / kFilled;
    }
    return {centre - radius, centre + radius};
}

struct Sample {
    Vec4 color{0};  // multiplied by its alpha
    float depth = kFar;
};

// Into the band that starts at row `top`.
void Rasterise(const Face& face, std::vector<Sample>& samples, int side, int top) {
    const Vec2 a = face[0].position, b = face[1].position, c = face[2].position;
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const float area = cross(b - a, c - a);
    // A face with no area covers nothing, and the weights below would divide by zero.
    if (area == 0) return;
    const glm::ivec2 min = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), glm::ivec2(0, top));
    const glm::ivec2 max = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), glm::ivec2(side, top + kBandRows) - 1);
    for (int y = min.y; y <= max.y; y++) {
        for (int x = min.x; x <= max.x; x++) {
            const Vec2 p = Vec2(x, y) + Vec2(0.503f, 0.497f);  // off the diagonals that two faces share
            // Dividing by the signed area makes the weights positive inside for either winding.
            // For corners (0, 0), (4, 0), (0, 4) and p = (1, 1) the area is 16 and the weights are
            // 0.5, 0.25 and 0.25.
            const Vec3 weights = Vec3(cross(b - p, c - p), cross(c - p, a - p), cross(a - p, b - p)) / area;
            // A weight of exactly 0 counts as inside for both faces at a shared edge, which would
            // blend a see-through surface twice there.
            if (std::min({weights.x, weights.y, weights.z}) < 0) continue;
            // Plain weights are enough for depth, because the view has no perspective.
            const float depth = glm::dot(weights, Vec3(face[0].position.z, face[1].position.z, face[2].position.z));
            Sample& sample = samples[(y - top) * side + x];
            if (depth >= sample.depth) continue;
            const Vec3 color = face[0].color * weights.x + face[1].color * weights.y + face[2].color * weights.z;
            sample.color = Lerp(sample.color, Vec4(color, 1), face[0].color.a);
            // See-through faces leave the depth alone, so others behind them can still add their
            // colour.
            if (face[0].color.a == 1) sample.depth = depth;
        }
    }
}

// Appends finished pixels row by row, so the bands must come from top to bottom.
void Resolve(const std::vector<Sample>& samples, int side, int rows, Picture& picture) {
    for (int y = 0; y < rows; y += kSamplesPerSide) {
        for (int x = 0; x < side; x += kSamplesPerSide) {
            Vec4 sum(0);
            for (int i = 0; i < kSamplesPerSide * kSamplesPerSide; i++) {
                sum += samples[(y + i / kSamplesPerSide) * side + x + i % kSamplesPerSide].color;
            }
            const float alpha = sum.a / (kSamplesPerSide * kSamplesPerSide);
            // Dividing by the summed alpha keeps empty samples from darkening an edge: two white
            // samples and two empty ones give white with alpha 0.5.
            picture.pixels.push_back(alpha > 0 ? Lighting::Pack(Vec3(sum) / sum.a, alpha) : 0);
        }
    }
}

}  // namespace

Picture Picture::OfModel(Name model, int size) {
    const auto data = ModelLibrary::ModelOrEmpty(model);
    // The conjugate undoes the camera's turn, which takes the model into the camera's view.
    const Quat toCamera = glm::conjugate(Euler(data->picture.turn.x, data->picture.turn.y, 0));
    std::vector<Face> faces = FacesSeen(*data, toCamera);
    const Rect frame = Frame(faces, data->picture, toCamera);

    const int side = size * kSamplesPerSide;
    for (Face& face : faces) {
        for (Corner& corner : face) {
            const Vec2 share = (Vec2(corner.position) - frame.min) / frame.Size();
            // Rows count downwards while y points up, hence 1 - share.y. With a side of 128, a
            // share of (0.5, 0.75) lands on sample (64, 32).
            corner.position = {Vec2(share.x, 1 - share.y) * static_cast<float>(side), corner.position.z};
        }
    }

    Picture picture{size, size};
    picture.pixels.reserve(static_cast<size_t>(size) * size);
    std::vector<Sample> samples;
    for (int top = 0; top < side; top += kBandRows) {
        // Each band starts empty and at full height, even the last: Rasterise clips to the band,
        // not to the picture's bottom. A size of 20 has 40 sample rows, so the second band
        // resolves just 8.
        samples.assign(static_cast<size_t>(side) * kBandRows, {});
        for (const Face& face : faces) Rasterise(face, samples, side, top);
        Resolve(samples, side, std::min(kBandRows, side - top), picture);
    }
    return picture;
}

}  // namespace wardsim
