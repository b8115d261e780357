/*
 * Builds objects from JSON text or in code, steps the world and compares the calls that components
 * received with the order expected. Probe notes each call under its object's name in a trace kept
 * per world, and TakeTrace hands the lines out and empties it, so a check sees only what happened
 * since the last one. The tests cover the life of components, content files, scene loading,
 * searching, input, focus and quitting.
 */
#include "engine/scene/DeferredContent.h"
#include "engine/scene/EditorEvent.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Input.h"
#include "engine/scene/MainThreadQueue.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Trace {
    std::vector<std::string> lines;
};

// Tests also call this and drop the result, just to forget the lines noted so far.
std::vector<std::string> TakeTrace() { return std::exchange(PerWorld<Trace>().lines, {}); }

class Probe : public Component {
public:
    void Describe(Fields& fields) override {
        fields("count", count);
        fields("friends", friends);
        fields("spawn", spawn);
        fields("onPoke", onPoke);
    }

    // The name is read at the time of the call, so renaming an object shows in later lines.
    void Note(const std::string& what) { PerWorld<Trace>().lines.push_back(object().name + " " + what); }
    void Hear(Event<>& event) { Listen(event, &Probe::Heard); }

    int count = 0;
    std::vector<Ref<Probe>> friends;
    TemplateRef spawn;
    EditorEvent<> onPoke;

private:
    void Heard() { Note("heard"); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnAppFocus(bool focused) override { Note(focused ? "focused" : "unfocused"); }
    void OnAppPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnAppQuit() override { Note("quit"); }
};

/// Holds the exit open when the app quits, for `seconds` of real time.
class Leaver : public Component {
public:
    double seconds = 1;

private:
    // The hold travels into the routine as an argument and so lives in its frame; it is given up
    // when the routine ends.
    void OnAppQuit() override { StartRoutine(Leave(ExitHold(*this), seconds)); }

    static Routine Leave(ExitHold /*hold*/, double seconds) {
        co_await RealSeconds(seconds);
        PerWorld<Trace>().lines.emplace_back("left");
    }
};

// Being a constant at namespace scope, this registers the type before the first test runs. Content
// can then name "Probe" as a component type and "Note" as a method for an editor event.
const auto registered = ComponentType<Probe>("Probe").Method("Note", &Probe::Note);

using SceneTest = test::WorldTest;

TEST_F(SceneTest, ComponentsLiveInFileOrderAndOnlyOnceActive) {
    Object& a = Make(R"({"name": "A", "components": [{"type": "Probe"}], "children": [
        {"name": "B", "active": false, "components": [{"type": "Probe"}]},
        {"name": "C", "components": [{"type": "Probe", "enabled": false}]}]})");
    Step();
    // B is inactive, so it gets no call at all. C is active but its component is disabled, so it
    // is created and neither enabled nor given a first frame.
    EXPECT_THAT(TakeTrace(), ElementsAre("A created", "A enabled", "C created", "A first"));

    const Ref<Probe> b = a.FindDescendant("B")->GetComponent<Probe>();
    b->object().SetActive(true);
    a.Destroy();
    // Destroy takes effect during the next step, so B is still alive here and even gets its first
    // frame before it goes. C goes without a "disabled" because it was never enabled.
    EXPECT_TRUE(b);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("B created", "B enabled", "B first", "A disabled", "A destroyed", "B disabled",
                                         "B destroyed", "C destroyed"));

    // A new component after the old ones are gone must not be mistaken for one of them by a
    // reference that is still held.
    CreateObject("Successor").AddComponent<Probe>();
    EXPECT_FALSE(b);
    EXPECT_THROW(b->Note("stale"), std::logic_error);
}

TEST_F(SceneTest, SubscriptionsEndWithTheirOwnersAndSurviveChangesDuringARaise) {
    Event<> event;
    Probe& a = CreateObject("A").AddComponent<Probe>();
    Probe& b = CreateObject("B").AddComponent<Probe>();
    // This handler destroys its own owner and renews B's subscription in the middle of the raise.
    // B must still hear the event exactly once, although Hear was called for it twice.
    event.Subscribe(a, [&] {
        a.object().Destroy();
        b.SetEnabled(false);
        b.SetEnabled(true);
        b.Hear(event);
    });
    b.Hear(event);
    TakeTrace();

    event.Raise();
    EXPECT_THAT(TakeTrace(), ElementsAre("B disabled", "B enabled", "B heard"));
    Step();
    TakeTrace();
    // Had the handler of A outlived its owner, B would be disabled and enabled again here.
    event.Raise();
    EXPECT_THAT(TakeTrace(), ElementsAre("B heard"));
}

