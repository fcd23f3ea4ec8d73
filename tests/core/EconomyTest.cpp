/*
 * Runs the currency, counter and upgrade controllers on a cleared save and checks what they
 * report, show and store. The fixture sets up the counters first, because the currencies are
 * initialised with them. The tests then change amounts through static calls and read the effects
 * from the panels, the change events and the flag that asks for a save.
 */
#include <climits>

#include "core/CurrenciesController.h"
#include "core/CurrenciesUIController.h"
#include "core/CurrencyUI.h"
#include "core/SaveController.h"
#include "core/UpgradesController.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

using enum Currency::Type;

class EconomyTest : public AppTest {
protected:
    EconomyTest() {
        SaveController::Initialise(0, /*useAutoSave=*/false, /*clearSave=*/true);
        const Template panel{"Panel", [](Object& object) {
                                 object.Add<CanvasGroup>();
                                 object.Add<LayoutElement>();
                                 object.Add<CurrencyUI>().text = object.Add<Text>();
                             }};
        counters = game.Add<CurrenciesUIController>();
        counters->panelObject = {panel, panel};
        counters->parentTransform = game;

        auto& currencies = game.Add<CurrenciesController>();
        // Money is displayed at all times and SkipIt is not, so one counter shows at rest and two
        // while a ticket counter is up.
        currencies.currenciesDatabase = {{.currencyType = Money, .displayAlways = true}, {.currencyType = SkipIt}};
        currencies.Initialise(counters);
    }

    // Puts the level into the save before the controller initialises, as if an earlier run had
    // left it. The three stages have the indices 0 to 2, and the database owns the upgrade that is
    // returned.
    StrengthUpgrade& AddUpgrade(int savedLevel) {
        SaveController::GetSaveObject<UpgradeSavableObject>("upgrades:1358785622")->upgradeLevel = savedLevel;
        auto upgrade = std::make_unique<StrengthUpgrade>();
        upgrade->upgradeType = UpgradeType::PlayerStrength;
        upgrade->upgrades = {{{.price = 0}}, {{.price = 10}}, {{.price = 20}}};
        auto& controller = game.Add<UpgradesController>();
        controller.upgradesDatabase.push_back(std::move(upgrade));
        controller.Initialise();
        return *UpgradesController::GetUpgrade<StrengthUpgrade>(UpgradeType::PlayerStrength);
    }

    // Counts the direct children of the game object, which is where the counters are told to put
    // their panels.
    int ShownCounters() const { return static_cast<int>(std::ranges::count_if(game.Children(), &Object::IsActive)); }

    Object& game = Object::Create("Game");
    Ref<CurrenciesUIController> counters;
};

TEST_F(EconomyTest, AmountsAreFormattedShort) {
    // From 1000 up, three digits are kept and trailing zeros dropped: 12345 gives 12.3K and 1500
    // gives 1.5K. Negative amounts are not shortened. 99999 rounds up to 100K, but 999999 stays
    // 999K and does not become 1000K.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},        {999, "999"},     {-1500, "-1500"}, {1000, "1K"},       {1005, "1.01K"},
        {1050, "1.05K"}, {1500, "1.5K"},   {9999, "10K"},    {10000, "10K"},     {12345, "12.3K"},
        {99999, "100K"}, {100000, "100K"}, {999999, "999K"}, {1234567, "1.23M"}, {INT_MAX, "2.15B"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(CurrenciesHelper::Format(amount), text);

    App::GetDevice().decimalSeparator = ',';
    EXPECT_EQ(CurrenciesHelper::Format(1050), "1,05K");
}

TEST_F(EconomyTest, EveryChangeIsReportedAndAmountsSaturate) {
    std::vector<std::pair<int, int>> changes;
    CurrenciesController::OnCurrencyAmountChanged().Add(
        game, [&](Currency::Type, int amount, int difference) { changes.emplace_back(amount, difference); });

    // Setting the amount it already has still counts as a change and asks for a save.
    CurrenciesController::Set(Money, 0);
    EXPECT_TRUE(SaveController::IsSaveRequired());
    CurrenciesController::Subtract(Money, 5);
    CurrenciesController::Subtract(Money, INT_MAX);
    CurrenciesController::Set(Money, INT_MAX - 1);
    CurrenciesController::Add(Money, 10);

    // The second subtraction would reach -5 - INT_MAX, which is 4 below INT_MIN, so it stops there
    // and reports the INT_MIN + 5 really taken. Set reports 0 even for a jump across nearly the
    // whole range, and the last Add finds room for 1 of its 10.
    const std::vector<std::pair<int, int>> expected{
        {0, 0}, {-5, -5}, {INT_MIN, INT_MIN + 5}, {INT_MAX - 1, 0}, {INT_MAX, 1}};
    EXPECT_EQ(changes, expected);
    EXPECT_EQ(counters->FindPanel(Money)->text->GetText(), "2.15B");
}

TEST_F(EconomyTest, ATicketCounterStaysUntilTenSecondsAfterTheLastChange) {
    RunFor(3);
    EXPECT_EQ(ShownCounters(), 1);

    // The second ticket comes 9.5 s after the first, so at 19 s the counter would be gone had the
    // new change not restarted its ten seconds.
    for (const char* text : {"1", "2"}) {
        CurrenciesController::Add(SkipIt, 1);
        RunFor(9.5f);
        EXPECT_EQ(counters->FindPanel(SkipIt)->text->GetText(), text);
        EXPECT_EQ(ShownCounters(), 2);
    }
    RunFor(30);
    EXPECT_EQ(ShownCounters(), 1);

    // A counter that has faded out must come back fully opaque.
    CurrenciesController::Add(SkipIt, 1);
    RunFor(1);
    EXPECT_EQ(counters->FindPanel(SkipIt)->GetObject().Get<CanvasGroup>().alpha, 1);
}

TEST_F(EconomyTest, AnUpgradeRisesToItsLastStageAndIsSaved) {
    StrengthUpgrade& upgrade = AddUpgrade(0);
    int raised = 0;
    UpgradesEventsHandler::OnUpgraded().Add(game, [&](UpgradeType, BaseUpgrade&) { raised++; });
    EXPECT_FALSE(SaveController::IsSaveRequired());

    // Two steps lead from stage 0 to stage 2; the third finds no stage left and must not raise the
    // event.
    for (int i = 0; i < 3; i++) upgrade.UpgradeStage();
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(upgrade.IsMaxedOut());
    EXPECT_EQ(upgrade.NextStage(), nullptr);
    EXPECT_EQ(upgrade.GetUpgradeCost(3), -1);
    EXPECT_TRUE(SaveController::IsSaveRequired());

    // One lookup asks for the wrong class and one for a type not in the database. Both give null,
    // and together they log one error.
    EXPECT_EQ(UpgradesController::GetUpgrade<PickUpSpeedUpgrade>(UpgradeType::PlayerStrength), nullptr);
    EXPECT_EQ(UpgradesController::GetUpgradeByType(UpgradeType::NurseSpeed), nullptr);
    EXPECT_EQ(TakeErrors(), 1);
}

// INT_MAX falls back to the last stage, whose price is 20, and -1 to the first.
TEST_F(EconomyTest, ASavedLevelOutsideTheStagesIsClamped) {
    EXPECT_EQ(AddUpgrade(INT_MAX).GetCurrentStage().price, 20);
    EXPECT_EQ(AddUpgrade(-1).UpgradeLevel(), 0);
}

}  // namespace
}  // namespace wardsim
