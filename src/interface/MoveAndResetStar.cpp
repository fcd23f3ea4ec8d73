/*
 * Plays a burst of stars that pop up, hover, slide together and disappear. OnCreate records the
 * layout, and MoveHome computes positions from that record rather than from the current ones, so a
 * burst that is cut short doesn't shift the start of the next.
 */
#include "interface/MoveAndResetStar.h"

#include "platform/time/TweenService.h"

namespace wardsim {
namespace {

constexpr float kPause = 0.2f;  // before and after
constexpr float kStarScale = 0.9f;
constexpr float kPopSeconds = 0.3f;
constexpr float kHoverSeconds = 0.5f;

}  // namespace

void MoveAndResetStar::OnCreate() {
    initialPosition = GetObject().LocalPosition();
    for (const Object* star : allStars) initialStarPositions.push_back(star->LocalPosition());
}

void MoveAndResetStar::AnimateStars(int starsAmount) {
    burst.Stop();
    burst = Start(Burst(starsAmount));
}

Sequence MoveAndResetStar::Burst(int starsAmount) {
    stars->SetActive(false);
    co_await Seconds(kPause);

    MoveHome(0);
    stars->SetActive(true);
    for (int i = 0; i < std::ssize(allStars); i++) {
        // A grant of 3 shows the first three stars, and a grant of 0 still shows one.
        allStars[i]->SetActive(i == 0 || i < starsAmount);
        allStars[i]->SetLocalScale(0);
        TweenService::Scale(*allStars[i], kStarScale, kPopSeconds).SetEase(Ease::QuadOut);
    }
    co_await Seconds(kHoverSeconds);

    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        MoveHome(elapsed / duration);
        co_await NextFrame();
    }
    // The loop ends before progress reaches 1, so this step lands the stars exactly on the origin.
    MoveHome(1);
    co_await Seconds(kPause);
    stars->SetActive(false);
}

void MoveAndResetStar::MoveHome(float progress) {
    // At progress 0.25 the group sits at three quarters of its recorded offset.
    GetObject().SetLocalPosition(initialPosition * (1 - progress));
    for (size_t i = 0; i < allStars.size(); i++)
        allStars[i]->SetLocalPosition(initialStarPositions[i] * (1 - progress));
}

}  // namespace wardsim