TEST_F(SceneTest, ACopyRefersToItsOwnPartsAndAnIncludeCanBeAmended) {
    content.Write("parts/pair.template.json", R"({"name": "Pair", "components": [{"type": "Probe", "count": 1,
        "friends": ["@Inner"], "onPoke": [{"target": "@Inner", "method": "Note", "argument": "poked"}]}],
        "children": [{"name": "Inner", "components": [{"type": "Probe", "count": 2}]}]})");
    // The child named Inner does not become a second child: it amends the included one, so its
    // count of 3 replaces 2 while the link "@Inner" still finds it.
    const Object& original = Make(R"({"include": "parts/pair.template.json", "position": [1, 2],
        "children": [{"name": "Inner", "components": [{"type": "Probe", "count": 3}]}]})");
    Object& copy = Instantiate(original);
    const Probe& probe = *copy.GetComponent<Probe>();

    EXPECT_EQ(copy.transform().position(), Vec3(1, 2, 0));
    EXPECT_EQ(probe.count, 1);
    EXPECT_EQ(probe.friends.at(0)->count, 3);
    EXPECT_EQ(probe.friends.at(0)->object().parent(), &copy);
    // Only the copy's part is renamed, so "Copy poked" below proves that the copied event calls
    // the copy's own Inner and not the original's.
    probe.friends.at(0)->object().name = "Copy";
    TakeTrace();
    probe.onPoke.Raise();
    EXPECT_THAT(TakeTrace(), ElementsAre("Copy poked"));
}

TEST_F(SceneTest, BadContentIsRefusedByFileAndField) {
    // Each pair holds a piece of JSON and the start of the message it must cause. The piece is
    // pasted in behind the component's type, so the last one, a field without a value, breaks the
    // syntax of the whole file. The spawn naming made.template.json refers to the very file being
    // read, which is why its message holds the field's path twice.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("cont": 1)", "components[0].cont: unknown field"},
        {R"("count": 1.5)", "components[0].count: expected a whole number"},
        {R"("count": 99999999999)", "components[0].count: the number is too large"},
        {R"("friends": ["@Nobody"])", "components[0].friends[0]: there is no object \"@Nobody\""},
        {R"("spawn": "../../etc/passwd")", "components[0].spawn: \"../../etc/passwd\" is not a path within"},
        {R"("spawn": "gone.json")", "components[0].spawn: gone.json: no such file"},
        {R"("spawn": "made.template.json")", "components[0].spawn: made.template.json: components[0].spawn: "},
        {R"("onPoke": [{"target": "@", "method": "Fly"}])", "components[0].onPoke[0]: \"A\" has no method \"Fly\""},
        {R"("onPoke": [{"target": "@", "method": "Note"}])", "components[0].onPoke[0]: \"Note\" takes a text"},
        {R"("count": )", "not valid JSON"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { Make(R"({"name": "A", "components": [{"type": "Probe", )" + bad.first + "}]}"); },
                    ThrowsMessage<ContentError>(HasSubstr("made.template.json: " + bad.second)));
    }
    // A file that includes itself must be refused, not read without end.
    EXPECT_THAT([&] { Make(R"({"children": [{"include": "made.template.json"}]})"); },
                ThrowsMessage<ContentError>(HasSubstr("in a circle")));
}

