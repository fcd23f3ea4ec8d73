/*
 * Steps the autoplayer's play-through and routes its frames through a hook, so that a trial can
 * time or count around the app's frame without touching the rest of the step. Places and LookAt
 * are static and work on the loaded player and camera, so they need a hospital that has been
 * loaded first.
 */
#include "bench/Visit.h"

#include <stdexcept>

#include "autoplay/Hospital.h"
#include "core/CameraController.h"
#include "core/GameLoadingController.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"
#include "player/PlayerBehavior.h"

namespace wardsim::bench {
namespace {

constexpr double kFillSeconds = 600;
constexpr int kWorldReach = 400;  // from the origin: far beyond the plot

void SnapCamera() {
    const VirtualCamera::View view = CameraController::GetCamera(CameraType::Main).virtualCamera->Advance(0, true);
    Camera::Main()->GetObject().SetPose(view.position, view.rotation);
}

}  // namespace

// The frame rate is read before the options are moved from, which holds because fps is declared
// ahead of playthrough.
Visit::Visit(autoplay::Options options) : fps(options.fps), playthrough(Hooked(std::move(options))) {
    SoundPlayer::OpenDevice();
}

autoplay::Options Visit::Hooked(autoplay::Options options) {
    // The function keeps a pointer to this visit, which therefore has to stay where it was built.
    options.runFrame = [this](App& app, float frameTime) {
        const Action frame = [&] { app.Frame(frameTime); };
        aroundFrame ? aroundFrame(frame) : frame();
    };
    return options;
}

void Visit::Play(double seconds) {
    for (long frames = std::lround(seconds * fps); frames > 0; frames--) Step();
}

bool Visit::IsPlayable() const { return playthrough.GetHospital() && !GameLoadingController::FindInstance(); }

void Visit::LoadAndFill() {
    while (!IsPlayable()) {
        if (!GetReport().violations.empty()) throw std::runtime_error(GetReport().violations.front());
        Step();
    }
    if (!GetHospital().IsComplete()) {
        throw std::runtime_error("the hospital is not finished: run wardsim-autoplay --until complete on it");
    }
    Play(kFillSeconds);
}

std::vector<Vec3> Visit::Places(float spacing) {
    const Vec3 start = PlayerBehavior::Instance().Position();
    const int steps = static_cast<int>(kWorldReach / spacing);
    std::vector<Vec3> places;
    NavPath path;
    for (int z = -steps; z <= steps; z++) {
        for (int x = -steps; x <= steps; x++) {
            // A spacing of 6 gives 66 steps each way, from -396 to 396. Searching no farther than
            // half the spacing ties a result to its own grid point. Points with no walkable ground
            // near, or with a path that stops short of them, are left out.
            const auto place = NavMesh::NearestPoint(Vec3(x, 0, z) * spacing, spacing / 2);
            if (!place || !NavMesh::CalculatePath(start, *place, path)) continue;
            if (path.status == NavPath::Status::Complete) places.push_back(*place);
        }
    }
    return places;
}

void Visit::LookAt(Vec3 place, const Action& draw) {
    Object& player = PlayerBehavior::Instance().GetObject();
    // Kept and put back as a local position, so that no conversion through a parent can shift it.
    const Vec3 home = player.LocalPosition();
    player.SetPosition(place);
    SnapCamera();
    draw();
    player.SetLocalPosition(home);
    SnapCamera();
}

}  // namespace wardsim::bench
