/*
 * Plays bursts of icons and short floating texts. SpawnCurrency scatters the icons around the
 * source, each waits briefly, and FlyHome takes it to the target, where the first arrival runs the
 * caller's action. Each step starts from the completion of the one before. Initialise must run
 * first, as it sets the shared instance and makes the pools.
 */
#include "core/CurrencyCloud.h"

#include <memory>

#include "core/StableStringHash.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/base/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace wardsim {
namespace {

using namespace TweenService;

constexpr int kPoolSize = 10;
constexpr float kTextRise = 60;  // canvas units

PerRun<Ref<CurrencyCloud>> instance;

// Makes a widget the target's last child, unturned and at its own size, at a point of the screen.
void PlaceUnder(RectTransform& widget, RectTransform& target, Vec2 screenPosition) {
    widget.GetObject().SetParentKeepingLocal(&target.GetObject());
    widget.GetObject().ResetLocal();
    // The position goes last, after the new parent and the reset, which both bear on where the
    // widget stands.
    widget.SetScreenPosition(screenPosition);
}

// An icon is its target's child, so whenever one of its tweens runs the target is there too.
void FlyHome(RectTransform& icon, RectTransform& target, const std::shared_ptr<Action>& onFirstHit) {
    // Lasts as long as the flight below, and the easing keeps most of the shrinking for its end.
    Scale(icon.GetObject(), 0.3f, 0.5f).SetEase(Ease::ExpoIn).SetUnscaled();
    // The move works in the icon's anchored coordinates, so the target's screen point is converted
    // to them first.
    AnchoredMove(icon, icon.AnchoredPositionAt(target.ScreenPosition()), 0.5f)
        .SetEase(Ease::SineIn)
        .SetUnscaled()
        .OnComplete([&icon, &counter = target.GetObject(), onFirstHit] {
            icon.SetActive(false);
            // Each arrival makes the counter pulse: up to 1.2 in 0.15 seconds, then back to 1 in
            // 0.1.
            Scale(counter, 1.2f, 0.15f).SetUnscaled().OnComplete([&counter] { Scale(counter, 1, 0.1f).SetUnscaled(); });
            // The first icon to land takes the shared Action out and leaves it empty, so the
            // caller's work runs once however many icons follow. Later icons, and callers who
            // passed no action, rely on an empty Action being callable.
            std::exchange(*onFirstHit, nullptr)();
        });
}

}  // namespace

void CurrencyCloud::Initialise() {
    *instance = this;
    for (FloatingCloudCase& cloud : floatingCloudCases) {
        // FindCase returns the first case with a hash, so another address means a repeated name or
        // two names with one hash. The later case is skipped and gets no pool.
        if (FindCase(StringToHash(cloud.name)) != &cloud) {
            Log::Error("Cloud {} already registered!", cloud.name);
            continue;
        }
        cloud.pool = Pool({.name = "FloatingCloud_" + cloud.name, .source = cloud.prefab, .initialSize = kPoolSize});
    }
}

int32_t CurrencyCloud::StringToHash(std::string_view cloudName) { return StableStringHash(cloudName); }

FloatingCloudCase* CurrencyCloud::FindCase(int32_t hash) {
    const auto found = std::ranges::find(floatingCloudCases, hash, [](const auto& c) { return StringToHash(c.name); });
    return found != floatingCloudCases.end() ? &*found : nullptr;
}

// The action depends on an icon landing: it does not run for an unknown hash or when
// elementsAmount is 0. In the latter case the text is still shown.
void CurrencyCloud::SpawnCurrency(int32_t hash, RectTransform& source, RectTransform& target, int elementsAmount,
                                  std::string_view text, Action onCurrencyHitTarget) {
    FloatingCloudCase* cloud = *instance ? (*instance)->FindCase(hash) : nullptr;
    if (!cloud) {
        Log::Error("Cloud with hash {} isn't registered!", hash);
        return;
    }
    // Takes back the icons of this cloud's last burst; other clouds have pools of their own.
    cloud->pool.ReturnAll();
    SoundPlayer::PlaySound(cloud->appearAudioClip);

    // Shared, because the callbacks run after this call has returned and must all see the Action
    // being emptied.
    const auto onFirstHit = std::make_shared<Action>(std::move(onCurrencyHitTarget));
    Random& random = Random::Cosmetic();
    for (int i = 0; i < elementsAmount; i++) {
        Image& image = cloud->pool.Take().Get<Image>();
        RectTransform& icon = image.GetRect();
        PlaceUnder(icon, target, source.ScreenPosition());
        image.color = kWhite.WithAlpha(0);
        Fade(image, 1, 0.2f).SetUnscaled();

        // A point within cloudRadius of the start: with a radius of 100, a random (0.5, -0.2)
        // moves the icon by (50, -20).
        const Vec2 scattered = icon.AnchoredPosition() + cloud->cloudRadius * random.InsideUnitCircle();
        // The varied duration spreads the arrivals. With the wait of 0.1 and the flight of 0.5, an
        // icon lands 1.2 to 1.4 seconds after it appears.
        AnchoredMove(icon, scattered, random.Range(0.6f, 0.8f))
            .SetEase(Ease::CubicOut)
            .SetUnscaled()
            .OnComplete([&icon, &target, onFirstHit] {
                icon.After(0.1f,
                           [&icon, &target, onFirstHit] {
                               // The icon may have gone during the wait, so it is tested before it
                               // or the target is used.
                               if (icon.IsLive()) FlyHome(icon, target, onFirstHit);
                           })
                    .SetUnscaled();
            });
    }
    if (!text.empty()) (*instance)->ShowText(text, target, source.ScreenPosition(), 0.5f);
}

// Needs Initialise to have run, whereas SpawnCurrency logs an error and returns without an
// instance.
void CurrencyCloud::FloatingText(std::string_view text, RectTransform& target, Vec2 screenPosition, float fontSize) {
    (*instance)->floatingText->fontSize = fontSize;
    (*instance)->ShowText(text, target, screenPosition, 1.2f);
}

void CurrencyCloud::ShowText(std::string_view text, RectTransform& target, Vec2 screenPosition, float fadeTime) const {
    Text& label = *floatingText;
    Object& object = label.GetObject();
    object.BeginNewLife();  // a second text takes over from the first
    PlaceUnder(label.GetRect(), target, screenPosition);
    label.SetText(text);
    label.color.a = 1;
    // Shrunk to nothing before it is activated, so it does not flash up at full size.
    object.SetLocalScale(0);
    object.SetActive(true);
    // Fading and rising start once the text has grown: a fadeTime of 1.2 gives 1.5 seconds on
    // screen in all.
    Scale(object, 1, 0.3f).SetEase(Ease::CubicOut).SetUnscaled().OnComplete([&label, &object, fadeTime] {
        Fade(label, 0, fadeTime).SetEase(Ease::ExpoIn).SetUnscaled();
        LocalMove(object, Axis::Y, object.LocalPosition().y + kTextRise, fadeTime)
            .SetEase(Ease::QuadIn)
            .SetUnscaled()
            .OnComplete([&object] { object.SetActive(false); });
    });
}

}  // namespace wardsim