TEST_F(SceneTest, DeferredContentIsReadOnlyWhenWantedAndGoesWhenReleased) {
    content.Write("parts/later.template.json", R"({"name": "Later", "active": false,
        "components": [{"type": "Probe", "friends": ["@Inner"]}],
        "children": [{"name": "Inner", "components": [{"type": "Probe"}]}]})");
    // The two holders name the same file, once with a leading slash and once without. Both are
    // inactive, so neither reads it by itself.
    Object& holders = Make(R"({"name": "Holders", "children": [
        {"name": "Ahead", "active": false,
         "components": [{"type": "DeferredContent", "content": "parts/later.template.json"}]},
        {"name": "Late", "active": false,
         "components": [{"type": "DeferredContent", "content": "/parts/later.template.json"}]}]})");
    Object& ahead = *holders.children().at(0);
    Object& late = *holders.children().at(1);
    Step();
    EXPECT_FALSE(DeferredContent::AllReady(holders));
    EXPECT_TRUE(ahead.children().empty());

    // Only the first holder reads ahead, so that FillAll meets one holder whose content is ready
    // and one whose content is not.
    ahead.GetComponent<DeferredContent>()->Prepare();
    EXPECT_TRUE(StepUntil([&] { return ahead.GetComponent<DeferredContent>()->IsReady(); }));
    DeferredContent::FillAll(holders);  // The one not read ahead is read now.
    DeferredContent::FillAll(holders);
    TakeTrace();
    for (Object* holder : {&ahead, &late}) {
        // One child each, although FillAll ran twice: a holder already filled is left alone.
        ASSERT_EQ(holder->children().size(), 1U);
        const Object& filled = *holder->children().front();
        // The file says its object is inactive, but filling switches it on, so from then on the
        // holder alone decides whether it lives.
        EXPECT_TRUE(filled.activeSelf());
        EXPECT_EQ(filled.GetComponent<Probe>()->friends.at(0)->object().parent(), &filled);
    }
    EXPECT_THAT(TakeTrace(), IsEmpty());  // Nothing comes to life before its holder is switched on.
    ahead.SetActive(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("Later created", "Later enabled", "Inner created", "Inner enabled"));

    Step();
    TakeTrace();
    DeferredContent::ReleaseAll(holders);
    Step();
    // The content of the second holder was never switched on, so it goes without a line in the
    // trace.
    EXPECT_THAT(TakeTrace(), ElementsAre("Later disabled", "Later destroyed", "Inner disabled", "Inner destroyed"));
    EXPECT_TRUE(ahead.children().empty());
    EXPECT_TRUE(late.children().empty());
    EXPECT_FALSE(DeferredContent::AllReady(holders));

    late.SetActive(true);  // Switched on first, it fills itself once the content is in.
    EXPECT_TRUE(late.children().empty());
    EXPECT_TRUE(StepUntil([&] { return !late.children().empty(); }));
    // The number of steps taken is not fixed, so further lines such as first frames may be there
    // too.
    EXPECT_THAT(TakeTrace(), testing::IsSupersetOf({"Later created", "Inner created"}));

    // A missing file is reported when the holder itself is read, not when its content is first
    // wanted.
    EXPECT_THAT(
        [&] { Make(R"({"components": [{"type": "DeferredContent", "content": "parts/gone.template.json"}]})"); },
        ThrowsMessage<ContentError>(HasSubstr("components[0].content: parts/gone.template.json: no such file")));
}

TEST_F(SceneTest, ASceneWaitsForActivationAndOutlastsLoadsInFlight) {
    content.Write("scenes/Next.scene.json", R"({"objects": [{"name": "New", "components": [{"type": "Probe"}]}]})");
    content.Write("thing.json", R"({"name": "Thing"})");
    CreateObject("Kept").KeepAcrossScenes();
    Probe& old = CreateObject("Old").AddComponent<Probe>();
    const auto scene = PerWorld<SceneLoader>().LoadAsync("Next");
    // The load then stops at ReadyProgress however many steps pass, and the old scene stays alive
    // meanwhile.
    scene->allowActivation = false;
    Step(10);
    EXPECT_EQ(scene->progress(), SceneLoad::ReadyProgress);

    // The lambda is a temporary that is gone after this statement, so the probe is passed as a
    // parameter, which the routine's frame keeps; a capture would dangle after the first wait.
    old.StartRoutine([](Probe* probe) -> Routine {
        co_await CurrentWorld().assets().LoadAsync<Template>("thing.json");
        probe->Note("loaded");
    }(&old));
    TakeTrace();
    scene->allowActivation = true;
    Step(10);
    // The old scene is taken down before anything of the new one is created. "Old loaded" must not
    // appear, as the waiting routine went with its probe. The kept object is the only one to cross
    // over.
    EXPECT_THAT(TakeTrace(), ElementsAre("Old disabled", "Old destroyed", "New created", "New enabled", "New first"));
    EXPECT_NE(FindObject("Kept"), nullptr);
}

