/*
 * Tests the moving parts of the interface: currency clouds, particle emitters and trails, swelling
 * panels, colour tweens and flying texts. Each test builds its effect on a shared screen canvas,
 * lets a set time pass, and compares scales, places, counts and callbacks with values worked out
 * from the settings. Emitter takes its settings from a short JSON text and keeps the particle
 * template of the sparkles.
 */
#include "interface/effects/DoColorTween.h"
#include "interface/effects/FlyingTextBehavior.h"
#include "interface/effects/UIParticleSystem.h"
#include "interface/effects/UIParticleTrail.h"
#include "interface/effects/UIScalableObject.h"
#include "scenes/kit/Kit.h"
#include "scenes/templates/Indicators.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

class InterfaceEffectsTest : public AppTest {
protected:
    // The sparkles, emitting as `json` says from when they are returned.
    UIParticleSystem& Emitter(std::string_view json) {
        // The screen is off while the settings are exchanged, so the emitter comes to life with
        // the new ones when it is switched on again.
        screen.SetActive(false);
        UIParticleSystem& emitter = AddSparkles(screen, 0);
        const Template particle = emitter.settings.uiParticlePrefab;
        emitter.settings = UIParticleSettings::Read(Data::Parse(json, "test"));
        // The template is not part of the JSON, and reading replaces the settings as a whole, so
        // it is put back by hand.
        emitter.settings.uiParticlePrefab = particle;
        screen.SetActive(true);
        return emitter;
    }

    Object& screen = Kit::ScreenCanvas(Object::Create("Screen")).GetObject();
};

TEST_F(InterfaceEffectsTest, ACloudFliesWhileTheGameIsFrozenAndASecondOneReplacesIt) {
    CurrencyCloud cloud;
    BuildCurrencyCloud(cloud, screen);
    // The builder has already added a case named Money; this is a second one with the same name,
    // which Initialise must report.
    cloud.floatingCloudCases.push_back({.name = "Money"});
    cloud.Initialise();
    RectTransform& source = Kit::Box(screen, Kit::Centred(Vec2(100)));
    RectTransform& counter = Kit::Box(screen, Kit::At(Kit::kTopRight, {-100, -100}, Vec2(100)));
    CurrencyCloud::SpawnCurrency(CurrencyCloud::StringToHash("Gems"), source, counter, 1, "");
    EXPECT_EQ(TakeErrors(), 2);  // the twin and the unknown one

    // From here on the clouds have to move on unscaled time.
    Time::SetScale(0);
    int hits = 0;
    const int32_t money = CurrencyCloud::StringToHash("Money");
    // The callbacks add 100 and 1, so the total tells which of them ran and how often.
    CurrencyCloud::SpawnCurrency(money, source, counter, 12, "+1", [&] { hits += 100; });
    Step(40);
    // This starts while the first cloud is in the air and replaces it. The first callback is
    // dropped, which is why the total is 1 at the end.
    CurrencyCloud::SpawnCurrency(money, source, counter, 4, "+2", [&] { hits++; });
    Step(30);
    EXPECT_TRUE(cloud.floatingText->IsLive());
    Step(90);

    EXPECT_EQ(hits, 1);
    // The counter is back at its own size, and no flying piece is left active under it.
    EXPECT_EQ(counter.GetObject().LocalScale(), Vec3(1));
    EXPECT_TRUE(std::ranges::none_of(counter.GetObject().Children(), &Object::IsActive));
}

TEST_F(InterfaceEffectsTest, BurstsRepeatAsOftenAsTheySay) {
    // Five particles a burst, one burst a second, and a lifetime of 9, so none dies. In 3.5
    // seconds an endless emitter fires at 0, 1, 2 and 3 seconds, which makes 20; two loops make 10
    // and none makes 0.
    for (const auto& [loops, expected] : {std::pair(0, 0U), std::pair(2, 10U), std::pair(-1, 20U)}) {
        const UIParticleSystem& emitter =
            Emitter(R"({"sprite": "shape/star", "lifetime": [9, 9], "bursts": [{"count": 5, "interval": 1, "loops": )" +
                    std::to_string(loops) + "}]}");
        RunFor(3.5f);
        EXPECT_EQ(emitter.ParticleCount(), expected);
    }
}

TEST_F(InterfaceEffectsTest, ASteadyEmitterKeepsItsRateOnSlowFramesAndWindsDown) {
    // At 40 a second, a frame of 0.1 must emit four particles at once. With a life of one second
    // about 40 are alive together.
    frameTime = 0.1f;
    UIParticleSystem& emitter = Emitter(R"({"sprite": "shape/star", "lifetime": [1, 1], "perSecond": 40})");
    RunFor(3);
    EXPECT_NEAR(static_cast<double>(emitter.ParticleCount()), 40, 1);

    emitter.isPlaying = false;
    // The emitter must wait for its last particles: it is alive after 0.5 seconds and gone after
    // 1.2, when the one-second lives are over.
    emitter.disableWhenReady = true;
    RunFor(0.5f);
    EXPECT_TRUE(emitter.IsLive());
    RunFor(0.7f);
    EXPECT_FALSE(emitter.IsLive());
}

