/*
 * Holds a world's objects and components and drives them one frame at a time. Objects are owned
 * through a tree, by a parent or by one of two scenes, while flat lists of raw component pointers
 * serve the per-frame calls. Waking and destruction are both deferred: a new tree wakes once its
 * outermost construction ends, and queued destroys wait for the next flush. Callbacks may create
 * or destroy things while a flat list is being walked, so these are walked by index and removal
 * leaves a null hole, closed later. RunFrame fixes the order of the stages.
 */
#include "platform/World.h"

#include <algorithm>
#include <stdexcept>

#include "platform/FreeMemory.h"
#include "platform/Log.h"
#include "platform/QuickWork.h"

namespace Engine {
namespace {
World* currentWorld = nullptr;
// Quick work takes milliseconds; a worker that has not ended by then is stuck.
constexpr std::chrono::milliseconds kQuickWorkBound{2000};
}  // namespace

World::World(Clock::Source source, int framesPerSecond)
    : clock_(source, framesPerSecond),
      routines_(clock_),
      previous_(currentWorld),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")),
      activeScene_(std::make_unique<Scene>("Untitled")) {
    // Worlds nest like a stack: the destructor puts previous_ back, so they must be destroyed in
    // the reverse order of their creation.
    currentWorld = this;
}

World::~World() {
    DestroySceneObjects(*activeScene_);
    DestroySceneObjects(*persistentScene_);
    tweens_.KillAll();
    currentWorld = previous_;
}

World& World::Current() {
    if (!currentWorld)
        throw std::logic_error("no engine world exists");
    return *currentWorld;
}

bool World::HasCurrent() {
    return currentWorld != nullptr;
}

// ---- objects -------------------------------------------------------------------------------

Object* World::CreateObject(std::string name, Object* parent) {
    // The parent or the scene takes the ownership; the pointer returned is good until the object
    // is destroyed. A child is given no scene of its own, which is why DontDestroyOnLoad climbs to
    // the root.
    auto object = std::unique_ptr<Object>(
        new Object(*this, parent ? nullptr : activeScene_.get(), std::move(name)));
    Object* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        raw->RefreshActiveInHierarchy();
        parent->children_.push_back(std::move(object));
    } else {
        activeScene_->roots_.push_back(std::move(object));
    }
    return raw;
}

// Runs a build with waking put off until the outermost one ends. A prefab that instantiates
// another takes the depth through 0, 1, 2, 1, 0, and the components of both wake at the last step,
// when the whole tree stands.
template <class Build>
void World::Construct(Build&& build) {
    ++constructionDepth_;
    try {
        build();
    } catch (...) {
        --constructionDepth_;
        throw;
    }
    if (--constructionDepth_ == 0)
        FinishConstruction();
}

Object* World::Instantiate(const Template& prefab, Object* parent) {
    Object* root = nullptr;
    Construct([&] {
        root = CreateObject(prefab.name, parent);
        if (prefab.build)
            prefab.build(*root);
    });
    return root;
}

void World::FinishConstruction() {
    std::vector<Object*> objects;
    objects.swap(constructedObjects_);  // what wakes may build more: that goes in a new list
    Object* previous = nullptr;
    // An object is listed once for each component attached during the build. The list A, A, B
    // visits A once; A, B, A visits it twice, which repeats no call, since waking, enabling and
    // start queueing each check their own flag.
    for (Object* object : objects) {
        if (object == previous)
            continue;
        previous = object;
        if (object->ActiveInHierarchy())
            ActivateComponents(*object);
    }
    objects.clear();
    if (constructedObjects_.empty())
        constructedObjects_.swap(objects);  // keeps the storage for the next construction
}

