/*
 * Plays the game to a stage, puts up the main page's pop-ups, offers, timers and settings, and
 * checks what pressing them does and where they lie on the screen. Buttons are pressed by name,
 * time is run on, and then money, texts and page states are read back. The layout tests resize the
 * fixture's device while the game runs and compare widget rectangles in pixels with each other,
 * with the projected world, or with the button that PointerRouter finds at a point. The same
 * device records shared texts and opened links, which the tests count.
 */
#include <set>

#include "InterfaceTest.h"
#include "interface/ClaimVIPBehaviour.h"
#include "interface/Countdown.h"
#include "interface/RefillPanelBehaviour.h"
#include "interface/UIRateUs.h"
#include "interface/ZoneMoneyOffer.h"
#include "operations/patients/VIPTargetIndicator.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/FieldAtlas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "player/PickupSpawners.h"
#include "player/PlayerBehavior.h"
#include "scenes/templates/Pads.h"
#include "services/AdsManager.h"
#include "services/ConsentWindow.h"
#include "world/Area.h"
#include "world/InteractableZoneBehaviour.h"
#include "world/LevelUpManager.h"
#include "world/MoneyStackBehaviour.h"
#include "world/PurchaseAreaBehaviour.h"

namespace wardsim {
namespace {

// Stands in for the phone: sharing and opening a link add to a list, in order of the calls, so a
// test can tell one call from two.
struct RecordingDevice : Device {
    void Share(const std::string& /*title*/, const std::string& text) override { shared.push_back(text); }
    void OpenCheckedUrl(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> shared;
    std::vector<std::string> opened;
};

class MainPageTest : public InterfaceTest {
protected:
    // The device member is already made when this body runs, and it has to be in the settings
    // before a test boots the game. Fixture and settings then share one device, so a new
    // screenSize reaches the running game.
    MainPageTest() { settings.device = device; }

    static void CompleteLevel() {
        LevelUpManager& levels = LevelUpManager::Current();
        // Adds exactly the stars still missing, so one call completes one level: with 4 of 10
        // stars it adds 6.
        levels.UpdateCurrentStars(levels.levelInfos[levels.currentLevel].requiredStarsToComplete - levels.currentStars,
                                  true);
    }

    // Whatever is shown can be reached, is large enough, and has a name and a place of its own.
    static void ExpectUsableButtons(const Object& within, size_t expectedCount) {
        std::vector<Button*> buttons;
        within.CollectInChildren(buttons);
        // Hidden buttons go first, so expectedCount means shown buttons and changes with the state
        // the test has set up.
        std::erase_if(buttons, [](const Button* button) { return !PointerRouter::IsShown(button->GetObject()); });
        EXPECT_EQ(buttons.size(), expectedCount) << within.name.Text();

        std::set<Name> names;
        for (const Button* button : buttons) {
            const std::string& name = button->GetObject().name.Text();
            // The insertion fails for a name already in the set, which is how two buttons of one
            // name are found. Press takes the first match, so a double name would leave the other
            // out of reach.
            EXPECT_TRUE(names.insert(name).second) << name;
            const WidgetFrame frame = WidgetFrame::Of(button->GetObject());
            // Four points 63 units to each side of the centre span a square of 126 units. Each has
            // to lie on the usable screen and lead to this very button, so one that is too small
            // or partly covered by a neighbour fails.
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
                const Vec2 point = frame.ToScreen(frame.rect.Centre() + corner * 63.0f);
                EXPECT_TRUE(App::GetDevice().SafeArea().Contains(point)) << name;
                EXPECT_EQ(PointerRouter::HandlerAt(point), button) << name;
            }
        }
    }

