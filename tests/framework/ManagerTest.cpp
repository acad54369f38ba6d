/*
 * Drives the manager registry through a small world and checks which instances it holds and in
 * what order it relays lifecycle calls. Probes append "name.call" to a shared journal, which the
 * fixture points at its own vector for the length of a test. The system component declares two
 * probes and one lazy service when it is added to an object. Frames and application events sent
 * through the world then show up as journal entries, while lookups go through the static side of
 * the manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Manager.h"
#include "platform/World.h"

namespace {

using Quillo::Manager;

// Probes write through this without a null check, so they may only be called between SetUp and
// TearDown. A world local to a test body meets this, since it is destroyed before TearDown runs.
std::vector<std::string>* journal = nullptr;

// A manager that reports every lifecycle call it hears, tagged with its name.
class Probe : public Quillo::IPreInitializable,
              public Quillo::IInitializable,
              public Quillo::ITick,
              public Quillo::IApplicationFocus,
              public Quillo::IApplicationPause,
              public Quillo::IApplicationQuit,
              public Quillo::IDisposable {
public:
    explicit Probe(std::string name) : name_(std::move(name)) {}
    void PreInitialize() override { Note("PreInitialize"); }
    void Initialize() override { Note("Initialize"); }
    void Tick() override { Note("Tick"); }
    void ApplicationFocusChanged(bool focus) override { Note(focus ? "Focus" : "Unfocus"); }
    void ApplicationPauseChanged(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void ApplicationQuitting() override { Note("Quit"); }
    void Dispose() override { Note("Dispose"); }
    const std::string& Name() const { return name_; }

private:
    void Note(const char* call) { journal->push_back(name_ + "." + call); }
    std::string name_;
};

class IService {
public:
    virtual ~IService() = default;
    virtual int Value() const = 0;
};
// Counts its constructions, so a test can tell a service that was never made from one that was
// made but not looked up.
class Service : public IService {
public:
    explicit Service(int value) : value_(value) { ++constructed; }
    int Value() const override { return value_; }
    static inline int constructed = 0;

private:
    int value_;
};
class Unused {};

// The registry is keyed by type, so two probes need two distinct classes; two plain Probe objects
// would share one key.
class ProbeA : public Probe {
public:
    ProbeA() : Probe("A") {}
};
class ProbeB : public Probe {
public:
    ProbeB() : Probe("B") {}
};

// Declares A then B as existing instances, and a lazy service.
class System : public Manager::ManagerSystemComponent {
public:
    ProbeA a;
    ProbeB b;
    ProbeA otherA;
    bool secondLazyDeclaration = false;

protected:
    // Declaration order is the order in which the probes later hear each call, A before B.
    void DeclareManagers() override {
        RegisterInstance<ProbeA>(&a);
        RegisterInstance<ProbeB>(&b);
        RegisterInstance<ProbeA>(&otherA);  // a second declaration keeps the first
        // The service is built from 41 but looked up as IService; being lazy, it is not
        // constructed until the first Get.
        Register<Service, IService>(41).SetLazy(true);
        // Declared twice: the blank info it returns is not stored, so this SetLazy changes nothing.
        Register<Service, IService>(99).SetLazy(false);
    }
};

class ManagerTest : public ::testing::Test {
protected:
    // The journal is set before this reset and cleared after the one in TearDown, so a probe
    // called during either still has a vector to write to. The static construction count outlives
    // a test and must go back to 0.
    void SetUp() override {
        journal = &calls;
        Manager::ResetInstance();
        Service::constructed = 0;
    }
    void TearDown() override {
        Manager::ResetInstance();
        journal = nullptr;
    }
    std::vector<std::string> calls;
};

TEST_F(ManagerTest, RelaysEveryLifecycleCallInDeclarationOrder) {
    Engine::World world;
    Engine::Object* carrier = world.CreateObject("Persistent");
    carrier->AddComponent<System>();
    // Adding the component is enough for PreInitialize; Initialize waits for the first frame,
    // where it comes before Tick.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.PreInitialize", "B.PreInitialize"}));
    world.RunFrame();
    world.SendApplicationFocus(false);
    world.SendApplicationPause(true);
    world.SendApplicationQuit();
    // Dispose is heard within this call, with no further frame.
    world.DestroyImmediate(carrier);
    EXPECT_EQ(calls, (std::vector<std::string>{"A.PreInitialize", "B.PreInitialize", "A.Initialize",
                                               "B.Initialize", "A.Tick", "B.Tick", "A.Unfocus",
                                               "B.Unfocus", "A.Pause", "B.Pause", "A.Quit",
                                               "B.Quit", "A.Dispose", "B.Dispose"}));
    EXPECT_FALSE(Manager::Has<ProbeA>());  // removed with their component
}

TEST_F(ManagerTest, LookupsLazyCreationAndFirstDeclarationWins) {
    Engine::World world;
    auto* system = world.CreateObject("Persistent")->AddComponent<System>();
    EXPECT_EQ(Manager::Get<Unused>(), nullptr);
    EXPECT_FALSE(Manager::Has<Unused>());
    // Compares addresses, because a and otherA have the same type and the same name; only the
    // pointer shows which declaration won.
    EXPECT_EQ(Manager::Get<ProbeA>(), &system->a);

    // Has must be asked before Get, as Get creates the lazy service and turns the answer to true.
    EXPECT_FALSE(Manager::Has<IService>());  // lazy: nothing made at start-up
    EXPECT_EQ(Service::constructed, 0);
    IService* service = Manager::Get<IService>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->Value(), 41);
    EXPECT_TRUE(Manager::Has<IService>());
    EXPECT_EQ(Manager::Get<IService>(), service);
    EXPECT_EQ(Service::constructed, 1);
}

TEST_F(ManagerTest, AddInstanceIgnoresNullAndTypesAlreadyPresent) {
    Manager::CreateInstance();
    ProbeA first, second;
    Manager::Instance()->AddInstance(typeid(ProbeA),
                                     Quillo::ManagerEntry::For<ProbeA>(&first, nullptr));
    Manager::Instance()->AddInstance(typeid(ProbeA),
                                     Quillo::ManagerEntry::For<ProbeA>(&second, nullptr));
    // The cast gives the entry a typed null pointer, which must leave ProbeB unregistered.
    Manager::Instance()->AddInstance(
        typeid(ProbeB), Quillo::ManagerEntry::For<ProbeB>(static_cast<ProbeB*>(nullptr), nullptr));
    EXPECT_EQ(Manager::Get<ProbeA>(), &first);
    EXPECT_FALSE(Manager::Has<ProbeB>());
    Manager::Instance()->CreateInstance(Quillo::ManagerCreationInfo());  // incomplete: ignored
    Manager::Instance()->RemoveInstance(typeid(Unused));                 // absent: nothing
    EXPECT_TRUE(Manager::Has<ProbeA>());
}

}  // namespace
