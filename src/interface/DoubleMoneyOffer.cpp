/*
 * Shows a money stack's amount beside its multiplied value, and multiplies the stack after a
 * rewarded video. The multiplier is static, so it is shared by all instances; Show sets it back to
 * the default, and Claim's callback reads it only when the video ends.
 */
#include "interface/DoubleMoneyOffer.h"

#include <fmt/core.h>

#include "core/CurrenciesHelper.h"
#include "core/Offers.h"
#include "platform/base/Log.h"
#include "platform/ui/Text.h"
#include "services/Analytics.h"
#include "world/MoneyStackBehaviour.h"

namespace wardsim {

void DoubleMoneyOffer::Show(MoneyStackBehaviour& moneyStack) {
    SetMultiplier();
    stack = moneyStack;
    const int amount = moneyStack.CollectedMoney();
    moneyText->SetText(std::to_string(amount));
    multipliedNumberText->SetText(fmt::format("x{}", GetMultiplier()));
    // Widened to 64 bits before multiplying, so a large stack can't overflow on its way to
    // Saturate.
    multipliedMoneyText->SetText(std::to_string(CurrenciesHelper::Saturate(int64_t{amount} * GetMultiplier())));
    SetActive(true);
}

void DoubleMoneyOffer::Claim() {
    Analytics::SendToBoth("MoneyCollectRewarded_Ad");
    // Captures the stack offered at the click, which a later Show can't change.
    Offers::WatchVideo(*this, [this, watchedFor = stack] {
        if (watchedFor) watchedFor->MultiplyMoney(GetMultiplier());
        Close();
    });
}

void DoubleMoneyOffer::Close(bool isDone) {
    if (stack) stack->isCaseConditionsDone = isDone;
    SetActive(false);
}

void DoubleMoneyOffer::SetMultiplier(std::string_view word) {
    constexpr std::pair<std::string_view, int> kWords[] = {{"five", 5}, {"ten", 10}, {"fifteen", 15}, {"thirty", 30}};
    Log::Trace("Multipa : {}", word);
    *moneyMultiplier = 1;
    // A word that isn't in the table leaves the multiplier at 1.
    for (const auto& [known, multiplier] : kWords) {
        if (word == known) *moneyMultiplier = multiplier;
    }
}

}  // namespace wardsim