    // Every shown text, once shrunk to its room, keeps its letters this many pixels high or more.
    static void ExpectLegibleTexts(const Object& within, float smallest) {
        std::vector<Text*> texts;
        within.CollectInChildren(texts);
        TextLayout layout;
        for (const Text* text : texts) {
            // An empty text has no letters to measure, and a hidden one may be laid out for
            // another state.
            if (text->GetText().empty() || !PointerRouter::IsShown(text->GetObject())) continue;
            const WidgetFrame frame = WidgetFrame::Of(text->GetObject());
            layout.Arrange(*text, frame.rect.Size());
            // The length of the matrix's first column is the scale from widget units to pixels: a
            // font size of 30 at a scale of 0.5 gives 15 pixels.
            const float pixels = layout.fontSize * glm::length(Vec2(frame.matrix[0]));
            EXPECT_GE(pixels, smallest) << text->GetText() << " in " << text->GetObject().Parent()->name.Text();
        }
    }

    std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>();
};

// Levels 2, 3 and 4 are completed in turn, with a different order of claim and video each time.
// The plain claim pays the reward once, the video pays it twice, and whichever comes second on the
// same pop-up adds nothing.
TEST_F(MainPageTest, OneLevelUpPopUpGivesOneClaim) {
    PlayToFirstHire();
    const LevelUpManager& levels = LevelUpManager::Current();
    ASSERT_EQ(levels.currentLevel, 2);
    // From zero, the money afterwards is the reward alone.
    SetMoney(0);
    CompleteLevel();
    RunFor(0.5f);
    Press("Level Up Claim");
    EXPECT_EQ(Money(), levels.levelInfos[2].rewardAmount);
    Settle();
    EXPECT_TRUE(IsOffered(*TheLevel().areas[0]));

    SetMoney(0);
    CompleteLevel();
    RunFor(0.5f);
    // Kept while the button is on show, since FindButton gives null once the pop-up has gone. The
    // third round uses the same reference.
    const Button& plain = *FindButton("Level Up Claim");
    Press("Level Up Video");
    WatchVideo();
    // Calls the handler directly, as a second press arriving after the video's reward would. Press
    // would stop at a button that is no longer shown.
    plain.onClick();
    EXPECT_EQ(Money(), 2 * levels.levelInfos[3].rewardAmount);

    SetMoney(0);
    CompleteLevel();
    RunFor(0.5f);
    Press("Level Up Video");
    // Here the plain claim comes while the video is still to be watched, so it pays and the
    // finished video must not.
    plain.onClick();
    WatchVideo();
    EXPECT_EQ(Money(), levels.levelInfos[4].rewardAmount);
    EXPECT_EQ(levels.currentLevel, 5);
}

// Money lying in a zone is offered as a ticket or as a video, not both, and a pile can be
// multiplied before it is collected.
TEST_F(MainPageTest, ZoneMoneyIsOfferedInOneFormAndStacksCanBeMultiplied) {
    PlayTutorial();
    RunFor(2);
    SetMoney(0);
    MoneyStackBehaviour& pile = *Tutorial().counter->GetMoneyStack();
    // 249 is too little for an offer; the single unit added below brings it to 250, which is
    // enough.
    pile.AddMoney(249, true);
    Page().UpdateCollectedZoneMoney();
    EXPECT_FALSE(FindButton("Zone Money Video"));
    pile.AddMoney(1, true);
    // With a SkipIt in hand the offer takes its ticket form, so the video button has to stay away.
    CurrenciesController::Set(Currency::Type::SkipIt, 1);
    RunFor(0.5f);
    EXPECT_FALSE(FindButton("Zone Money Video"));
    Press("Zone Money Ticket");
    EXPECT_EQ(Money(), 250);

    pile.AddMoney(60, true);
    Page().ShowDoubleMoneyPopUp(pile);
    RunFor(0.5f);
    Press("Double Money Video");
    WatchVideo();
    // The pop-up makes five times the pile, 60 x 5 = 300, whatever its name says. The 250
    // collected before and these 300 give the 550 below.
    EXPECT_EQ(ZoneAt(0).CollectedMoney(), 300);
    Page().UpdateCollectedZoneMoney();
    RunFor(0.5f);
    Press("Zone Money Video");
    WatchVideo();
    EXPECT_EQ(Money(), 550);
    EXPECT_FALSE(FindButton("Zone Money Video"));
}

TEST_F(MainPageTest, CountdownsRunInGameTimeAndTheRideEndsWithItsOwn) {
    PlayTutorial();
    Page().InitialSpeedPowerupPopup()->SetActive(true);
    RunFor(0.5f);
    // The ride takes its length from here, so it is set before the claim; the timer then starts at
    // 01:00.
    SpeedBikeSpawner::Instance().lifeTime = 60;
    Press("Free Ride Claim");
    // Twelve seconds start calm. After 2.5 s of game time 9.5 are left, and the sprite has to have
    // turned urgent.
    Page().StartReceptionistSpeedTimer(12);
    const Countdown& ride = *Page().SpeedBikeCountdown();
    const Countdown& desk = *Page().ReceptionistCountdown();
    EXPECT_EQ(ride.timer->GetText(), "01:00");
    EXPECT_EQ(desk.image->sprite, desk.calmSprite);

    Input::SendBackKey();
    // These five seconds pass with the quit question open and must not count. Only the 2.5 s after
    // the cancel do: 60 - 2.5 = 57.5, shown rounded up as 00:58, where counting all of them would
    // show 00:53.
    RunFor(5);
    Press("Quit Cancel");
    RunFor(2.5f);
    EXPECT_EQ(ride.timer->GetText(), "00:58");
    EXPECT_EQ(desk.image->sprite, desk.urgentSprite);
    EXPECT_TRUE(PlayerBehavior::Instance().IsOnSpeedBike());

    // More than the 57.5 s the ride has left, and far more than the desk's 9.5, so both countdowns
    // have to be gone.
    RunFor(59);
    EXPECT_FALSE(PlayerBehavior::Instance().IsOnSpeedBike());
    EXPECT_FALSE(ride.status->IsActive() || desk.status->IsActive());
}

TEST_F(MainPageTest, SettingsUnfoldOnceShareOnceAndKeepTheirChoices) {
    PlayTutorial();
    Press("Settings");
    // The second press comes while the buttons are still unfolding and must not fold them again:
    // Sound is pressed a second later.
    Press("Settings");
    RunFor(1);
    Press("Sound");
    Press("Vibration");
    Press("Share");
    // A second press straight after the first must not share again, so the list holds one text.
    Press("Share");
    EXPECT_EQ(device->shared.size(), 1);
    Press("Settings");
    RunFor(1);
    EXPECT_FALSE(FindButton("Sound"));

    // A new start shows that the choices were stored, and not just kept in memory.
    QuitAndBoot();
    EXPECT_EQ(SoundPlayer::GetVolume(), 0);
    EXPECT_FALSE(SoundPlayer::GetVibrationState());
    Press("Settings");
    RunFor(1);
    // The icon is the button's first child, so the picture is checked as well as the volume behind
    // it.
    EXPECT_EQ(FindButton("Sound")->GetObject().Child(0).Get<Image>().sprite, Name("icon/soundOff"));
}

TEST_F(MainPageTest, OnlyAGoodRatingOpensTheStoreAndIsRemembered) {
    BootPastIntro();
    // The poor rating goes first, because it leaves the game unrated. The list of opened links is
    // never emptied, so its size goes from 0 to 1 over the two rounds.
    for (const bool isGood : {false, true}) {
        UIController::ShowPage<UIRateUs>();
        RunFor(0.5f);
        // Rate stays hidden until a star has been chosen.
        EXPECT_FALSE(FindButton("Rate"));
        Press("Star 5");
        // The last star pressed counts, not the 5 before it. 3 and 4 lie on either side of the
        // line between a poor and a good rating.
        Press(isGood ? "Star 4" : "Star 3");
        Press("Rate");
        RunFor(1.2f);
        EXPECT_FALSE(UIController::GetPage<UIRateUs>().IsPageDisplayed());
        EXPECT_EQ(RateUsController::IsRated(), isGood);
        EXPECT_EQ(device->opened.size(), isGood ? 1 : 0);
    }
}

// Each press closes what is on top, as on a phone, and only the last one asks to quit.
TEST_F(MainPageTest, TheBackKeyClosesWhatIsOnTopBeforeItAsksToQuit) {
    PlayTutorial();
    const auto back = [this] {
        Input::SendBackKey();
        RunFor(1);
    };
    const auto isQuitAsked = [] { return Page().GameQuitPopup()->IsActive(); };
    const Object& consent = *ConsentWindow::Instance().panel;

    Press("Settings");
    RunFor(1);
    Press("Privacy Choice");
    RunFor(0.5f);
    // Closing the window with the back key is no answer, so the consent has to stay as it was,
    // whichever way that is.
    const bool hadConsent = AdsManager::HasConsent();
    back();
    EXPECT_FALSE(consent.IsActive());
    EXPECT_EQ(AdsManager::HasConsent(), hadConsent);
    EXPECT_TRUE(FindButton("Sound")) << "the settings closed with the window over them";
    back();
    EXPECT_FALSE(FindButton("Sound"));
    EXPECT_FALSE(isQuitAsked());
    back();
    EXPECT_TRUE(isQuitAsked());
    // Back on the quit question means no: the question goes and game time runs at its normal scale
    // again.
    back();
    EXPECT_FALSE(isQuitAsked());
    EXPECT_EQ(Time::Scale(), 1);

    OpenDesk(0);
    ASSERT_TRUE(HrWindow().IsPageDisplayed());
    back();
    EXPECT_FALSE(HrWindow().IsPageDisplayed());

    UIController::ShowPage<UIRateUs>();
    RunFor(0.5f);
    back();
    EXPECT_FALSE(UIController::GetPage<UIRateUs>().IsPageDisplayed());

    // Remembered before the level is completed, to show that closing the pop-up with the back key
    // still leaves the player exactly one level further.
    const int level = LevelUpManager::Current().currentLevel;
    CompleteLevel();
    RunFor(0.5f);
    back();
    EXPECT_FALSE(Page().IsLevelUpPopupShown());
    EXPECT_EQ(LevelUpManager::Current().currentLevel, level + 1);

    Page().InitialSpeedPowerupPopup()->SetActive(true);
    back();
    // While the close button cannot be pressed, the back key must not get round it. The next line
    // makes the button ready by hand instead of waiting for it.
    EXPECT_TRUE(Page().InitialSpeedPowerupPopup()->IsActive()) << "its close button is not ready";
    Page().InitialSpeedPowerupPopupClose()->interactable = true;
    back();
    EXPECT_FALSE(Page().InitialSpeedPowerupPopup()->IsActive());
    EXPECT_FALSE(isQuitAsked());
}

// Where the player works a chair, the offers at the sides and the VIP's pointer leave the room's far wall in view:
// its chairs and its sign over them.
// Whatever pad comes to lie under it, the VIP pointer moves along the edge and leaves its price and its name readable.
TEST_F(MainPageTest, TheVipPointerMakesWayForAPadsPriceAndName) {
    BootAfterTutorial();
    Object& indicator = *Page().VipIndicator();
    // The VIP stands 300 units ahead, out of view, so that the pointer's marker shows.
    indicator.Get<VIPTargetIndicator>().point = Object::Create("Far away VIP");
    indicator.Get<VIPTargetIndicator>().point->SetPosition(Player().Position() + Vec3(0, 0, 300));
    indicator.SetActive(true);
    Step();
    const Object& marker = indicator.Child(1);
    // Gives a widget's rectangle in pixels. A canvas widget's matrix leads straight to pixels,
    // while a label on a pad lies in the world and has to go through the main camera as well.
    const auto onScreen = [](const Object& widget, bool inWorld) {
        const WidgetFrame frame = WidgetFrame::Of(widget);
        Rect rect = Rect::Empty();
        for (const Vec2& corner : {frame.rect.min, frame.rect.max}) {
            const Vec3 world = frame.matrix * Vec4(corner, 0, 1);
            rect = rect.With(inWorld ? Vec2(CameraController::MainCamera().WorldToScreen(world)) : Vec2(world));
        }
        return rect;
    };
    const Rect home = onScreen(marker, false);
    // Follows the line of sight through the marker's centre down to the floor at y = 0. From a
    // height of 20 with a direction of -0.5 in y, that is 40 steps along the ray.
    const Ray sight = CameraController::MainCamera().ScreenToRay(home.Centre());
    const Vec3 under = sight.origin + sight.direction * (-sight.origin.y / sight.direction.y);

    int pads = 0;
    for (PurchaseAreaBehaviour* pad : Scenes::FindAll<PurchaseAreaBehaviour>()) {
        // Pads without a price to pay or a live price text have nothing to keep readable. The
        // count below makes sure that the loop has still tried at least three.
        if (!pad->IsPayable() || !pad->amountText || !pad->amountText->IsLive()) continue;
        pads++;
        const Vec3 was = pad->Position();
        // The pad keeps its own height and moves just in x and z, then two steps give the pointer
        // time to get out of its way.
        pad->GetObject().SetPosition({under.x, was.y, under.z});
        Step(2);
        const Rect own = onScreen(marker, false);
        EXPECT_TRUE(PointerRouter::IsShown(marker));
        EXPECT_TRUE(App::GetDevice().SafeArea().Contains(own.min) && App::GetDevice().SafeArea().Contains(own.max));
        for (const Text* label : {pad->amountText.Get(), pad->captionText.Get()}) {
            const Rect text = onScreen(label->GetObject(), true);
            // Two rectangles overlap when each begins before the other ends, on both axes. Edges
            // that merely touch do not count.
            const bool overlaps =
                own.min.x < text.max.x && text.min.x < own.max.x && own.min.y < text.max.y && text.min.y < own.max.y;
            EXPECT_FALSE(overlaps) << pad->GetObject().name.Text() << ": " << label->GetText();
        }
        // Put back, so that the next pad is alone under the marker.
        pad->GetObject().SetPosition(was);
    }
    EXPECT_GE(pads, 3);

    // And the name of a video pad, such as the nurse's.
    Object& nursePad = Object::Create("Nurse Pad");
    const VideoPad video = AddVideoPad(nursePad, {}, {"icon/nurse", "Nurse"});
    nursePad.SetPosition(under);
    Step(2);
    const Rect own = onScreen(marker, false), text = onScreen(video.standPad.label->GetObject(), true);
    EXPECT_FALSE(own.min.x < text.max.x && text.min.x < own.max.x && own.min.y < text.max.y && text.min.y < own.max.y);
}

TEST_F(MainPageTest, SideOffersAndTheVipPointerHideNoChairNorSignOfTheRoomAtWork) {
    PlayTutorial();
    Page().RefillPanel()->Show(*Tutorial().shop);
    Page().VipIndicator()->SetActive(true);  // its marker shows while no VIP is in sight
    const std::vector<std::pair<const char*, const Object*>> widgets{
        {"refill", &Page().RefillPanel()->GetObject().Child(0)},
        {"zone money", Page().ZoneOffer()->collectedZoneMoneyText->GetObject().Parent()},
        {"VIP pointer", &Page().VipIndicator()->Child(1)}};

    // The strip from the front of the chairs back to the wall, and up over the sign.
    Vec3 low(1e9f), high(-1e9f);
    // Taken component by component over the three chairs, so the box holds them all in whatever
    // order they stand. A chair at x = 10 alone would span 7 to 13.
    for (int i = 0; i < 3; i++) {
        low = glm::min(low, Chair(1, i).Position() - Vec3(3, 0, 2));
        high = glm::max(high, Chair(1, i).Position() + Vec3(3, 8.5f, 7.6f));
    }
    const auto project = [&] {
        Rect rect{Vec2(1e9f), Vec2(-1e9f)};
        // The three bits of the number pick low or high on x, y and z: corner 5, binary 101, is
        // high x, low y, high z. All eight are needed, since in perspective the outermost pixel
        // can come from any of them.
        for (int corner = 0; corner < 8; corner++) {
            const Vec3 point = glm::mix(low, high, Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1));
            const Vec2 pixel = CameraController::MainCamera().WorldToScreen(point);
            rect = {glm::min(rect.min, pixel), glm::max(rect.max, pixel)};
        }
        return rect;
    };

