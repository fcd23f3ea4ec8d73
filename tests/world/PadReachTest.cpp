/*
 * Puts the player on many points of each pad on show, on three shapes of screen, and checks that
 * the pad notices him and that its price can be read above his head. ShownPads collects the pads,
 * Spread picks points within the drawn border, OnFloor turns them into places in the world, and
 * StandWithFeetAt moves him there. He has no money, so standing on a pad does not buy anything and
 * the list stays good for the whole test.
 */
#include "platform/host/App.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Model.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerGraphics.h"
#include "support/Drawn.h"
#include "support/HospitalTest.h"
#include "world/InteractableZoneBehaviour.h"

namespace wardsim {
namespace {

// A pad the player can see, by the rectangle that its border is drawn in on the floor.
struct DrawnPad {
    std::string name;
    // The two kinds of pad share only this base, so IsStoodOn has to find out which one it has.
    const Component* pad;
    Ref<Image> border;
    bool round;
};

// Adds each parent's name in front, which gives "Zone/Desk/Pad" and tells pads of the same name
// apart in a failure.
std::string PathOf(const Object& object) {
    std::string path = object.name.Text();
    for (const Object* up = object.Parent(); up; up = up->Parent()) path.insert(0, up->name.Text() + "/");
    return path;
}

// Where a point of a widget on a floor canvas lies in the world.
Vec3 OnFloor(const WidgetFrame& frame, Vec2 local) { return Vec3(frame.matrix * Vec4(local, 0, 1)); }

class PadReachTest : public HospitalTest, public testing::WithParamInterface<Vec2> {
protected:
    // Set before the game boots, so that it starts with this screen.
    PadReachTest() { settings.device->screenSize = GetParam(); }

    static std::vector<DrawnPad> ShownPads() {
        std::vector<DrawnPad> pads;
        for (const PurchaseAreaBehaviour* pad : Scenes::FindAll<PurchaseAreaBehaviour>()) {
            // A pad that takes payment is treated as a rectangle and any other as round, which
            // decides the points that Spread picks.
            if (pad->IsPayable()) pads.push_back({PathOf(pad->GetObject()), pad, pad->borderImage, !pad->takesPayment});
        }
        for (const InteractableZoneBehaviour* pad : Scenes::FindAll<InteractableZoneBehaviour>()) {
            if (pad->IsLive()) pads.push_back({PathOf(pad->GetObject()), pad, pad->border, true});
        }
        return pads;
    }

    static bool IsStoodOn(const Component* pad) {
        if (const auto* purchase = dynamic_cast<const PurchaseAreaBehaviour*>(pad)) return purchase->IsStoodOn();
        // The static cast relies on ShownPads, which puts only these two types in the list.
        return static_cast<const InteractableZoneBehaviour*>(pad)->IsStoodOn();
    }

    // Puts him, still, where his feet are drawn over the point, and lets the camera catch up.
    void StandWithFeetAt(Vec3 point) {
        // His feet are not drawn exactly at his position, so the difference is taken off the
        // target: if they appear 0.2 further along z, he is put at 4.8 for a point at 5. The
        // height stays his own.
        const Vec3 offset = Player().DrawnFeet() - Player().Position();
        const Vec3 at = point - Vec3(offset.x, 0, offset.z);
        Player().GetObject().SetPosition({at.x, Player().Position().y, at.z});
        // Moves the navigation agent along with the object, so that the two agree on where he is.
        Player().agent->Warp(Player().Position());
        RunFor(0.6f);
    }

