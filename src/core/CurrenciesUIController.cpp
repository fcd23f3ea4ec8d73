/*
 * Brings currency panels in and out, remembering the current one for each type in activePanelsUI.
 * A changed balance enters at RedrawCurrency, which updates a present panel and restarts its
 * countdown, or has ActivateCurrency take one from the type's pool. When the countdown from
 * HideLater ends, the panel hides itself and the callback empties its slot, so the next change
 * brings in a panel again.
 */
#include "core/CurrenciesUIController.h"

#include "core/CurrenciesController.h"
#include "core/CurrencyUI.h"

namespace wardsim {
namespace {

constexpr float kDisablePanelInSeconds = 10;
constexpr float kFirstPassDelay = 2;
constexpr float kShowChildrenInterval = 10;

size_t Index(Currency::Type type) { return static_cast<size_t>(type); }

}  // namespace

void CurrenciesUIController::Initialise(std::span<Currency> currencies) {
    activePanelsUI = {};
    for (size_t i = 0; i < currencies.size(); i++) {
        // The template is chosen by database position, the pool by type. If the database listed
        // SkipIt first, template 0 would fill pool 1. Too few templates make at() throw.
        panelPools.at(Index(currencies[i].currencyType)) = Pool(
            {.name = "Currency Panel", .source = panelObject.at(i), .initialSize = 1, .container = parentTransform});
        if (currencies[i].displayAlways) AddPanel(currencies[i]);
    }
    // The lambda holds a span, not a copy, so the database must not be reallocated before it runs.
    Invoke(kFirstPassDelay, [this, currencies] {
        for (const Currency& currency : currencies) {
            if (currency.Amount() > 0) ActivateCurrency(currency.currencyType, false);
        }
    });
    InvokeRepeating(kFirstPassDelay, kShowChildrenInterval, [this] {
        for (Object* child : GetObject().Children()) {
            if (!child->Find<CurrencyUI>()) child->SetActive(true);  // an inactive counter is waiting in its pool
        }
    });
}

CurrencyUI* CurrenciesUIController::FindPanel(Currency::Type type) const { return activePanelsUI.at(Index(type)); }

void CurrenciesUIController::RedrawCurrency(Currency::Type type, int amount) {
    if (CurrencyUI* panel = FindPanel(type)) {
        panel->SetAmount(amount);
        panel->ResetDisable();
    } else {
        ActivateCurrency(type, false);
    }
}

void CurrenciesUIController::ActivateCurrency(Currency::Type type, bool doNotHide) {
    const Currency& currency = CurrenciesController::GetCurrency(type);
    CurrencyUI* panel = FindPanel(type);
    if (!panel) {
        CurrencyUI& added = AddPanel(currency);
        if (!currency.displayAlways && !doNotHide) HideLater(added, type);
        return;
    }
    if (!currency.displayAlways) {
        panel->ShowImmediately();
        panel->ResetDisable();
        // Comes after the restart, so that no countdown is left running when the panel is to stay.
        if (doNotHide) panel->KillDisable();
    }
    panel->Redraw();
}

void CurrenciesUIController::DisableCurrency(Currency::Type type) {
    CurrencyUI* panel = FindPanel(type);
    if (!panel || panel->GetCurrency()->displayAlways) return;
    // The countdown is stopped first; otherwise its callback would later empty a slot that may
    // hold another panel by then.
    panel->KillDisable();
    panel->Hide();
    activePanelsUI.at(Index(type)) = nullptr;
}

CurrencyUI& CurrenciesUIController::AddPanel(const Currency& currency) {
    // Taken inactive, so that it is placed and reset before it is switched on.
    Object& object = panelPools.at(Index(currency.currencyType)).TakeInactive();
    object.SetParentKeepingLocal(parentTransform);
    object.ResetLocal();
    object.SetAsLastSibling();
    object.SetActive(true);

    auto& panel = object.Get<CurrencyUI>();
    // Has to precede Show, which fades the canvas group that Initialise fetches and makes
    // transparent.
    panel.Initialise(currency);
    panel.Show();
    activePanelsUI.at(Index(currency.currencyType)) = panel;
    return panel;
}

void CurrenciesUIController::HideLater(CurrencyUI& panel, Currency::Type type) {
    // Runs when the panel starts to fade, not when it has gone, so a change during the fade asks
    // the pool for a panel instead of reviving this one.
    panel.DisableAfter(kDisablePanelInSeconds, [this, type] { activePanelsUI.at(Index(type)) = nullptr; });
}

}  // namespace wardsim
