/*
 * Photographs the models and particle effects that order.wants accepts and collects them on two
 * contact sheets, one entry per name. Each pass of a loop asks the shared Studio for a new
 * subject, which destroys the one before, so a subject's pictures must be taken before the next
 * pass. A sheet is finished once, after its loop.
 */
#include "Sheets.h"

#include <fmt/core.h>

#include "ContactSheet.h"
#include "platform/render/Model.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/ParticleSystem.h"

namespace wardsim {
namespace {

constexpr float kGamePitch = 50;
constexpr int kStripFrames = 8;
constexpr glm::ivec2 kStripFrameSize{200, 200};

}  // namespace

// Each as the game's camera sees it, and from the other side, which is a character's front.
void DrawModels(Studio& studio, const Order& order) {
    ContactSheet sheet(order.folder + "/models");
    for (const Name name : ModelLibrary::Get().ModelNames()) {
        // A leading underscore keeps a model off the sheet even if the filter would accept it.
        if (name.Text().starts_with('_') || !order.wants(name.Text())) continue;
        Object& subject = studio.NewSubject();
        Model::Attach(subject, name);
        // An extent reaches from the centre to a face, so the full sides are twice that.
        const Vec3 sides = studio.SubjectBounds().extent * 2.0f;
        const int triangles = studio.SubjectTriangles();
        fmt::print("{:28} {:6} triangles  {:.2f} x {:.2f} x {:.2f}\n", name.Text(), triangles, sides.x, sides.y,
                   sides.z);

        // Some are made tiny for a holder that the rules scale up, and some hang from their origin.
        if (const float longest = std::max({sides.x, sides.y, sides.z}); longest < 0.5f)
            subject.SetLocalScale(2 / longest);
        // Measured after the scaling, which changes how far the model reaches down. A lowest point
        // 0.3 under the floor lifts it by 0.3, while one above the floor gives a negative value
        // and stays put.
        const float sunk = Renderer::kFloorHeight - studio.SubjectBounds().Min().y;
        subject.SetPosition(subject.Position() + kUp * std::max(0.0f, sunk));

        const Bounds bounds = studio.SubjectBounds();
        const glm::ivec2 size(order.viewSize);
        const Picture fromCamera = studio.Shoot(bounds, kGamePitch, 0, size);
        subject.SetLocalEuler({0, 180, 0});
        // The bounds are measured again because the half turn is about the origin, which moves a
        // model that is off centre.
        sheet.Add(fmt::format("{}  {}", name.Text(), triangles),
                  std::array{fromCamera, studio.Shoot(studio.SubjectBounds(), 25, -25, size)});
    }
    sheet.Finish();
}

void DrawEffects(Studio& studio, const Order& order) {
    ContactSheet sheet(order.folder + "/effects");
    for (const ParticleEffect& effect : ParticleEffect::All()) {
        if (!order.wants(effect.name.Text())) continue;
        studio.NewSubject().AddChild("Effect", kUp * 2.0f).Add<ParticleSystem>(effect.name).Play();
        const float seconds = std::min(effect.emitTime + effect.longestLife, 2.5f);
        std::vector<Picture> frames;
        for (int i = 0; i < kStripFrames; i++) {
            // Nine steps for eight frames, so the last picture comes before the effect is over:
            // 1.8 s gives pictures from 0.2 to 1.6 s.
            studio.Run(seconds / (kStripFrames + 1));
            // SubjectBounds counts only model pieces, so a fixed box frames every effect at the
            // same scale.
            frames.push_back(studio.Shoot({{0, 4.5f, 0}, {7, 4, 4}}, kGamePitch, 0, kStripFrameSize));
        }
        sheet.Add(fmt::format("{}  {:.1f} s", effect.name.Text(), seconds), frames);
    }
    sheet.Finish();
}

}  // namespace wardsim