TEST_F(SceneTest, LoadingAtOnceFinishesTheSameSceneFromTheBackground) {
    content.Write("scenes/Next.scene.json", R"({"objects": [{"name": "New", "components": [{"type": "Probe"}]}]})");
    content.Write("scenes/Broken.scene.json", R"({"objects": [{"components": [{"type": "Probe", "cont": 1}]}]})");
    auto& loader = PerWorld<SceneLoader>();

    const auto scene = loader.LoadAsync("Next");
    // This completes the load already begun instead of starting a second, so New is created just
    // once. Its first frame has to wait for a step.
    loader.Load("Next");
    EXPECT_TRUE(scene->IsDone());
    EXPECT_EQ(loader.activeScene(), "Next");
    EXPECT_THAT(TakeTrace(), ElementsAre("New created", "New enabled"));
    Step(10);
    EXPECT_THAT(TakeTrace(), ElementsAre("New first"));

    loader.LoadAsync("Broken");
    // The error of the load begun in the background reaches whoever asks for the scene at once.
    // The steps after it must neither report it again nor disturb the active scene.
    EXPECT_THAT([&] { loader.Load("Broken"); },
                ThrowsMessage<ContentError>(HasSubstr("Broken.scene.json: objects[0].components[0].cont")));
    Step(10);
    EXPECT_EQ(loader.activeScene(), "Next");
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(SceneTest, LoadsByKeyHoldTheAssetUntilReleased) {
    // What stands at "{}" in the key is put into the path, so "Things/007.asset" leads to
    // things/007/thing.json. The error for 008 accordingly names the path and not the key.
    content.Write("config/catalog.json", R"([{"key": "Things/{}.asset", "path": "things/{}/thing.json"}])");
    content.Write("things/007/thing.json", R"({"name": "Seven"})");
    auto found = world->assets().LoadAsync<Template>("Things/007.asset");
    const auto missing = world->assets().LoadAsync<Template>("Things/008.asset");
    Step(2);
    ASSERT_TRUE(found.Succeeded());
    EXPECT_EQ(missing.error(), "things/008/thing.json: no such file");

    // A weak pointer watches the asset without keeping it alive, so that after the release nothing
    // in this test holds it. It may take some steps to go.
    const std::weak_ptr<const Template> asset = found.result();
    found.Release();
    EXPECT_TRUE(StepUntil([&] { return asset.expired(); }, 1e5));
}

TEST_F(SceneTest, ASecondWorldSharesNothingWithTheFirst) {
    const Ref<Probe> probe = CreateObject("A").AddComponent<Probe>();
    // A delayed call, a posted action and a stopped clock are left behind in the first world.
    // Either callback would fail the test if it ran in the second, and the time of 1 below shows
    // that the clock runs again.
    probe->Invoke("Later", 0.5F, [] { FAIL(); });
    world->mainThread()->Post([] { FAIL(); });
    Time().timeScale = 0;
    Restart();
    Wait(1);
    EXPECT_FALSE(probe);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_NEAR(Time().time(), 1, 1e-6);
}

TEST_F(SceneTest, FindingIntoAKeptListReplacesWhatItHeld) {
    Make(R"({"name": "A", "components": [{"type": "Probe", "count": 1}], "children": [
        {"name": "B", "active": false, "components": [{"type": "Probe", "count": 2}]},
        {"name": "C", "components": [{"type": "Probe", "count": 3}]}]})");
    Make(R"({"name": "D", "active": false, "components": [{"type": "Probe", "count": 4}]})");
    const auto counts = [](const std::vector<Probe*>& probes) {
        std::vector<int> found;
        found.reserve(probes.size());
        for (const Probe* probe : probes) {
            found.push_back(probe->count);
        }
        return found;
    };

    std::vector<Probe*> kept;
    FindComponents(kept);
    // By default only components on active objects are found, so B's 2 and D's 4 are missing. With
    // Among::All they come in file order, each parent before its children.
    EXPECT_THAT(counts(kept), ElementsAre(1, 3));
    FindComponents(kept, Among::All);
    EXPECT_THAT(counts(kept), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(counts(FindComponents<Probe>()), counts(std::vector<Probe*>{kept[0], kept[2]}));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    Object& parent = Make(R"({"position": [1, 0, 2], "rotation": 90, "scale": [2, 2]})");
    Object& child = Make(R"({"position": [1, 4, 3]})");
    child.SetParent(&parent);
    // The child lies (0, 4, 1) from its parent. Turning that back by 90 degrees gives (4, 0, 1),
    // and halving x and y for the scale of 2 gives (2, 0, 1); the depth is not scaled.
    EXPECT_LT(glm::distance(child.transform().localPosition(), Vec3(2, 0, 1)), 1e-5);
    EXPECT_EQ(child.transform().rotation(), 0);
    EXPECT_EQ(child.transform().worldScale(), Vec3(1));
    // An object cannot be placed under its own descendant.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, AClickShorterThanAFrameIsNotLost) {
    // Both arrive before a single step, so the input spreads them out: the press shows in the
    // first frame, the release in the second, and by the third the touch is gone.
    TheInput().Press({5, 5});
    TheInput().Release({5, 5});
    Step();
    EXPECT_TRUE(TheInput().WasPressed());
    Step();
    EXPECT_TRUE(TheInput().WasReleased());
    Step();
    EXPECT_FALSE(TheInput().touch());
}

