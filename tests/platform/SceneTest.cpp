/*
 * Builds small object trees and scenes, steps frames and compares the order of callbacks with a
 * journal. Reporters write to the journal that the fixture owns, and Take() hands it over and
 * leaves it empty, so each expectation covers the frames since the last one. Tests of scene
 * loading put their scenes in the settings and call Restart() before the first Step(), which is
 * where a scene gets built. Other cases check poses, events, pools and statics directly.
 */
#include <gmock/gmock.h>

#include "platform/base/Guarded.h"
#include "platform/base/PerRun.h"
#include "platform/scene/Pool.h"
#include "platform/scene/Scenes.h"
#include "support/AppTest.h"

namespace wardsim {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// Each callback writes "name callback" first and runs the test's action, if it has one,
// afterwards. An action that throws or hides its object therefore still leaves its entry in the
// journal.
class Reporter : public Component {
public:
    Reporter(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    Action onCreate;
    Action onStart;
    Action onUpdate;

private:
    void Note(const char* callback) { journal.push_back(name + " " + callback); }
    void OnCreate() override { Note("create"), onCreate(); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"), onStart(); }
    void OnUpdate() override { Note("update"), onUpdate(); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Journal& journal;
    std::string name;
};

class SceneTest : public AppTest {
protected:
    Journal Take() { return std::exchange(journal, {}); }
    Journal journal;
};

TEST_F(SceneTest, CallbacksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Ref<Object> root = Build([&](Object& object) {
        object.Add<Reporter>(journal, "a");
        Object& child = object.AddChild("Child");
        // Switched off before it gets its component, so "b" has no callback, not even create,
        // until it is switched on below.
        child.SetActive(false);
        child.Add<Reporter>(journal, "b");
    });
    Step();
    EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "a start", "a update", "a late"));

    root->Child(0).SetActive(true);
    // Destroy() marks the object and no more. The frame that follows still creates and starts the
    // child and runs both updates; the disables and destroys come at its end, with both disables
    // before the first destroy.
    root->Destroy();
    ASSERT_TRUE(root);
    Step();
    EXPECT_THAT(Take(), ElementsAre("b create", "b enable", "b start", "a update", "b update", "a late", "b late",
                                    "a disable", "b disable", "a destroy", "b destroy"));

    Build([](Object&) {});  // takes the freed slot
    // The reference knows its object from a later one in the same slot: it tests as empty, and
    // using it throws instead of reaching the newcomer.
    EXPECT_FALSE(root);
    EXPECT_THROW(root->SetActive(true), std::logic_error);
}

TEST_F(SceneTest, AnObjectThatHidesItselfWhenCreatedIsNeverEnabled) {
    Build([&](Object& object) {
        // The action is set once Add has returned, so OnCreate must not run inside Add here. By
        // the time the child's turn comes its parent is off, so "b" is not even created.
        object.Add<Reporter>(journal, "a").onCreate = [&object] { object.SetActive(false); };
        object.AddChild("Child").Add<Reporter>(journal, "b");
    });
    Step();
    EXPECT_THAT(Take(), ElementsAre("a create"));
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsCallbackButAFatalErrorEndsTheRun) {
    Object& object = Build([&](Object& root) {
        // "a" throws ahead of "b" in the same round of updates, and "b" must still get its turn.
        // The error is counted, and TakeErrors() has to collect it.
        root.Add<Reporter>(journal, "a").onUpdate = [] { throw std::runtime_error("expected"); };
        root.Add<Reporter>(journal, "b");
    });
    Step();
    EXPECT_THAT(Take(), testing::Contains("b update"));
    EXPECT_EQ(TakeErrors(), 1);

    // A FatalError is not swallowed like the one above but passes through Step() to the caller.
    object.Get<Reporter>().onUpdate = [] { throw FatalError("broken asset"); };
    EXPECT_THROW(Step(), FatalError);
}

TEST_F(SceneTest, ASceneThatCannotBeBuiltEndsTheRun) {
    // An empty root has no child 0, so building fails with an ordinary error, which must leave
    // Step() as a FatalError.
    settings.scenes = {{"Broken", [](Object& scene) { scene.Child(0); }}};
    Restart();
    EXPECT_THROW(Step(), FatalError);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndSurvivesAScaleOfZero) {
    Object& parent = Object::Create("Parent");
    parent.SetPose({1, 2, 3}, Euler(0, 90, 0));
    parent.SetLocalScale(2);
    // One unit ahead becomes 2 by the parent's scale and points along x after the turn of 90
    // degrees: (1, 2, 3) + (2, 0, 0) = (3, 2, 3).
    EXPECT_LT(glm::distance(parent.AddChild("Ahead", kForward).Position(), Vec3(3, 2, 3)), 1e-5f);

    Object& loose = Object::Create("Loose");
    loose.SetPose({5, 0, 0}, Euler(20, 30, 40));
    loose.SetParent(&parent);
    EXPECT_LT(glm::distance(loose.Position(), Vec3(5, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(EulerAngles(loose.Rotation()), Vec3(20, 30, 40)), 1e-2f);
    // To keep a world scale of 1 under a parent of scale 2, the local scale has to become a half.
    EXPECT_FLOAT_EQ(loose.WorldScale().x, 1);

    // Finding a local position means dividing by the parent's scale, so a zero here could leave
    // infinities or NaN in the child.
    parent.SetLocalScale(0);
    loose.SetPosition({7, 0, 0});
    EXPECT_TRUE(std::isfinite(loose.LocalPosition().z));
}

TEST_F(SceneTest, AnEventCallsTheListenersItHadExceptDestroyedOnes) {
    Event<int> event;
    Object& first = Object::Create("First");
    Object& second = Object::Create("Second");
    Object& doomed = Object::Create("Doomed");
    event.Add(first, [&](int) {
        journal.emplace_back("first");
        // The listener removes itself while it runs, so the event has to keep the function and its
        // captures alive until the call returns.
        event.Remove(first);
        event.Remove(second);
        event.Add(first, [&](int) { journal.emplace_back("added"); });
    });
    event.Add(doomed, [&](int) { journal.emplace_back("doomed"); });
    event.Add(second, [&](int) { journal.emplace_back("second"); });
    doomed.Destroy();
    Step();

    // The first call goes by the list as it stood at its start: "second" is still called though
    // just removed, "added" has to wait, and the destroyed owner is skipped. The second call finds
    // "added" alone.
    event(1);
    event(2);
    EXPECT_THAT(Take(), ElementsAre("first", "second", "added"));
}

TEST_F(SceneTest, APoolGoesByEachObjectsOwnFlagAndForgetsTheDestroyed) {
    Object& container = Object::Create("Container");
    Pool pool({.source = {"Thing", [](Object&) {}}, .initialSize = 1, .container = container});
    Object& first = pool.Take();
    // The first object is now hidden through its container, but its own flag is still on. The pool
    // must treat it as taken and make another.
    container.SetActive(false);
    Object& second = pool.Take();
    EXPECT_NE(&first, &second);

    const Lifetime firstLife = first;
    // Switching off gives the object back without ending its life. The life ends when the pool
    // hands the same object out again.
    first.SetActive(false);
    EXPECT_TRUE(firstLife);
    EXPECT_EQ(&pool.Take(), &first);
    EXPECT_FALSE(firstLife);

    second.Destroy();
    Step();
    EXPECT_EQ(pool.Size(), 1);
}

TEST_F(SceneTest, AHeldLoadWaitsAndThenReplacesAllButWhatIsKept) {
    settings.scenes = {{"First",
                        [&](Object& root) {
                            root.Add<Reporter>(journal, "first");
                            Object& kept = root.AddChild("Kept");
                            kept.Add<Reporter>(journal, "kept").onCreate = [&kept] { kept.KeepAcrossLoads(); };
                        }},
                       {"Second", [&](Object& root) { root.Add<Reporter>(journal, "second"); }}};
    Restart();
    Step();
    Take();
    const auto load = Scenes::LoadAsync(1);
    // Has to be set before the next Step(), since a load that is not held can be made and
    // activated within one frame.
    load->allowActivation = false;
    Step(20);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Scenes::ActiveName(), "First");

    // Drops the updates of the 20 waiting frames, so that the list below is the one frame of the
    // change. "kept" has no disable or create in it: it goes on living and updates ahead of the
    // new scene.
    Take();
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_THAT(Take(), ElementsAre("first disable", "first destroy", "second create", "second enable", "second start",
                                    "kept update", "second update", "kept late", "second late"));
}

// "Second" is made in pieces, and asks for "Third" as it starts.
class MadeAheadTest : public SceneTest {
protected:
    MadeAheadTest() {
        settings.scenes = {{"First", [](Object&) {}},
                           {"Second",
                            [&](Object& root) {
                                journal.push_back("second built");
                                root.Add<Reporter>(journal, "second").onStart = [] {
                                    Scenes::Load("Third", Scenes::Mode::Additive);
                                };
                                Scenes::Prepare("Third", 2);
                                for (const char* piece : {"piece 1", "piece 2"}) {
                                    // A piece may run frames after this function has returned, so
                                    // it refers to the root object itself, which lives on, and
                                    // copies the pointer to a literal.
                                    Scenes::Later(5, [this, &root, piece] {
                                        journal.push_back(piece);
                                        root.AddChild(piece).Add<Reporter>(journal, piece);
                                    });
                                }
                            }},
                           {"Third", [&](Object& root) {
                                journal.push_back("third built");
                                root.Add<Reporter>(journal, "third");
                            }}};
        Restart();
        Step();
    }
};

TEST_F(MadeAheadTest, AHeldLoadMakesItsScenesInPiecesOverFramesAndActivatesThemAsIfMadeAtOnce) {
    // The first run makes everything in one frame and serves as the measure for the second.
    Scenes::LoadAsync(1);
    Step();
    Journal atOnce = Take();
    ASSERT_GE(atOnce.size(), 4);
    EXPECT_THAT(Journal(atOnce.begin(), atOnce.begin() + 4),
                ElementsAre("second built", "piece 1", "piece 2", "second create"));
    const auto built = std::ranges::find(atOnce, "third built");  // when it was asked for, and not before
    ASSERT_NE(built, atOnce.end());
    // This erase must come before the next one, which would invalidate the iterator. What remains
    // are the callbacks from "second create" on, without the lines written while building.
    atOnce.erase(built);
    atOnce.erase(atOnce.begin(), atOnce.begin() + 3);

    Restart();
    Step();
    Take();
    // Work starts before the load is asked for, which is why the first progress value is already
    // above 0.
    Scenes::MakeAhead(1);
    Step();
    const auto load = Scenes::LoadAsync(1);
    load->allowActivation = false;
    std::vector<float> progress{load->progress};
    // The bound of 10 frames makes a load that gets stuck fail the test instead of hanging it.
    for (int frame = 0; frame < 10 && load->progress < SceneLoad::kReadyProgress; frame++) {
        Step();
        progress.push_back(load->progress);
    }
    // More than two values means that at least two frames went by before the load was ready, so
    // the work was spread out.
    EXPECT_GT(progress.size(), 2);
    EXPECT_TRUE(std::ranges::is_sorted(progress) && progress.front() > 0) << testing::PrintToString(progress);
    EXPECT_FLOAT_EQ(progress.back(), SceneLoad::kReadyProgress);
    EXPECT_THAT(Take(), ElementsAre("second built", "piece 1", "piece 2", "third built"));  // and no callback

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone);
    // Activation alone must give the same callbacks, in the same order and within one frame, as
    // making it all at once.
    EXPECT_EQ(Take(), atOnce);
}

TEST_F(SceneTest, ANewRunStartsWithFreshStatics) {
    // The static itself outlives Restart(), so its value has to be tied to the run and begin again
    // at 0.
    static PerRun<int> count;
    *count = 5;
    Restart();
    EXPECT_EQ(*count, 0);
}

}  // namespace
}  // namespace wardsim
