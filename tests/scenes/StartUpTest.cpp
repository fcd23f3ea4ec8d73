/*
 * Follows the game from its first scene to a displayed hospital, and then starts it from saves
 * that it did not write or that hold a wrong type. The first three tests restart and step frame by
 * frame, because they are about the order in which things appear. The others put a file in the
 * save's place, boot, and read the balances from the counters on the page, so the whole way from
 * file to screen is covered.
 */
#include "core/CurrenciesController.h"
#include "core/CurrenciesUIController.h"
#include "core/CurrencyUI.h"
#include "core/GlobalSave.h"
#include "core/SaveController.h"
#include "core/StableStringHash.h"
#include "core/UIController.h"
#include "core/UpgradesController.h"
#include "interface/UIGame.h"
#include "platform/navigation/NavMeshRebuilder.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Files.h"
#include "support/GameTest.h"

namespace wardsim {
namespace {

class StartUpTest : public GameTest {
protected:
    // Gives the text as the player sees it, or "none" where the page has no panel for that
    // currency.
    static std::string Counter(Currency::Type type) {
        const CurrencyUI* panel = UIController::GamePage<UIGame>().Counters()->FindPanel(type);
        return panel ? panel->text->GetText() : "none";
    }

    const std::string path = folder.Path() + "/save";
};

TEST_F(StartUpTest, TheScenesComeInOrder) {
    Restart();
    Step();
    std::string loaded = Scenes::ActiveName().Text();
    Object& listener = Object::Create("Listener");
    // The scene changes would otherwise take the listener with them and end its subscription.
    listener.KeepAcrossLoads();
    Scenes::OnLoaded().Add(listener, [&](Name scene, Scenes::Mode) { loaded += " " + scene.Text(); });

    // Just short of two seconds the first scene must still be alone; two seconds later the other
    // three have followed it in order.
    RunFor(1.9f);
    EXPECT_EQ(loaded, "Splash");
    RunFor(2);
    EXPECT_EQ(loaded, "Splash Init Game Level");
    EXPECT_TRUE(UIController::GamePage<UIGame>().IsPageDisplayed());
}

// The frame that begins to show the hospital through the loading screen has nothing left to build.
TEST_F(StartUpTest, TheHospitalIsWholeBeforeTheLoadingScreenFades) {
    Restart();
    bool wasWhole = false;
    for (int frame = 0; frame < 600; frame++) {
        Step();
        const GameLoadingController* loading = GameLoadingController::FindInstance();
        // The fade has begun once the level exists and the loading screen is either gone or no
        // longer opaque.
        if (LevelController::CurrentLevel() && (!loading || loading->fadeGroup->alpha < 1)) {
            EXPECT_TRUE(wasWhole) << "the level or its walking mesh was made as the fade began";
            return;
        }
        // Set after the check, so on the next pass it tells of the frame before. Work done in the
        // very frame of the fade is therefore found out.
        wasWhole = LevelController::CurrentLevel() && NavMeshRebuilder::IsBuilt();
    }
    FAIL() << "the loading screen never faded";
}

// The game scene and the level are made behind the loading screen a few pieces a frame, and its bar follows them.
TEST_F(StartUpTest, TheLoadingBarFillsInStepsAsTheLevelIsMade) {
    Restart();
    std::vector<float> fills;
    for (int frame = 0; frame < 600 && !LevelController::CurrentLevel(); frame++) {
        Step();
        const GameLoadingController* loading = GameLoadingController::FindInstance();
        // Records a value only when it differs from the last, so the list holds the bar's steps
        // and not its frames.
        if (loading && (fills.empty() || fills.back() != loading->loadingBar->fillAmount)) {
            fills.push_back(loading->loadingBar->fillAmount);
        }
    }
    ASSERT_TRUE(LevelController::CurrentLevel());
    EXPECT_TRUE(std::ranges::is_sorted(fills)) << testing::PrintToString(fills);
    // Counts the steps strictly between empty and full; a bar that jumped from 0 to 1 would have
    // none.
    const auto partway = std::ranges::count_if(fills, [](float fill) { return fill > 0.05f && fill < 0.95f; });
    EXPECT_GE(partway, 2) << testing::PrintToString(fills);
    EXPECT_FLOAT_EQ(fills.back(), 1) << "the level is there";
}

TEST_F(StartUpTest, TheCountersShowTheBalancesOfAnotherWritersSave) {
    WriteFile(path, ForeignSave("three-slots.save"));
    Boot();
    EXPECT_EQ(TakeErrors(), 1);  // its stage, which asks for a desk in a building that it lacks
    RunFor(2);
    EXPECT_EQ(Counter(Currency::Type::Money), "120");
    EXPECT_EQ(Counter(Currency::Type::SkipIt), "3");

    WriteFile(path, ForeignSave("five-slots.save"));
    // The second save replaces the first, and the counters must show nothing of the old one: 1.5K
    // in place of 120, and no ticket panel at all.
    Boot();
    RunFor(2);
    EXPECT_EQ(Counter(Currency::Type::Money), "1.5K");
    EXPECT_EQ(Counter(Currency::Type::SkipIt), "none");
    EXPECT_EQ(UpgradesController::GetUpgradeByType(UpgradeType::PlayerMovementSpeed)->UpgradeLevel(), 2);
}

// Each slot of another type takes its defaults alone, and the file is kept as it was.
TEST_F(StartUpTest, AWrongTypeInASlotLosesThatSlotAlone) {
    Boot();
    // An amount that is not the default, so that a kept balance can be told from a lost one.
    CurrenciesController::Set(Currency::Type::Money, 77);
    app->Quit();
    const GlobalSave good = GlobalSave::Deserialize(ReadFile(path));

    for (size_t i = 0; i < good.saveObjects.size(); i++) {
        GlobalSave spoilt = good;
        std::string& json = *spoilt.saveObjects[i].json;
        // Keeps the text up to the first colon and puts a string behind it: `{"amount":77}`
        // becomes `{"amount":"wrong"}`, still valid JSON but of the wrong type.
        json = json.substr(0, json.find(':')) + R"(:"wrong"})";
        const std::string bytes = spoilt.Serialize();
        WriteFile(path, bytes);
        Boot();
        EXPECT_EQ(TakeErrors(), 1) << json;
        EXPECT_FALSE(SaveController::IsNewGame());
        // The money may fall to 0 only in the round that spoils its own slot; in the others it
        // must still be 77.
        const bool isTheMoney =
            spoilt.saveObjects[i].hash == StableStringHash(Currency::SaveKey(Currency::Type::Money));
        EXPECT_EQ(Counter(Currency::Type::Money), isTheMoney ? "0" : "77") << json;
        app->Quit();
        EXPECT_TRUE(ReadFile(path + ".damaged") == bytes) << json;
        // Removed so that the next round finds the copy of its own file and not this one.
        std::remove((path + ".damaged").c_str());
    }
}

}  // namespace
}  // namespace wardsim