    // A short and a tall phone, a tablet and a wide screen, resized in the running game.
    for (const Vec2& size : {Vec2(540, 960), Vec2(1080, 2340), Vec2(768, 1024), Vec2(1600, 900)}) {
        device->screenSize = size;
        for (int i = 0; i < 3; i++) {
            // Standing three units in front of the chair, where the camera follows the player.
            Player().GetObject().SetPosition(Chair(1, i).Position() - Vec3(0, 0, 3));
            RunFor(1);
            // More money each round keeps the zone offer on the screen; a hidden widget would
            // cover nothing and prove nothing.
            Chair(1, 0).GetMoneyStack()->AddMoney(500, true);
            Page().UpdateCollectedZoneMoney();
            RunFor(0.5f);
            const Rect wall = project();
            for (const auto& [name, widget] : widgets) {
                ASSERT_TRUE(PointerRouter::IsShown(*widget)) << name;
                const WidgetFrame frame = WidgetFrame::Of(*widget);
                const Vec2 a = frame.ToScreen(frame.rect.min), b = frame.ToScreen(frame.rect.max);
                // The corners are put in order with min and max first, so the test does not depend
                // on which way the y axis runs.
                const bool covers = std::max(a.x, b.x) > wall.min.x && std::min(a.x, b.x) < wall.max.x &&
                                    std::max(a.y, b.y) > wall.min.y && std::min(a.y, b.y) < wall.max.y;
                EXPECT_FALSE(covers) << name << " at chair " << i << " on " << size.x << "x" << size.y << ", over "
                                     << wall.min.y << ".." << wall.max.y << " and " << std::min(a.y, b.y) << ".."
                                     << std::max(a.y, b.y);
            }
        }
    }
}

// Unfolds the settings and puts up both timers, the drop button, the refill and VIP panels and the
// money pop-up together, the fullest page these helpers can make, and then goes through the
// screens.
TEST_F(MainPageTest, EverythingAtOnceLeavesEveryButtonAndTheJoystickUsableOnEveryScreen) {
    PlayTutorial();
    Press("Settings");
    Tutorial().counter->GetMoneyStack()->AddMoney(500, true);
    Page().UpdateCollectedZoneMoney();
    Page().StartSpeedBikeTimer(60);
    Page().StartReceptionistSpeedTimer(120);
    Page().SetDropButtonState(true);
    Page().RefillPanel()->Show(*Tutorial().shop);
    Page().VipClaimPanel()->SetActive(true);
    Page().CollectMoneyPopup()->SetActive(true);

    // The smallest letters are 30 canvas units, which a tablet scales by its height.
    const std::pair<Vec2, float> screens[] = {{{540, 960}, 15}, {{540, 1260}, 15}, {{768, 1024}, 16}};
    for (const auto& [size, smallestLetters] : screens) {
        SCOPED_TRACE(size.y);
        device->screenSize = size;
        RunFor(1);
        // The 12 belongs to the state set up above. A button added to the page, or one of the
        // calls above left out, changes it.
        ExpectUsableButtons(Page().GetObject(), 12);
        ExpectLegibleTexts(Page().GetObject(), smallestLetters);
        // The middle of the screen has to reach the joystick, past everything that is shown around
        // it.
        EXPECT_EQ(PointerRouter::HandlerAt(size / 2.0f), Page().Joystick().Get());

        OpenDesk(1);
        Press("Upgrades Tab");
        RunFor(1.2f);
        ExpectUsableButtons(HrWindow().GetObject(), 8);
        ExpectLegibleTexts(HrWindow().GetObject(), smallestLetters);
        // Closed again, so that the next size measures the main page without the window over it.
        HrWindow().HidePage();
    }
}

}  // namespace
}  // namespace wardsim