void World::OnComponentAttached(Component& component) {
    component.registryIndex_ = components_.size();
    components_.push_back(&component);
    component.updateIndex_ = updating_.size();
    updating_.push_back(&component);
    Object& object = *component.object_;
    // Until the build ends the object is just noted; outside a build the component wakes at once
    // if its object is active, else when the object is activated.
    if (constructionDepth_ > 0) {
        constructedObjects_.push_back(&object);
        return;
    }
    if (!object.ActiveInHierarchy())
        return;
    Wake(component);
    if (component.enabled_)
        EnableComponent(component);
}

void World::Wake(Component& component) {
    if (component.awoken_ || component.destroyed_)
        return;
    component.awoken_ = true;
    component.Awake();
}

void World::EnableComponent(Component& component) {
    // Awake may disable or destroy the component or deactivate its object, hence the checks after
    // it rather than before.
    Wake(component);
    if (component.destroyed_ || !component.enabled_ || !component.object_->ActiveInHierarchy())
        return;
    if (!component.enableCalled_) {
        component.enableCalled_ = true;
        component.OnEnable();
    }
    QueueStart(component);
}

void World::DisableComponent(Component& component) {
    if (!component.enableCalled_)
        return;
    component.enableCalled_ = false;
    component.OnDisable();
}

void World::QueueStart(Component& component) {
    if (component.started_ || component.startQueued_ || component.destroyed_)
        return;
    component.startQueued_ = true;
    component.startQueueIndex_ = startQueue_.size();
    startQueue_.push_back(&component);
}

// By its place in the queue: a scene of thousands torn down before its first frame would
// otherwise search the queue once for each of them.
void World::LeaveStartQueue(Component& component) {
    // The slot is compared as well as the index: once RunStarts has cleared the queue, an old
    // index may lie past its end or belong to another component.
    if (component.startQueued_ && component.startQueueIndex_ < startQueue_.size() &&
        startQueue_[component.startQueueIndex_] == &component)
        startQueue_[component.startQueueIndex_] = nullptr;
    component.startQueued_ = false;
}

void World::ActivateComponents(Object& object) {
    // By index, with the size read anew: an Awake may attach a component, which can move the
    // vector's storage.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        Wake(component);
        if (component.enabled_)
            EnableComponent(component);
    }
}

void World::ActivateTree(Object& object) {
    if (!object.ActiveInHierarchy() || object.destroying_)
        return;
    ActivateComponents(object);
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        Object& child = *object.children_[i];
        if (child.activeSelf_)
            ActivateTree(child);
    }
}

void World::DeactivateTree(Object& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        DisableComponent(component);
        routines_.StopAllOwnedBy(&component);  // an inactive object runs no routines
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        Object& child = *object.children_[i];
        if (child.activeSelf_)
            DeactivateTree(child);
    }
}

void World::Destroy(Object* object) {
    if (!object || object->destroying_)
        return;
    // The same object may be queued twice; its token has expired by the time the second entry is
    // reached, and the flush skips it.
    pendingObjectDestroys_.push_back({object, object->Token()});
}

void World::Destroy(Component* component) {
    if (!component || component->destroyed_ || component->destroyQueued_)
        return;
    component->destroyQueued_ = true;
    pendingComponentDestroys_.push_back(component);
}

void World::DestroyImmediate(Object* object) {
    if (!object || object->destroying_)
        return;
    DestroyNow(*object);
}

