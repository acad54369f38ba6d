/*
 * Drives a World by hand and checks the order of component callbacks, scene loading, object lookup
 * and the clock. In the lifecycle and loading tests, components append to a journal vector owned
 * by the test, and that journal is compared with the expected sequence. Creating, activating or
 * destroying objects and calling RunFrame are what add entries, so the position of an entry shows
 * which call caused it. The components keep a reference or pointer to the journal, so it has to be
 * declared before the world and die after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/World.h"

namespace {

using Engine::Object;
using Engine::World;

// Records every lifecycle call it receives as "<tag>.<call>".
class Recorder : public Engine::Component {
public:
    // Keeps a reference to the caller's vector but its own copy of the tag, so a temporary string
    // will do for the tag while the journal must outlive the component.
    Recorder(std::vector<std::string>& journal, std::string tag)
        : journal_(journal), tag_(std::move(tag)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Unfocus"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    // Joins tag and call with a dot: tag "a" and call "Awake" give "a.Awake". The tag tells
    // several recorders apart in one journal.
    void Note(const char* call) { journal_.push_back(tag_ + "." + call); }
    std::vector<std::string>& journal_;
    std::string tag_;
};

TEST(Lifecycle, RunsInEngineOrderAndStartWaitsForTheFrame) {
    std::vector<std::string> journal;  // outlives the world, which reports to it while closing
    World world;
    Object* object = world.CreateObject("a");
    object->AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Awake", "a.OnEnable"}));  // no Start during creation

    // The first frame adds Start and Update, the second just Update, because Start runs once per
    // component.
    world.RunFrame();
    world.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update",
                                                 "a.Update"}));

    journal.clear();
    world.SendApplicationFocus(false);
    world.SendApplicationPause(true);
    world.SendApplicationQuit();
    object->SetActive(false);
    world.SendApplicationQuit();  // inactive components hear nothing
    // Reactivation brings OnEnable again but no second Awake.
    object->SetActive(true);
    // The object is merely marked here: the list below ends with a.OnEnable, and the pointer must
    // not be used after the next frame.
    world.Destroy(object);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Unfocus", "a.Pause", "a.Quit", "a.OnDisable",
                                                 "a.OnEnable"}));
    world.RunFrame();  // a destruction asked for between frames happens before the next updates
    EXPECT_EQ(journal.back(), "a.OnDestroy");
    EXPECT_EQ(journal[journal.size() - 2], "a.OnDisable");
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationAndDisabledComponentsStartWhenEnabled) {
    std::vector<std::string> journal;  // outlives the world, which reports to it while closing
    World world;
    Object* parent = world.CreateObject("parent");
    // The parent is switched off before the child exists, so the child counts as inactive although
    // its own flag is never touched, and AddComponent does not wake the recorder.
    parent->SetActive(false);
    Object* child = world.CreateObject("child", parent);
    auto* recorder = child->AddComponent<Recorder>(journal, "c");
    world.RunFrame();
    EXPECT_TRUE(journal.empty());

    // Disabling a component that has not woken yet reports nothing; no c.OnDisable turns up in the
    // lists below.
    recorder->SetEnabled(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake"}));  // awake even when disabled
    world.RunFrame();
    EXPECT_EQ(journal.size(), 1u);  // a disabled component neither starts nor updates

    recorder->SetEnabled(true);
    world.RunFrame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST(Lifecycle, TemplateWakesOnlyOnceTheWholeTreeIsBuilt) {
    std::vector<std::string> journal;  // outlives the world, which reports to it while closing
    World world;
    // In the first test AddComponent woke the component at once. Here the "built" markers come
    // before root.Awake, which shows that Instantiate holds waking back until the builder has
    // returned.
    const Engine::Template prefab{"Panel", [&](Object& root) {
                                      root.AddComponent<Recorder>(journal, "root");
                                      journal.push_back("built root");
                                      Object* child = world.CreateObject("Child", &root);
                                      child->AddComponent<Recorder>(journal, "child");
                                      journal.push_back("built child");
                                  }};
    Object* made = world.Instantiate(prefab);
    ASSERT_NE(made->Find("Child"), nullptr);
    // The root wakes before its child, and gets both Awake and OnEnable before the child gets its
    // first call.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"built root", "built child", "root.Awake", "root.OnEnable",
                                        "child.Awake", "child.OnEnable"}));
}

TEST(Lifecycle, ComponentsAddedDuringUpdateStartOnTheNextFrame) {
    std::vector<std::string> journal;  // outlives the world, which reports to it while closing
    World world;
    // The journal is a pointer filled in after AddComponent has returned. That is early enough
    // because Update, its sole reader, first runs inside a frame.
    struct Spawner : Engine::Component {
        std::vector<std::string>* journal = nullptr;
        bool spawned = false;
        void Update() override {
            // Without this guard the second frame would add another recorder and put extra entries
            // in the journal.
            if (spawned)
                return;
            spawned = true;
            GetObject()->AddComponent<Recorder>(*journal, "late");
        }
    };
    world.CreateObject("s")->AddComponent<Spawner>()->journal = &journal;
    world.RunFrame();
    world.RunFrame();
    // A single late.Update after two frames shows that the recorder was not updated in the frame
    // that added it.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start",
                                                 "late.Update"}));
}

TEST(Lifecycle, DestroyingAParentDestroysItsChildrenAndExpiresTokens) {
    std::vector<std::string> journal;  // outlives the world, which reports to it while closing
    World world;
    Object* parent = world.CreateObject("p");
    Object* child = world.CreateObject("c", parent);
    child->AddComponent<Recorder>(journal, "c");
    // The token does not keep the child alive, so it can still be asked about the child after the
    // raw pointer has become invalid.
    const auto token = child->Token();
    // Takes effect inside the call, with no frame needed, and reaches the child through its
    // parent.
    world.DestroyImmediate(parent);
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(journal.back(), "c.OnDestroy");
    EXPECT_EQ(world.ActiveScene()->RootCount(), 0u);
    EXPECT_EQ(world.LiveComponentCount(), 0u);
}

TEST(Scenes, LoadHappensAtTheEndOfTheFrameAndTheLastRequestWins) {
    std::vector<std::string> journal;  // outlives the world, which reports to it while closing
    World world;
    // A builder runs when its scene is loaded, not when it is registered. Objects it creates
    // belong to that scene, which is why A's recorder is destroyed when A is replaced.
    world.RegisterScene("A", [&](Engine::Scene&) {
        world.CreateObject("a")->AddComponent<Recorder>(journal, "A");
    });
    world.RegisterScene("B", [&](Engine::Scene&) {
        world.CreateObject("b")->AddComponent<Recorder>(journal, "B");
    });
    world.RegisterScene("C", [&](Engine::Scene&) {
        world.CreateObject("c")->AddComponent<Recorder>(journal, "C");
    });
    ASSERT_TRUE(world.LoadSceneImmediate("A"));
    Object* kept = world.CreateObject("kept");
    kept->AddComponent<Recorder>(journal, "kept");
    // Moves the object out of scene A into the persistent scene, so replacing A leaves it alone.
    world.DontDestroyOnLoad(kept);
    // Gets the Start calls over with, so that after the clear the journal holds nothing but the
    // effects of the load.
    world.RunFrame();
    journal.clear();

    EXPECT_TRUE(world.LoadScene("B"));
    EXPECT_TRUE(world.LoadScene("C"));
    EXPECT_FALSE(world.LoadScene("missing"));  // refused, the pending request stays
    // A request changes nothing yet; A stays active until the frame has run.
    EXPECT_EQ(world.ActiveScene()->Name(), "A");
    world.RunFrame();
    EXPECT_EQ(world.ActiveScene()->Name(), "C");
    // A's components still update in this frame, and A is torn down before C wakes. B leaves no
    // entry because its builder never ran, and C.Start has to wait for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.Update", "kept.Update", "A.OnDisable",
                                                 "A.OnDestroy", "C.Awake", "C.OnEnable"}));
    // The same pointer comes back, so the object was kept and not built anew.
    EXPECT_EQ(world.PersistentScene().FindRoot("kept"), kept);
    world.RunFrame();
    // The kept recorder updated after A's but comes before C's, which matches the order in which
    // the components were added.
    EXPECT_EQ(journal.back(), "C.Update");
}

TEST(Scenes, FindObjectOfTypeSearchesEveryLoadedSceneAndSkipsInactiveObjects) {
    std::vector<std::string> journal;  // outlives the world, which reports to it while closing
    World world;
    Object* hidden = world.CreateObject("hidden");
    auto* inactive = hidden->AddComponent<Recorder>(journal, "h");
    hidden->SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    // Passing true includes inactive objects; the default leaves them out.
    EXPECT_EQ(world.FindObjectOfType<Recorder>(true), inactive);
    Object* kept = world.CreateObject("kept");
    auto* persistent = kept->AddComponent<Recorder>(journal, "k");
    world.DontDestroyOnLoad(kept);
    // The hidden recorder is still skipped, so this result can come just from the persistent
    // scene.
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), persistent);
}

TEST(Clock, VirtualSecondsPassInExactFramesAndTimeScaleOnlyTouchesGameTime) {
    // At 60 frames per virtual second, 10 seconds are 10 * 60 = 600 frames. EXPECT_DOUBLE_EQ
    // tolerates a difference of a few last bits, so a total that drifts by adding up a rounded
    // 1/60 could fail it.
    World world(Engine::Clock::Source::Virtual, 60);
    world.RunFor(10);
    EXPECT_EQ(world.GetClock().FrameCount(), 600);
    EXPECT_DOUBLE_EQ(world.GetClock().UnscaledTime(), 10.0);
    // With scale 0 game time stands still at 10 while the unscaled time runs on to 11.
    world.GetClock().SetTimeScale(0);
    world.RunFor(1);
    EXPECT_NEAR(world.GetClock().Time(), 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(world.GetClock().UnscaledTime(), 11.0);
}

}  // namespace

namespace {

// Destroys its own object while updating; the other components of the frame still update.
class SelfDestroyer : public Engine::Component {
public:
    explicit SelfDestroyer(std::vector<std::string>& journal) : journal_(journal) {}

protected:
    void Update() override {
        journal_.push_back("destroyer.Update");
        // The request is queued, so this component stays valid until Update has returned;
        // OnDestroy follows later in the same frame.
        GetWorld().Destroy(GetObject());
    }
    void OnDestroy() override { journal_.push_back("destroyer.OnDestroy"); }

private:
    std::vector<std::string>& journal_;
};

TEST(Lifecycle, DestroyDuringUpdateTakesEffectAfterTheFramesUpdates) {
    std::vector<std::string> journal;
    World world;
    // Created first, so it updates before "b". If destruction were immediate, destroyer.OnDestroy
    // would stand ahead of b.Update.
    world.CreateObject("d")->AddComponent<SelfDestroyer>(journal);
    world.CreateObject("b")->AddComponent<Recorder>(journal, "b");
    world.RunFrame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.Start", "destroyer.Update",
                                        "b.Update", "destroyer.OnDestroy"}));
}

}  // namespace
