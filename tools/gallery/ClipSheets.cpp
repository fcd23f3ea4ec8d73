/*
 * Films the states of the animation controllers as strips of pictures on contact sheets. DrawClips
 * walks controllers, layers and states, and Film sets up a new subject for each state that the
 * order wants. A state is played twice: once to find the space that it moves through, and again
 * for the pictures, which all share that framing.
 */
#include <fmt/core.h>

#include "ContactSheet.h"
#include "Sheets.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/render/Model.h"
#include "platform/render/ModelLibrary.h"

namespace wardsim {
namespace {

constexpr int kFrames = 5;
constexpr glm::ivec2 kFrameSize{160, 180};

// The model that the controller names, or else the one with most of its bones.
Name ModelFor(const AnimationController& controller) {
    Name best = controller.preview;
    if (best) return best;
    // Starts at 0 and is only replaced by a higher count, so a model without a matching bone is
    // never chosen, and the first of equals wins.
    long mostBones = 0;
    for (const Name name : ModelLibrary::Get().ModelNames()) {
        const auto& parts = ModelLibrary::Get().FindModel(name)->parts;
        const long bones = std::ranges::count_if(controller.bones, [&](const auto& bone) {
            return std::ranges::find(parts, bone.name, &ModelPart::name) != parts.end();
        });
        if (bones > mostBones && !name.Text().starts_with('_')) std::tie(best, mostBones) = std::pair(name, bones);
    }
    return best ? best : "briefcase";  // a clip that moves its own object shows on anything
}

std::vector<Picture> Film(Studio& studio, const AnimationController& controller, int layer,
                          const AnimationController::State& state) {
    Object& subject = studio.NewSubject();
    Object& holder = subject.AddChild("holder");
    const Model& model = Model::Attach(holder, ModelFor(controller));
    // A controller with one bone that is no part of the model carries the whole of it.
    if (controller.bones.size() == 1 && !model.FindPart(controller.bones[0].name))
        holder.name = controller.bones[0].name;
    auto& animator = subject.Add<Animator>(controller);
    for (const auto& [parameter, wanted] : state.conditions)
        animator.SetBool(controller.parameters[parameter].name, wanted);
    // At least 1, as a lower speed could leave the clip standing still.
    if (state.speedParameter >= 0)
        animator.SetFloat(controller.parameters[state.speedParameter].name, std::max(1.0f, state.minSpeed));
    // A 3 s clip in a state of speed 1.5 gets 3 / 1.5 = 2, and so plays at three times its own
    // pace.
    animator.speed = state.clip->length / (state.speed * std::max(1.0f, state.minSpeed));  // once through in a second
    animator.SetLayerWeight(layer, 1);
    animator.Play(state.name);
    animator.Pose();

    if (animator.FindBone("hips")) subject.SetLocalEuler({0, 105, 0});  // a character, seen from its front and side
    // Only ever lifts: a subject that reaches 0.4 below the floor goes up by 0.4, and one above it
    // stays there.
    subject.SetPosition(subject.Position() +
                        kUp * std::max(0.0f, Renderer::kFloorHeight - studio.SubjectBounds().Min().y));
    // Grows over five moments of the clip, so that a limb that reaches out later still fits, and
    // the subject keeps one scale through the strip.
    Bounds framed = studio.SubjectBounds();
    for (int i = 0; i < kFrames; i++) {
        studio.Run(1.0f / kFrames);
        animator.Pose();
        framed = framed.With(studio.SubjectBounds());
    }
    animator.Play(state.name);

    std::vector<Picture> frames;
    for (int i = 0; i < kFrames; i++) {
        frames.push_back(studio.Shoot(framed, 25, -25, kFrameSize));
        // A loop is shot at 0, 0.2, 0.4, 0.6 and 0.8 s, as its end looks like its start. Other
        // clips are shot at 0, 0.25, 0.5, 0.75 and 1 s, to show their last pose.
        studio.Run(1 / static_cast<float>(state.clip->loops ? kFrames : kFrames - 1));
    }
    return frames;
}

}  // namespace

void DrawClips(Studio& studio, const Order& order) {
    ContactSheet sheet(order.folder + "/clips");
    for (const Name name : AnimationLibrary::Get().ControllerNames()) {
        const AnimationController& controller = AnimationLibrary::Get().Controller(name);
        for (int layer = 0; layer < std::ssize(controller.layers); layer++) {
            for (const auto& state : controller.layers[layer].states) {
                const std::string label = fmt::format("{}/{}", name.Text(), state.name.Text());
                // The label is tested before filming, so states that are not wanted cost no
                // drawing.
                if (order.wants(label)) sheet.Add(label, Film(studio, controller, layer, state));
            }
        }
    }
    // Writes the last page, which is rarely full.
    sheet.Finish();
}

}  // namespace wardsim
