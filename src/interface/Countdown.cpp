/*
 * Runs an on-screen timer. Begin stops the sequence and the ring of the previous run; Run then
 * drains the ring, updates the text about once a second and calls the action last, after hiding
 * the status.
 */
#include "interface/Countdown.h"

#include <fmt/core.h>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace wardsim {
namespace {

constexpr int kUrgentSeconds = 10;
constexpr float kLingerSeconds = 0.2f;

}  // namespace

void Countdown::Begin(int seconds, Action onEnded) {
    running.Stop();
    drain.Kill();
    running = Start(Run(seconds, std::move(onEnded)));
}

Sequence Countdown::Run(int seconds, Action onEnded) {
    circle->fillAmount = 1;
    drain = TweenService::Fill(*circle, 0, static_cast<float>(seconds));
    status->SetActive(true);

    const double finishTime = Time::Now() + seconds;
    // Each wait can overrun a little, so the clock may end the loop before the count does.
    for (int remaining = seconds; remaining > 0 && Time::Now() < finishTime; remaining--) {
        Show(remaining);
        co_await Seconds(1);
    }
    Show(0);
    co_await Seconds(kLingerSeconds);
    status->SetActive(false);
    onEnded();
}

void Countdown::Show(int remaining) {
    timer->SetText(fmt::format("{:02}:{:02}", remaining / 60 % 60, remaining % 60));
    if (image) image->sprite = remaining > kUrgentSeconds ? calmSprite : urgentSprite;
}

}  // namespace wardsim
