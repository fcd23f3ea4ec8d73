/*
 * Plays the parts of a purchase show: a model that pops in, confetti, a sound and a rebuild of the
 * navigation mesh.
 */
#include "world/Fanfare.h"

#include "core/ParticlesController.h"
#include "core/Sounds.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/navigation/NavMeshRebuilder.h"
#include "platform/time/TweenService.h"
#include "services/LowMemoryDeviceHandler.h"

namespace wardsim::Fanfare {

void PopIn(Object& model, Vec3 scale, Action onShown) {
    constexpr float kPopInTime = 0.4f;
    // Scaled to zero before it is activated, so the model does not flash at its old size.
    model.SetLocalScale(0);
    model.SetActive(true);
    // The rebuild waits for the end of the growth, when the model has its final size, and is
    // requested before onShown runs.
    TweenService::Scale(model, scale, kPopInTime).SetEase(Ease::BackOut).OnComplete([onShown = std::move(onShown)] {
        RebuildMesh();
        onShown();
    });
}

void Confetti(Vec3 position) {
    if (!LowMemoryDeviceHandler::IsLowMemory())
        ParticlesController::PlayParticle("Table Confetti").SetPosition(position);
}

void Sound() { SoundPlayer::PlaySound(Sounds::kTableOpen); }

void RebuildMesh() { NavMeshRebuilder::Rebuild(); }

}  // namespace wardsim::Fanfare