TEST_F(SceneTest, FocusIsToldOnlyWhenItChangesAndCanBeReadAtAnyTime) {
    Make(R"({"name": "A", "components": [{"type": "Probe"}]})");
    Step();
    TakeTrace();
    EXPECT_TRUE(world->focused());
    // The world starts out focused, so this changes nothing and is not told. No step follows the
    // calls, which shows that a change is told at once.
    world->SetFocused(true);
    world->SetFocused(false);
    world->SetFocused(false);
    EXPECT_FALSE(world->focused());
    world->SetFocused(true);
    EXPECT_THAT(TakeTrace(), ElementsAre("A unfocused", "A focused"));
}

TEST_F(SceneTest, AQuitPassesThroughTheBackgroundAndWaitsOnlyForWhatHoldsTheExit) {
    struct Case {
        double holdSeconds;
        double leavingSeconds;
    };
    // The first holder lets go after one second and the world leaves then. The second would hold
    // for 1000, so the world's own patience ends the wait.
    for (const Case leaving : {Case{1, 1}, Case{1000, World::ExitPatienceSeconds}}) {
        Restart();
        Probe& probe = CreateObject("A").AddComponent<Probe>();
        CreateObject("L").AddComponent<Leaver>().seconds = leaving.holdSeconds;
        Step();
        probe.StartRoutine([](Probe* waiting) -> Routine {
            // This wait would end long before the hold does, so "late" would show up if ordinary
            // routines still ran while the world was leaving.
            co_await RealSeconds(0.1);
            waiting->Note("late");
        }(&probe));
        TakeTrace();
        world->Quit();
        EXPECT_THAT(TakeTrace(), ElementsAre("A unfocused", "A paused", "A quit"));
        double waited = 0;
        // The limit of twice the patience ends the loop even if the world never finishes leaving.
        for (; world->leaving() && waited < 2 * World::ExitPatienceSeconds; waited += Frame) {
            Step();
        }
        EXPECT_NEAR(waited, leaving.leavingSeconds, 2 * Frame);
        // Only the holder moved while the world was leaving; a holder that never lets go is cut off.
        const std::vector<std::string> trace = TakeTrace();
        // For a hold of 1 the test is 1 < 2, so "left" is expected once. A hold of 1000 is cut
        // off, and its routine never gets to note it.
        EXPECT_EQ(std::ranges::count(trace, "left"), leaving.holdSeconds < leaving.leavingSeconds + 1 ? 1 : 0);
        EXPECT_EQ(std::ranges::count(trace, "A late"), 0);
        EXPECT_EQ(std::ranges::count(trace, "A destroyed"), 1);
        // Quitting a world that has already left must not tell anyone again.
        world->Quit();
        Step();
        EXPECT_THAT(TakeTrace(), IsEmpty());
    }
}

}  // namespace
}  // namespace engine
