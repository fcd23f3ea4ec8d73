/*
 * Runs the app frame by frame around a single subject, measures that subject and photographs it.
 * Measuring walks the shown model pieces, and Shoot places the camera from a box before
 * ShootScreen draws and takes the picture. Time moves only in Run, since the other frames have
 * zero length. NewSubject must come before the measuring methods, which use the subject unchecked.
 */
#include "Studio.h"

#include <algorithm>
#include <optional>

#include "platform/render/Model.h"
#include "platform/render/ModelBuilder.h"

namespace wardsim {
namespace {

constexpr float kFrameTime = 1.0f / 60;
constexpr float kFieldOfView = 18;

// Visits pieces whose object is active and whose part has shapes, so hidden pieces affect neither
// bounds nor triangle counts.
template <class Visit>
void ForEachShownPiece(const Object& root, Visit visit) {
    std::vector<Model*> models;
    root.CollectInChildren(models);
    for (Model* model : models) {
        for (const Model::Piece& piece : model->Pieces()) {
            if (piece.object->IsActive() && !piece.part->shapes.empty()) visit(piece.part->GetMesh(), *piece.object);
        }
    }
}

}  // namespace

Studio::Studio(const std::string& dataFolder) : app({.dataFolder = dataFolder}) {
    camera = Object::Create("Camera").Add<Camera>();
    camera->fieldOfView = kFieldOfView;

    // The tiles are 2 units wide, to judge sizes by.
    ModelBuilder floor;
    floor.Checker({0, Renderer::kFloorHeight - 0.02f, 0}, {240, 240}, 2, "lobbyFloor", "lobbyFloorDark");
    Model::Attach(Object::Create("Floor"), floor.Build());
}

// The returned reference is good only until the next call, which destroys that object.
Object& Studio::NewSubject() {
    if (subject) subject->Destroy();
    app.Frame(0);
    subject = Object::Create("Subject");
    subject->SetPosition(kUp * Renderer::kFloorHeight);
    return *subject;
}

void Studio::Run(float seconds) {
    // Whole frames first, then the rest: 0.04 s runs as two frames of 1/60 s and one of about
    // 0.0067 s.
    for (; seconds > kFrameTime; seconds -= kFrameTime) app.Frame(kFrameTime);
    app.Frame(seconds);
}

Bounds Studio::SubjectBounds() const {
    std::optional<Bounds> all;
    ForEachShownPiece(*subject, [&](const Mesh& mesh, const Object& object) {
        const Bounds bounds = mesh.bounds.Moved(object.WorldMatrix());
        all = all ? all->With(bounds) : bounds;
    });
    // With no shown piece, such as a subject holding only particles, a box of extent 1 around its
    // position stands in.
    return all.value_or(Bounds{subject->Position(), Vec3(1)});
}

int Studio::SubjectTriangles() const {
    size_t triangles = 0;
    ForEachShownPiece(*subject, [&](const Mesh& mesh, const Object&) { triangles += mesh.body.triangles.size(); });
    return static_cast<int>(triangles);
}

Picture Studio::Shoot(const Bounds& framed, float pitch, float yaw, glm::ivec2 size) {
    const Quat rotation = Euler(pitch, yaw, 0);
    // The conjugate undoes the camera's rotation, giving the box's extent along the camera's own
    // axes: x across, y up, z in depth.
    const Vec3 seen = framed.Moved(Placement({}, glm::conjugate(rotation))).extent;
    // The width is converted to the height it needs at this aspect. Extents of 7 across and 4 up
    // in a square picture give 7, so the sides are not cut off.
    const float halfHeight = std::max(seen.y, seen.x * static_cast<float>(size.y) / static_cast<float>(size.x));
    const float distance = 1.02f * halfHeight / std::tan(glm::radians(kFieldOfView / 2)) + seen.z / 2;
    camera->GetObject().SetPose(framed.centre - rotation * kForward * distance, rotation);
    // Both planes scale with the distance, so tiny and huge subjects keep the same depth ratio of
    // 32.
    camera->nearPlane = distance / 8;
    camera->farPlane = distance * 4;
    // From the floor to a little over the subject, wherever it reaches beyond what is framed.
    const float top = std::max(framed.Max().y, subject ? SubjectBounds().Max().y : 0.0f) + 2;
    camera->heights = Vec2(Renderer::kFloorHeight - 0.1f, top);
    return ShootScreen(size);
}

Picture Studio::ShootScreen(glm::ivec2 size) {
    // Set before the frame, so that the frame is drawn at the size wanted.
    App::GetDevice().screenSize = size;
    app.Frame(0);
    return screenshot.Take();
}

}  // namespace wardsim
