/*
 * Puts together the objects that point the player somewhere. The two arrows are templates, whose
 * functions fill in an object when one is made, while the path line is built straight onto the
 * player and handed back through its tracker.
 */
#include "scenes/templates/Guidance.h"

#include "interface/tutorial/LineRendererOffset.h"
#include "interface/tutorial/MakeWayForPlayer.h"
#include "interface/tutorial/Pathtracker.h"
#include "interface/tutorial/TutorialArrowBehaviour.h"
#include "platform/base/Assets.h"
#include "platform/render/Model.h"

namespace wardsim {

Template MarkerArrowTemplate() {
    return {"Marker Arrow", [](Object& object) {
                auto& arrow = object.Add<TutorialArrowBehaviour>();
                arrow.arrowMesh = object.AddChild("Mesh");
                // A child of its own, so that MakeWayForPlayer works on a different object from
                // the mesh that the arrow's behaviour is given.
                Object& look = arrow.arrowMesh->AddChild("Look");
                Model::Attach(look, "markerArrow");
                look.Add<MakeWayForPlayer>();
                arrow.posEaseType = Ease::SineIn;
                arrow.returnPosEaseType = Ease::SineOut;
                arrow.rotationAmount = Vec3(0);  // it leans back to face the camera, and would turn edge-on
                arrow.animateOnActivate = true;
            }};
}

Template GuideArrowTemplate() {
    return {"Guide Arrow",
            [](Object& object) { Model::Attach(object.AddChild("Mesh"), "guideArrow").castsShadow = false; }};
}

// The tracker goes on the player and only the line under the hidden holder, so hiding the line
// does not switch the tracker off. The path starts from the player itself.
Pathtracker& AddPathLine(Object& player) {
    Object& holder = player.AddChild("Path");
    holder.SetActive(false);
    Object& lineObject = holder.AddChild("Line");
    auto& line = lineObject.Add<LineRenderer>();
    line.width = 2;
    line.endGap = 3;  // stops short of the price on the pad that it leads to
    line.color = Assets::PaletteColor("yellow");
    line.outline = Assets::PaletteColor("ink").WithAlpha(0.7f);

    auto& scroll = lineObject.Add<LineRendererOffset>();
    scroll.lineRenderer = line;
    scroll.offsetSpeed = 2;
    scroll.updateInterval = 1.0f / 60;

    auto& tracker = player.Add<Pathtracker>();
    tracker.startPos = player;
    tracker.lineRenderer = line;
    return tracker;
}

}  // namespace wardsim
