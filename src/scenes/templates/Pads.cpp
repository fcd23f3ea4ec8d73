/*
 * Builds the floor pads from Kit widgets on flat canvases. BuildPad makes a rectangular purchase
 * pad and wires its images and texts into a PurchaseAreaBehaviour, ending with a price or, for a
 * washing machine, a video offer. BuildVideoLook makes the round look that AddVideoPad and
 * BuildVideoPurchasePad share, and these two link its parts to different behaviours. Pad sizes are
 * in canvas units, so their triggers are multiplied by the canvas scale and the stretch of the
 * face to match what is drawn. AddStandPad has no stretched face and takes its radius in world
 * units.
 */
#include "scenes/templates/Pads.h"

#include "operations/stations/FillOnTrigger.h"
#include "platform/physics/Collider.h"
#include "platform/ui/TextLayout.h"
#include "scenes/kit/Kit.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/PurchaseAreaAdTrigger.h"
#include "world/PurchaseAreaBehaviour.h"

namespace wardsim {
namespace {

constexpr float kCanvasScale = PurchaseAreaBehaviour::kStationCanvasScale;
constexpr Vec2 kPadSize = PurchaseAreaBehaviour::kPadSize;
constexpr float kVideoPadSize = 84;
constexpr float kTriggerHeight = 4;
// The triggers use this as well as the drawing, so a change here also moves the edge at which the
// player counts as being on a pad.
constexpr Vec3 kFaceStretch{1.02f, 1.2f, 1};
constexpr Vec2 kRaisedPriceSize{210, 80};
constexpr int kRaisedPriceOrder = 5;  // over bars and bubbles, under floating texts
constexpr float kPriceRow = 14;       // above the pad's middle, leaving the near part for its name
constexpr float kCaptionSize = 27;
constexpr float kCaptionStretch = 1.12f;
constexpr float kVideoCaptionSize = 26;
constexpr float kPlateMargin = 12;

struct PadStyle {
    const char* name;
    const char* icon;  // until a purchase object gives its own
    const char* label;
};

// Indexed by the value of PadKind, so the rows must keep the order of that enum. A kind without a
// row would get null strings.
constexpr PadStyle kStyles[kPadKindCount] = {
    {"Zone Pad", "icon/hospital", "New Room"}, {"Station Pad", "icon/cross", "Open"},
    {"HR Pad", "icon/nurse", "HR Desk"},       {"Free HR Pad", "icon/nurse", "HR Desk"},
    {"Group Pad", "icon/cross", "Expand"},     {"Upgrade Pad", "icon/upgrade", "Upgrade"},
    {"Machine Pad", "icon/washer", "Upgrade"},
};

// As large as what is drawn: the pads take the player once his feet are drawn inside (PlayerBehavior::StandsIn).
void AddBoxTrigger(Object& object, Vec2 drawnSize) {
    // The pad lies flat, so its drawn height becomes the depth of the box. Raising the centre by
    // half the height puts the bottom of the box on the floor.
    Collider::AddBox(object, {drawnSize.x, kTriggerHeight, drawnSize.y}, kUp * (kTriggerHeight / 2));
}

// The sphere's centre is one unit up, so it has the drawn radius at that height and a little less
// at the floor: 2.4 becomes about 2.18 there.
void AddRoundTrigger(Object& object, float drawnRadius) { Collider::AddSphere(object, drawnRadius, kUp); }

// Gives the parent of a pad's widgets. Like a marking on a road, it is drawn long so as to be read from a slant.
RectTransform& AddFace(Canvas& canvas) {
    RectTransform& face = Kit::Box(canvas, Kit::Fill(), "Face");
    face.GetObject().SetLocalScale(kFaceStretch);
    return face;
}

// The pad puts its price and its currency at fixed local positions; their holders move them to where they look right.
void AddPrice(PurchaseAreaBehaviour& pad, Kit::Parent face) {
    // Each holder's offset cancels that of its child, so both land on the price row: -3.5 + 17.5 =
    // 14 for the amount, 54 - 40 = 14 for the currency. Change a holder and its child together.
    // The pharmacy references hang from the same holders, slightly lower and at 0.9 of the size.
    const RectTransform& amount = Kit::Box(face, Kit::At({14, kPriceRow - 17.5f}, {}), "Amount");
    pad.amountText = Kit::Title(amount, Kit::At({0, 17.5f}, {86, 44}), "", 38);
    pad.amountTextReferenceForPharmacy = Kit::Box(amount, Kit::At({0, 16}, {})).GetObject();
    pad.amountTextReferenceForPharmacy->SetLocalScale(0.9f);

    const RectTransform& currency = Kit::Box(face, Kit::At({-41, kPriceRow + 40}, {}), "Currency");
    pad.currencyImage = Kit::Icon(currency, Kit::At({0, -40}, {28, 28}), "icon/money");
    pad.currencyImageReferenceForPharmacy = Kit::Box(currency, Kit::At({2, -41}, {})).GetObject();
    pad.currencyImageReferenceForPharmacy->SetLocalScale(0.9f);
    pad.description = Kit::Title(face, Kit::At(Kit::kTop, {24, 18}, {30, 40}), "?", 36, "yellow").GetObject();
    pad.description->SetActive(false);

    // A second copy of the price, on a billboard of the pad's own object rather than on the face,
    // so the stretch of the face does not touch it. It starts hidden.
    Canvas& raised = Kit::Billboard(pad.GetObject(), {}, kRaisedPriceSize);
    raised.sortOrder = kRaisedPriceOrder;
    pad.raisedPrice = raised.GetObject();
    pad.raisedAmountText = Kit::Title(Kit::Pill(raised, Kit::Fill()), Kit::Fill(14, 6, 18, 6), "", 54);
    pad.raisedAmountText->icon = "icon/money";
    pad.raisedPrice->SetActive(false);
}

void AddVideoOffer(PurchaseAreaBehaviour& pad, Kit::Parent face) {
    Kit::Icon(face, Kit::At({-36, kPriceRow}, {27, 27}), "icon/video");
    Kit::Title(face, Kit::At({16, kPriceRow}, {68, 34}), "FREE", 27, "yellow");
    // Takes the place of AddPrice, so the pad's price fields are not filled in here. The green
    // fill image must exist before this runs, because FillOnTrigger is handed it.
    pad.GetObject().tag = PurchaseAreaBehaviour::kWashingMachineTag;
    pad.GetObject().Add<FillOnTrigger>().fillImage = pad.greenFillImage;
}

PurchaseAreaBehaviour& BuildPad(Object& object, PadKind kind) {
    const PadStyle& style = kStyles[static_cast<size_t>(kind)];
    auto& pad = object.Add<PurchaseAreaBehaviour>();
    pad.ownCaption = {style.icon, style.label};
    pad.isFree = kind == PadKind::SecretaryFree;
    // Set before the trigger is added, since the next line reads it back for the size of the box.
    pad.faceStretch = {kFaceStretch.x, kFaceStretch.y};
    AddBoxTrigger(object, kPadSize * kCanvasScale * pad.faceStretch);

    Canvas& canvas = Kit::FloorCanvas(object, kPadSize, kCanvasScale);
    pad.canvasRectTransform = canvas.GetObject().Get<RectTransform>();
    const RectTransform& face = AddFace(canvas);
    // The glow reaches 8 units beyond the pad on each side. Other kinds get no lockedObject here.
    if (kind == PadKind::Zone) {
        const Image& glow = Kit::Sprite(face, Kit::Fill(-8), "pad/glow", "yellow");
        Kit::Pulse(glow, 0.04f);
        pad.lockedObject = glow.GetObject();
    }
    Kit::Sprite(face, Kit::Fill(), "pad/back");
    pad.greenFillImage = Kit::Sprite(face, Kit::Fill(), "pad/fill", "green");
    pad.greenFillImage->fillMethod = Image::Fill::Vertical;
    // Starts empty, or the pad would look paid for as soon as it appeared.
    pad.greenFillImage->fillAmount = 0;
    pad.borderImage = Kit::Sprite(face, Kit::Fill(), "pad/border");
    pad.borderImage->pixelsPerUnitMultiplier = PurchaseAreaBehaviour::kStationBorderMultiplier;

    const Image& badge = Kit::Sprite(face, Kit::At(Kit::kTop, {0, 4}, {54, 54}), "pad/badge");
    pad.captionImage = Kit::Sprite(badge, Kit::Fill(9), style.icon);
    pad.captionImage->outlined = true;
    // On the pad rather than below it, where a wall in front would hide it, and no wider, since pads stand side by
    // side. A long name takes two lines. It is drawn longer still than the face, being read from further off.
    Text& caption = Kit::Title(face, Kit::At(Kit::kBottom, {0, 30}, {114, 48}), style.label, kCaptionSize);
    caption.wraps = true;
    // Multiplies with the stretch of the face, so the letters end up 1.2 * 1.12, or about 1.34
    // times, as long as they would be unstretched.
    caption.GetObject().SetLocalScale({1, kCaptionStretch, 1});
    pad.captionText = caption;
    pad.blockImage = Kit::Icon(face, Kit::At({0, kPriceRow}, {36, 36}), "icon/lock");  // in place of the price
    pad.blockImage->SetActive(false);

    if (kind == PadKind::WashingMachine) {
        AddVideoOffer(pad, face);
    } else {
        AddPrice(pad, face);
    }
    return pad;
}

struct VideoLook {
    Image& fill;
    Image& border;
    Image& icon;
    Text& label;
};

VideoLook BuildVideoLook(Object& object, const PadCaption& caption) {
    // The circle is drawn as an ellipse, 1.02 by 1.2, while the trigger is round. Taking the
    // smaller stretch keeps the trigger's radius within the drawn edge, at 42.84 canvas units
    // before scaling.
    AddRoundTrigger(object, kVideoPadSize * kCanvasScale / 2 * std::min(kFaceStretch.x, kFaceStretch.y));
    const RectTransform& face = AddFace(Kit::FloorCanvas(object, Vec2(kVideoPadSize), kCanvasScale));
    Kit::Sprite(face, Kit::Fill(-4), "pad/videoBack");
    Image& fill = Kit::Sprite(face, Kit::Fill(2), "shape/circle", "yellow");
    fill.fillMethod = Image::Fill::Radial;
    fill.fillAmount = 0;
    Image& border = Kit::Sprite(face, Kit::Fill(), "shape/dashedRing");
    Image& icon = Kit::Icon(face, Kit::Fill(16, 22, 16, 10), caption.icon);
    Image& plate = Kit::Sprite(face, Kit::At(Kit::kBottom, {0, 2}, {}), "panel/pill", "ink");
    Text& label = Kit::Title(plate, Kit::Fill(kPlateMargin, 1, kPlateMargin, 1), caption.label, kVideoCaptionSize);
    label.icon = "icon/video";
    // The plate is as wide as its words, and wider than the pad where they need it.
    float ems = TextLayout::kIconSize + TextLayout::kIconGap;
    for (const ShapedGlyph& glyph : label.Glyphs()) ems += glyph.advance;
    // Glyph advances are in ems, hence the product with the caption size. With the icon and its
    // gap included, 5 ems need 5 * 26 + 24 = 154 units, while 3 ems need 102 and get the minimum
    // of 84 + 32 = 116. The width is measured once, from the caption given here.
    plate.GetRect().sizeDelta = {std::max(ems * kVideoCaptionSize + 2 * kPlateMargin, kVideoPadSize + 32), 38};
    return {fill, border, icon, label};
}

}  // namespace

Template PurchasePadTemplate(PadKind kind) {
    // The kind is captured by value, as the template builds its objects after this call has
    // returned.
    return {kStyles[static_cast<size_t>(kind)].name, [kind](Object& object) { BuildPad(object, kind); }};
}

Template PurchaseAdTriggerTemplate() {
    return {"Pad Video Trigger", [](Object& object) {
                // The same box as that of a purchase pad, so the two cover the same floor. Nothing
                // is drawn.
                AddBoxTrigger(object, kPadSize * kCanvasScale * Vec2(kFaceStretch));
                object.Add<PurchaseAreaAdTrigger>();
            }};
}

PurchaseAreaBehaviour& AddScenePad(Object& parent, Vec3 localPosition, PadKind look) {
    Object& object = parent.AddChild("Pad", localPosition);
    // Deactivated before BuildPad adds the components, so they are added to an object that is
    // already hidden.
    object.SetActive(false);
    return BuildPad(object, look);
}

InteractableZoneBehaviour& AddStandPad(Object& parent, Vec3 localPosition, float radius) {
    Object& object = parent.AddChild("Stand Pad", localPosition);
    AddRoundTrigger(object, radius);
    // Dividing by the scale cancels the canvas's own scaling, so the ring is drawn 2 * radius wide
    // in world units, 4.8 by default, and agrees with the trigger.
    const Canvas& canvas = Kit::FloorCanvas(object, Vec2(2 * radius / kCanvasScale), kCanvasScale);
    Kit::Sprite(canvas, Kit::Fill(-2), "pad/standBack");
    Kit::Sprite(canvas, Kit::Centred(Vec2(40)), "icon/footprints", "ink").color.a = 0.4f;

    auto& pad = object.Add<InteractableZoneBehaviour>();
    pad.border = Kit::Sprite(canvas, Kit::Fill(), "pad/standRing");
    return pad;
}

VideoPad AddVideoPad(Object& parent, Vec3 localPosition, const PadCaption& caption) {
    Object& object = parent.AddChild("Video Pad", localPosition);
    const VideoLook look = BuildVideoLook(object, caption);
    auto& standPad = object.Add<InteractableZoneBehaviour>();
    standPad.border = look.border;
    standPad.label = look.label;
    return {object, look.fill, standPad};
}

VideoPurchasePad BuildVideoPurchasePad(Object& object, const PadCaption& caption) {
    const VideoLook look = BuildVideoLook(object, caption);
    auto& pad = object.Add<PurchaseAreaBehaviour>();
    // This pad has neither price widgets nor a green fill of its own. The radial fill goes back to
    // the caller instead, who has to connect it to whatever advances it.
    pad.takesPayment = false;
    pad.ownCaption = caption;
    pad.borderImage = look.border;
    pad.captionImage = look.icon;
    pad.captionText = look.label;
    return {pad, look.fill};
}

}  // namespace wardsim