    // Points spread over what is drawn: a grid over a rectangle, or rings over a round pad.
    static std::vector<Vec2> Spread(const Rect& rect, bool round) {
        std::vector<Vec2> points{rect.Centre()};
        const Vec2 half = rect.Size() / 2.0f;
        if (round) {
            for (int i = 0; i < 8; i++) {
                const float angle = static_cast<float>(i) * glm::pi<float>() / 4;
                // Eight points, 45 degrees apart, at 80% of the way to the border. With a half
                // size of (2, 2) the second one lies about (1.13, 1.13) from the centre. A grid's
                // corners would fall outside the circle.
                points.push_back(rect.Centre() + Vec2(std::cos(angle), std::sin(angle)) * half * 0.8f);
            }
            return points;
        }
        // With a half size of (2, 1) the outermost points lie (1.7, 0.85) from the centre, just
        // inside the border.
        for (const float u : {-0.85f, 0.0f, 0.85f}) {
            for (const float v : {-0.85f, 0.0f, 0.85f}) points.push_back(rect.Centre() + Vec2(u, v) * half);
        }
        return points;
    }
};

TEST_P(PadReachTest, EveryPadTakesHimWhereverHisFeetAreDrawnOnIt) {
    BootAfterTutorial();
    SetMoney(0);  // he stands on pads and pays for nothing
    const Vec3 away = Player().Position();
    const std::vector<DrawnPad> pads = ShownPads();
    // Without a minimum the loop would pass even if no pad were found.
    ASSERT_GE(pads.size(), 8u);
    for (const DrawnPad& drawn : pads) {
        const WidgetFrame frame = WidgetFrame::Of(drawn.border->GetObject());
        for (const Vec2& local : Spread(frame.rect, drawn.round)) {
            const Vec3 point = OnFloor(frame, local);
            StandWithFeetAt(point);
            EXPECT_TRUE(IsStoodOn(drawn.pad))
                << drawn.name << " at " << point.x << ", " << point.z << ": feet drawn at " << Player().DrawnFeet().x
                << ", " << Player().DrawnFeet().z;
            // He leaves after each point, so the next one has to be noticed afresh and cannot pass
            // on the strength of the last.
            StandWithFeetAt(away);
        }
    }
}

// The camera looks down at a slant, so his drawn body covers the floor's price: a price stays in sight over his head.
TEST_P(PadReachTest, WhileHeStandsOnAPadItsPriceIsInSightAboveHisHead) {
    BootAfterTutorial();
    SetMoney(0);
    const Vec3 away = Player().Position();
    const Vec2 screen = App::GetDevice().screenSize;
    int priced = 0;
    for (const DrawnPad& drawn : ShownPads()) {
        const auto* pad = dynamic_cast<const PurchaseAreaBehaviour*>(drawn.pad);
        // Leaves out what has no price to read: zones that are not purchase pads, and pads that
        // are free or ask for a video.
        if (!pad || !pad->takesPayment || pad->IsVideoPad() || pad->isFree) continue;
        priced++;
        const WidgetFrame frame = WidgetFrame::Of(drawn.border->GetObject());
        for (const Vec2& local : Spread(frame.rect, drawn.round)) {
            StandWithFeetAt(OnFloor(frame, local));
            ASSERT_TRUE(pad->IsStoodOn()) << drawn.name;
            // An assertion, since a price that is not shown has no place on the screen to measure.
            ASSERT_TRUE(pad->raisedPrice->IsActive()) << drawn.name;
            EXPECT_EQ(pad->raisedAmountText->GetText(), pad->amountText->GetText()) << drawn.name;

            // He has two bodies, and the one on show is the one that can hide the price.
            const Model& body = Player().Graphics().superhero->IsActive() ? Player().Graphics().superhero->Get<Model>()
                                                                          : Player().Graphics().doctor->Get<Model>();
            const Bounds head = ShapesOf(body, "head").Moved(body.Part("head").WorldMatrix());
            const Rect price = BillboardOnScreen(*pad->raisedPrice);
            EXPECT_GT(GapBetween(head.centre, head.extent.x, price), 0) << drawn.name;
            // The whole price has to fit on the screen, and not only clear his head.
            EXPECT_TRUE(price.min.x >= 0 && price.min.y >= 0 && price.max.x <= screen.x && price.max.y <= screen.y)
                << drawn.name;
        }
        StandWithFeetAt(away);
        EXPECT_FALSE(pad->raisedPrice->IsActive()) << drawn.name << " after he left";
    }
    // Guards against a filter that skips so much that nothing is tested.
    EXPECT_GE(priced, 4);
}

INSTANTIATE_TEST_SUITE_P(, PadReachTest, testing::Values(Vec2(540, 960), Vec2(1080, 2340), Vec2(1024, 768)),
                         [](const testing::TestParamInfo<Vec2>& shape) {
                             // Gives names such as "540x960". The casts matter, because a float
                             // would bring a decimal point, which GoogleTest does not accept in a
                             // name.
                             return std::to_string(static_cast<int>(shape.param.x)) + "x" +
                                    std::to_string(static_cast<int>(shape.param.y));
                         });

}  // namespace
}  // namespace wardsim
