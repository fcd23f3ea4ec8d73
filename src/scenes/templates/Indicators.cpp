/*
 * Builds the bars, speech bubbles, floating texts and money effects that report what is going on.
 * Most are a behaviour on an object with a billboard canvas beneath it, whose parts are handed to
 * the behaviour's fields as they are made. Templates run their build function for a new object,
 * while the Add functions build onto an existing parent and return what the caller needs to drive.
 * The bubbles share one helper, so they stand and grow alike.
 */
#include "scenes/templates/Indicators.h"

#include "core/FloatingTextBehaviours.h"
#include "core/Item.h"
#include "core/ItemIndicatorBehaviour.h"
#include "core/Sounds.h"
#include "core/WaitingIndicatorBehaviour.h"
#include "interface/effects/UIParticle.h"
#include "interface/effects/UIParticleSystem.h"
#include "interface/indicators/WaitingIcon.h"
#include "platform/base/Assets.h"
#include "scenes/kit/Kit.h"

namespace wardsim {
namespace {

constexpr Vec2 kBarSize{150, 36};
constexpr float kBubbleSize = 124;
constexpr float kPatientBubbleSize = 100;  // it opens to 1.3 times this
constexpr int kFloatingTextOrder = 10;     // over bars and bubbles

void BuildFillBar(Object& object) {
    auto& bar = object.Add<WaitingIndicatorBehaviour>();
    Canvas& canvas = Kit::Billboard(object, {}, kBarSize);
    bar.canvasGroup = canvas.GetObject().Add<CanvasGroup>();
    bar.fillbarImage = Kit::Bar(canvas, Kit::Fill());
}

// Its pivot is the tip of its tail, so that it grows out of whoever is speaking. Gives the icon.
Image& StandingBubble(Kit::Parent parent, float size, Name icon) {
    // Kit::Bubble gives the icon, whose parent is the bubble itself. Callers go through Parent()
    // to hide, move or decorate the whole bubble, tail included.
    Image& picture = Kit::Bubble(parent, Kit::Centred(Vec2(size)), icon);
    picture.GetObject().Parent()->Get<RectTransform>().pivot.y = 0;
    return picture;
}

// Twice the bubble's size because a bubble stands on the canvas's middle: one of 124 fills the
// upper half of the 248.
Canvas& BubbleCanvas(Object& parent, Vec3 position = {}) {
    return Kit::Billboard(parent, position, Vec2(2 * kBubbleSize));
}

Template FloatingTextTemplate(Name name, float size, Name color, Name icon, float rise) {
    // Captures by copy, since the function runs after this call has returned and its arguments are
    // gone.
    return {name, [=](Object& object) {
                Canvas& canvas = Kit::Billboard(object, {}, {480, 120});
                canvas.sortOrder = kFloatingTextOrder;
                auto& behaviour = object.Add<FloatingTextCreativeBehaviour>();
                behaviour.floatingText = Kit::Title(canvas, Kit::Fill(), "", size, color);
                behaviour.floatingText->icon = icon;
                behaviour.offset = kUp * rise;
                behaviour.time = 1.1f;
                behaviour.easing = Ease::CubicOut;
                behaviour.scaleTime = behaviour.time;  // pops out, holds, and is gone as it returns to its pool
                // Over 1.1 s it overshoots to 1.2 at 0.14 s, settles at 0.29 s and starts to
                // shrink at 0.90 s. The middle key at 1 holds the long stretch level.
                behaviour.scaleAnimationCurve = {{0, 0}, {0.13f, 1.2f}, {0.26f, 1}, {0.55f, 1}, {0.82f, 1}, {1, 0}};
            }};
}

Image& BuildLooseImage(Object& object, Name sprite, float size) {
    Kit::SetPlace(object, Kit::Centred(Vec2(size)));
    auto& image = object.Add<Image>();
    image.sprite = sprite;
    return image;
}

}  // namespace

Template FillBarTemplate() { return {"Waiting Indicator", BuildFillBar}; }

// The bar comes back inactive, already in place, and it is for the caller to switch it on.
WaitingIndicatorBehaviour& AddFillBar(Object& parent, Vec3 localPosition) {
    Object& object = FillBarTemplate().InstantiateInactive(&parent);
    object.SetLocalPosition(localPosition);
    return object.Get<WaitingIndicatorBehaviour>();
}

// Two bubbles stand on the same spot of one canvas, the order with its label and the angry face.
// Both start hidden, and they would overlap if shown together.
WaitingIcon& AddWaitingIcon(Object& patient, float height) {
    Canvas& canvas = BubbleCanvas(patient, kUp * height);
    auto& waiting = canvas.GetObject().Add<WaitingIcon>();

    waiting.icon = StandingBubble(canvas, kPatientBubbleSize, "icon/clock");
    // Takes the sprite's own size, then scales it to 0.56 to fit the bubble, so that icons of
    // different proportions are not stretched.
    waiting.icon->SetNativeSize();
    waiting.icon->GetObject().SetLocalScale(0.56f);
    waiting.iconImg = waiting.icon->GetObject().Parent();
    waiting.order = Kit::Title(*waiting.iconImg, Kit::At(Kit::kTop, {0, 18}, {200, 36}), "", 26);
    waiting.iconImg->SetActive(false);

    Image& face = StandingBubble(canvas, kPatientBubbleSize, "icon/angry");
    Kit::Pulse(face, 0.16f, 0.5f);
    waiting.noSeatIcon = face.GetObject().Parent();
    waiting.noSeatIcon->SetActive(false);

    using enum Item::Type;
    for (const Item::Type type : {Shock, MRI, Vacc, EyeTest, Dental}) {
        const std::string name(Item::TypeName(type));
        // The sprite is found by the type's name, so a new service needs an icon named to match.
        waiting.services.push_back({name, "icon/" + name});
    }
    return waiting;
}

Object& AddRequestBubble(Object& parent, Vec3 localPosition, Name icon) {
    Object& object = parent.AddChild("Request Bubble", localPosition);
    // The bob is put on the bubble rather than the icon, so that the two move together. Unlike the
    // patient's bubbles, this one shows from the start.
    Kit::Bob(*StandingBubble(BubbleCanvas(object), kBubbleSize, icon).GetObject().Parent(), {0, 10}, 1.4f);
    return object;
}

Template OrderBubbleTemplate() {
    return {"Order Bubble", [](Object& object) {
                Canvas& canvas = BubbleCanvas(object);
                auto& indicator = object.Add<ItemIndicatorBehaviour>();
                indicator.canvasGroup = canvas.GetObject().Add<CanvasGroup>();

                // The icon is shown as a silhouette, half as large again.
                Image& icon = StandingBubble(canvas, kBubbleSize, {});
                icon.outlined = false;
                // With anchors stretched to the bubble, a negative size is an inset: 124 * 0.16 is
                // about 20, which leaves the icon about 104 wide.
                icon.GetRect().sizeDelta = Vec2(-kBubbleSize * 0.16f);
                indicator.iconImage = icon;

                // Hung on the bubble, not on the icon, so its place is measured from the bubble's
                // corner.
                Image& badge = Kit::Icon(*icon.GetObject().Parent(), Kit::At(Kit::kTopRight, Vec2(-22), Vec2(56)),
                                         "shape/circle", "red");
                indicator.orderQuantity = Kit::Title(badge, Kit::Fill(6), "", 36);
            }};
}

Template DefaultFloatingTextTemplate() { return FloatingTextTemplate("Floating Text", 60, {}, {}, 5); }
Template MaxFloatingTextTemplate() { return FloatingTextTemplate("Floating Text Max", 60, "orange", {}, 3); }
Template MoneyFloatingTextTemplate() {
    return FloatingTextTemplate("Floating Text Money", 68, "cash", "icon/money", 7);
}

UIParticleSystem& AddSparkles(Object& widget, float radius) {
    Object& object = Kit::Box(widget, Kit::Centred(Vec2(2 * radius)), "Sparkles").GetObject();
    // Kept off while it is set up, so that the emitter does not start without its settings and
    // particle template. It is switched on once they are in.
    object.SetActive(false);
    auto& emitter = object.Add<UIParticleSystem>();
    emitter.settings = UIParticleSettings::Read(Assets::Load("interface-particles.json")["sparkles"]);
    // Must come after the line above, which replaces the settings as a whole. The radius from the
    // file gives way to the caller's.
    emitter.settings.circleRadius = radius;
    emitter.settings.uiParticlePrefab = {"Sparkle", [](Object& sparkle) {
                                             auto& particle = sparkle.Add<UIParticle>();
                                             particle.image = BuildLooseImage(sparkle, {}, 0);
                                             particle.rect = particle.image->GetRect();
                                         }};
    object.SetActive(true);
    return emitter;
}

// Appends a case, so a second call on the same cloud would add the money twice. The total's text
// is made hidden.
void BuildCurrencyCloud(CurrencyCloud& cloud, Object& canvas) {
    const Template bill{"Cloud Bill",
                        [](Object& object) { BuildLooseImage(object, "icon/money", 110).outlined = true; }};
    cloud.floatingCloudCases.push_back(
        {.name = "Money", .prefab = bill, .appearAudioClip = Sounds::kMoneyPickUp, .cloudRadius = 220});
    cloud.floatingText = Kit::Title(canvas, Kit::Centred({600, 140}), "", 80, "cash");
    cloud.floatingText->SetActive(false);
}

}  // namespace wardsim