// Ends the components of the whole subtree, parent before children, without freeing any object, so
// an OnDestroy can still reach its relatives. DestroyNow frees the subtree afterwards.
void World::MarkDestroyed(Object& object) {
    object.destroying_ = true;
    for (auto& component : object.components_) {
        Component& c = *component;
        DisableComponent(c);
        if (c.awoken_ && !c.destroyed_)
            c.OnDestroy();
        c.destroyed_ = true;
        Unregister(c);
        LeaveStartQueue(c);
        if (c.destroyQueued_) {
            // The component is about to be freed with its object, so its queued entry is nulled
            // for FlushDestroys to skip.
            std::replace(pendingComponentDestroys_.begin(), pendingComponentDestroys_.end(), &c,
                         static_cast<Component*>(nullptr));
        }
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        MarkDestroyed(*object.children_[i]);
}

void World::DestroyNow(Object& object) {
    MarkDestroyed(object);
    std::unique_ptr<Object> owned = object.DetachFromParentOrScene();
    owned.reset();  // tokens expire: routines and tweens of this subtree stop
}

void World::DestroyComponentNow(Component& component) {
    DisableComponent(component);
    if (component.awoken_)
        component.OnDestroy();
    component.destroyed_ = true;
    Unregister(component);
    LeaveStartQueue(component);
    auto& list = component.object_->components_;
    std::erase_if(list, [&](const auto& owned) { return owned.get() == &component; });
}

void World::FlushDestroys() {
    // An OnDestroy may queue further destroys, which land in the emptied lists and are taken by
    // the next round.
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        auto components = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (Component* component : components) {
            if (component && !component->destroyed_)
                DestroyComponentNow(*component);
        }
        auto objects = std::move(pendingObjectDestroys_);
        pendingObjectDestroys_.clear();
        for (const auto& pending : objects) {
            if (!pending.token.expired() && !pending.object->destroying_)
                DestroyNow(*pending.object);
        }
    }
    CompactRegistry();
}

namespace {

// Takes `component` out of `list` at `index`, where it was put; false if it is out already.
bool LeaveHole(std::vector<Component*>& list, std::size_t index, const Component& component) {
    if (index >= list.size() || list[index] != &component)
        return false;
    list[index] = nullptr;
    return true;
}

// Closes the holes of `list` and tells each component its new place.
template <class Index>
void CloseHoles(std::vector<Component*>& list, std::size_t& holes, Index index) {
    if (holes == 0)
        return;
    holes = 0;
    // Order is kept: A, null, C becomes A, C, and the stored index of C goes from 2 to 1.
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i)
        index(*list[i]) = i;
}

}  // namespace

void World::Unregister(Component& component) {
    if (LeaveHole(components_, component.registryIndex_, component))
        ++registryHoles_;  // a hole is counted once
    StopUpdating(component);
}

void World::StopUpdating(Component& component) {
    if (LeaveHole(updating_, component.updateIndex_, component))
        ++updateHoles_;
}

// Moves components to other slots, so it must run between walks of these lists, not inside one.
void World::CompactRegistry() {
    CloseHoles(components_, registryHoles_,
               [](Component& c) -> std::size_t& { return c.registryIndex_; });
    CloseHoles(updating_, updateHoles_,
               [](Component& c) -> std::size_t& { return c.updateIndex_; });
}

void World::DestroySceneObjects(Scene& scene) {
    // Relies on DestroyNow taking the root out of roots_. A root that an OnDestroy adds to this
    // scene is destroyed as well.
    while (!scene.roots_.empty())
        DestroyNow(*scene.roots_.front());
    CompactRegistry();
}

void World::DontDestroyOnLoad(Object* object) {
    if (!object)
        return;
    Object* root = object;
    while (root->parent_)
        root = root->parent_;
    if (root->scene_ == persistentScene_.get())
        return;
    std::unique_ptr<Object> owned = root->DetachFromParentOrScene();
    root->scene_ = persistentScene_.get();
    persistentScene_->roots_.push_back(std::move(owned));
}

// ---- scenes --------------------------------------------------------------------------------

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    sceneBuilders_[name] = std::move(builder);
}

bool World::HasScene(const std::string& name) const {
    return sceneBuilders_.count(name) > 0;
}

bool World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name +
                        "' couldn't be loaded because it has not been registered");
        return false;
    }
    // Just noted here: RunFrame does the load near the end of the frame, and a later request
    // before then replaces this one.
    pendingScene_ = name;
    return true;
}

