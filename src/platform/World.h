#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/MainThreadQueue.h"
#include "platform/Object.h"
#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"
#include "platform/TweenManager.h"

namespace Engine {

// The engine: objects and their lifecycle, scenes, the clock, routines, tweens, and the one
// frame loop shared by play, headless runs and tests. One world is current at a time.
class World {
public:
    explicit World(Clock::Source source = Clock::Source::Virtual, int framesPerSecond = 60);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    Clock& GetClock() { return clock_; }
    RoutineScheduler& Routines() { return routines_; }
    TweenManager& Tweens() { return tweens_; }

    // Objects. A new object without a parent is a root of the active scene.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    Object* Instantiate(const Template& prefab, Object* parent = nullptr);
    // Destroys at the end of the current frame step; Immediate destroys now.
    void Destroy(Object* object);
    void Destroy(Component* component);
    void DestroyImmediate(Object* object);
    // Moves a root object (or the root of the given object) into the scene that survives loads.
    void DontDestroyOnLoad(Object* object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const Scene* scene : LoadedScenes()) {
            for (std::size_t i = 0; i < scene->RootCount(); ++i) {
                if (T* found = scene->Root(i)->GetComponentInChildren<T>(includeInactive))
                    return found;
            }
        }
        return nullptr;
    }

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Requests a load at the end of this frame; the last request of a frame wins. False (and a
    // log line) for a scene nobody registered.
    bool LoadScene(const std::string& name);
    // Loads now, outside the frame loop (the first scene of a run).
    bool LoadSceneImmediate(const std::string& name);
    Scene* ActiveScene() const { return activeScene_.get(); }
    Scene& PersistentScene() { return *persistentScene_; }
    std::vector<const Scene*> LoadedScenes() const;
    const std::optional<std::string>& PendingSceneLoad() const { return pendingScene_; }

    // The frame loop.
    void RunFrame();
    void RunFrames(int count);
    // Runs frames until `seconds` of real time have passed on the clock.
    void RunFor(double seconds);
    // Hooks for the presentation: input polling and pointer delivery at the start of a frame,
    // drawing at its end. Headless runs leave them empty.
    void SetInputStage(std::function<void()> stage) { inputStage_ = std::move(stage); }
    void SetDrawStage(std::function<void()> stage) { drawStage_ = std::move(stage); }

    // Application messages, sent to every active and enabled component.
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    std::size_t LiveComponentCount() const;

private:
    friend class Object;
    friend class Component;

    struct ConstructionScope;
    void OnComponentAttached(Component& component);
    void ActivateTree(Object& object);  // the object became active in the hierarchy
    void ActivateComponents(Object& object);
    void DeactivateTree(Object& object);  // the object stops being active in the hierarchy
    void Wake(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void QueueStart(Component& component);
    void LeaveStartQueue(Component& component);
    void RunStarts();
    void RunUpdates();
    static bool IsUpdating(const Component& component);
    void FlushDestroys();
    void DestroyNow(Object& object);
    void DestroyComponentNow(Component& component);
    void MarkDestroyed(Object& object);
    void PerformSceneLoad(const std::string& name);
    // Runs `build` with waking held back, then wakes what it built once the outermost build ends.
    template <class Build>
    void Construct(Build&& build);
    void FinishConstruction();
    void DestroySceneObjects(Scene& scene);
    void Unregister(Component& component);  // leaves holes that CompactRegistry closes
    void StopUpdating(Component& component);
    void CompactRegistry();
    template <class F>
    void ForEachListening(F&& call);

    Clock clock_;
    RoutineScheduler routines_;
    TweenManager tweens_;
    World* previous_ = nullptr;

    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;
    std::map<std::string, SceneBuilder> sceneBuilders_;
    std::optional<std::string> pendingScene_;

    std::vector<Component*> components_;  // creation order; destroyed ones become nullptr
    std::size_t registryHoles_ = 0;       // the nullptr entries of components_
    // The components that may do something each frame, in creation order; those found to have
    // no Update of their own, and destroyed ones, become nullptr.
    std::vector<Component*> updating_;
    std::size_t updateHoles_ = 0;
    std::vector<Component*> startQueue_;
    struct PendingDestroy {
        Object* object;
        std::weak_ptr<const void> token;
    };
    std::vector<PendingDestroy> pendingObjectDestroys_;
    std::vector<Component*> pendingComponentDestroys_;
    std::vector<Object*> constructedObjects_;  // woken once the construction ends
    int constructionDepth_ = 0;

    std::function<void()> inputStage_;
    std::function<void()> drawStage_;
};

}  // namespace Engine