TEST_F(InterfaceEffectsTest, APanelSwellsBeforeItGoesAndShowingCutsTheHidingShort) {
    UIScalableObject panel;
    panel.rect = screen.AddChild("Panel");
    int hidden = 0;
    // Hiding first swells the panel to 1.1 and then shrinks it to nothing.
    panel.Hide(false, 1.1f, [&] { hidden++; });
    RunFor(0.2f);
    EXPECT_NEAR(panel.rect->LocalScale().x, 1.1f, 0.01f);
    RunFor(0.4f);
    EXPECT_EQ(panel.rect->LocalScale(), Vec3(0));

    panel.Hide(false, 1.1f, [&] { hidden++; });
    // Showing cuts the second hiding short and its callback is dropped, so the count stays at the
    // one from the first hiding.
    panel.Show(false, 1.1f);
    RunFor(0.6f);
    EXPECT_EQ(panel.rect->LocalScale(), Vec3(1));
    EXPECT_EQ(hidden, 1);
}

TEST_F(InterfaceEffectsTest, AnIncrementingColourTweenGoesOnFromWhereItEnded) {
    const Object& object = Build([](Object& widget) {
        auto& tween = widget.Add<DoColorTween>();
        tween.target = widget.Add<Image>();
        tween.startValue = kBlack;
        tween.endValue = {0.25f, 0, 0, 1};
        tween.loopCount = 3;
        tween.loopType = DoColorTween::LoopType::Increment;
    });
    RunFor(5);
    // Each loop adds the whole way from start to end again: 3 times 0.25 gives 0.75.
    EXPECT_EQ(object.Get<Image>().color, (Color{0.75f, 0, 0, 1}));
}

TEST_F(InterfaceEffectsTest, AFlyingTextSwellsWhileItWaitsAndStartsAfreshAfterItsFlight) {
    Object& object = Kit::Group(screen, Kit::Centred(Vec2(100))).GetObject();
    auto& label = object.Add<FlyingTextBehavior>();
    label.text = Kit::Title(object, Kit::Fill(), "", 40);
    label.image = Kit::Sprite(object, Kit::Fill(), "icon/star");
    int arrivals = 0;
    // The second round uses the same label, left faded out and at half size by the first flight.
    // Init has to undo both, and the amount as well.
    for (const int flight : {1, 2}) {
        label.Init(screen, "icon/money", {0, 200});
        EXPECT_EQ(label.Amount(), 0);
        label.UpdateText(25);
        RunFor(1);
        EXPECT_EQ(label.text->GetText(), "+25");
        EXPECT_EQ(object.Get<RectTransform>().AnchoredPosition(), Vec2(0, 200));
        EXPECT_EQ(object.Get<CanvasGroup>().alpha, 1);
        EXPECT_NEAR(object.LocalScale().x, 1.1f, 0.02f);
        RunFor(15);
        // The label goes on swelling as long as it waits: 1.1 after one second and 1.7 after
        // sixteen.
        EXPECT_NEAR(object.LocalScale().x, 1.7f, 0.01f);

        label.Fly({300, 800}, [&] { arrivals++; });
        RunFor(1);
        EXPECT_EQ(arrivals, flight);
        EXPECT_EQ(object.LocalScale(), Vec3(0.5f));
        EXPECT_EQ(object.Get<CanvasGroup>().alpha, 0);
    }
}

TEST_F(InterfaceEffectsTest, ATrailLeavesItsParticlesWhereItsTargetWas) {
    // This emitter only lends its settings. It does not play on awake, so it adds no particles of
    // its own.
    const auto settings = Emitter(R"({"sprite": "icon/star", "playOnAwake": false, "perSecond": 10})").settings;
    Object& layer = Kit::Box(screen, Kit::Fill()).GetObject();
    auto& trail = Object::Create("Trail").Add<UIParticleTrail>();
    trail.settings = settings;
    trail.targetRect = Kit::Box(screen, Kit::Centred(Vec2(10)));
    // The pool places its objects in a layer of their own, so the children counted below are the
    // trail's particles and nothing else.
    trail.SetPool(std::make_shared<Pool>(Pool::Settings{.source = settings.uiParticlePrefab, .container = layer}));
    trail.isPlaying = true;
    RunFor(0.25f);
    trail.targetRect->SetAnchoredPosition({400, 0});
    RunFor(0.3f);

    std::vector<float> places;
    for (const Object* particle : layer.Children())
        places.push_back(particle->Get<RectTransform>().AnchoredPosition().x);
    // At 10 a second, two particles are born in the first 0.25 seconds and five by 0.55. The first
    // two stay at 0 when the target jumps, and the other three start at 400.
    EXPECT_EQ(places, std::vector<float>({0, 0, 400, 400, 400}));
}

}  // namespace
}  // namespace wardsim