bool World::LoadSceneImmediate(const std::string& name) {
    if (!LoadScene(name))
        return false;
    // LoadScene served as the check; its request is dropped so that the next frame does not load
    // the scene again.
    pendingScene_.reset();
    PerformSceneLoad(name);
    return true;
}

void World::PerformSceneLoad(const std::string& name) {
    // Old objects go first, while activeScene_ is still their scene; the persistent scene is left
    // alone. The new scene's components wake after its builder has finished.
    DestroySceneObjects(*activeScene_);
    activeScene_ = std::make_unique<Scene>(name);
    Construct([&] { sceneBuilders_.at(name)(*activeScene_); });
}

std::vector<const Scene*> World::LoadedScenes() const {
    return {activeScene_.get(), persistentScene_.get()};
}

// ---- the frame loop ------------------------------------------------------------------------

void World::RunStarts() {
    // The size is read anew, so a component queued by a Start is started in this same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* component = startQueue_[i];
        if (!component)
            continue;
        component->startQueued_ = false;
        if (component->started_ || !component->IsActiveAndEnabled())
            continue;  // re-queued when enabled
        component->started_ = true;
        component->Start();
    }
    startQueue_.clear();
}

// Component::IsActiveAndEnabled for a started component, written out here so that it inlines:
// the frame loop asks it of every component every frame.
inline bool World::IsUpdating(const Component& component) {
    return component.started_ && !component.destroyed_ && component.enabled_ && component.object_ &&
           component.object_->activeInHierarchy_;
}

void World::RunUpdates() {
    // Taken once, so components attached by an Update wait for a later frame. Ones destroyed
    // meanwhile have left a null.
    const std::size_t count = updating_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = updating_[i];
        if (component && IsUpdating(*component))
            component->Update();
    }
}

void World::RunFrame() {
    clock_.BeginFrame();
    // A stuck worker must not hang a test run: after the bound the frame goes on without it.
    if (clock_.GetSource() == Clock::Source::Virtual)
        QuickWork::WaitUntilIdle(kQuickWorkBound);
    MainThreadQueue::Process().Drain();
    if (inputStage_)
        inputStage_();
    FlushDestroys();
    RunStarts();
    RunUpdates();
    FlushDestroys();
    routines_.ResumeDue();
    tweens_.Update(clock_.DeltaTime(), clock_.UnscaledDeltaTime());
    FlushDestroys();
    routines_.ResumeEndOfFrame();
    FlushDestroys();
    if (pendingScene_) {
        // Copied and reset before the load, because a callback during it may call LoadScene; that
        // request then stays for the next frame. The draw stage follows, so it sees the new scene
        // before its Starts have run.
        const std::string name = *pendingScene_;
        pendingScene_.reset();
        PerformSceneLoad(name);
    }
    if (drawStage_)
        drawStage_();
    FreeMemory::AfterFrame();
}

void World::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        RunFrame();
}

void World::RunFor(double seconds) {
    // The tolerance below absorbs rounding: with a target of 1 second and the clock at
    // 0.9999999999, the loop ends rather than run one more frame.
    const double target = clock_.UnscaledTime() + seconds;
    while (clock_.UnscaledTime() + 1e-9 < target)
        RunFrame();
}

template <class F>
void World::ForEachListening(F&& call) {
    // Components attached by a call lie past this count and do not get the message. A component
    // need not have started to receive it, just be awake, active and enabled.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (component && component->awoken_ && component->IsActiveAndEnabled())
            call(*component);
    }
    FlushDestroys();
}

void World::SendApplicationFocus(bool hasFocus) {
    ForEachListening([&](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void World::SendApplicationPause(bool paused) {
    ForEachListening([&](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    ForEachListening([](Component& c) { c.OnApplicationQuit(); });
}

std::size_t World::LiveComponentCount() const {
    // Ten slots with two holes are eight components. One queued for destruction still counts until
    // the flush.
    return components_.size() - registryHoles_;
}

}  // namespace Engine
