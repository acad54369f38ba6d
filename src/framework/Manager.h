#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/Lifecycle.h"
#include "platform/Component.h"

namespace Quillo {

// A live manager: the object (as its lookup type), who keeps it alive, and the lifecycle
// interfaces it implements, found once when it is stored.
struct ManagerEntry {
    void* object = nullptr;       // points to the lookup type (`To`)
    std::shared_ptr<void> owned;  // empty for instances that live elsewhere (scene components)
    IPreInitializable* preInitializable = nullptr;
    IInitializable* initializable = nullptr;
    ITick* tick = nullptr;
    IApplicationFocus* focus = nullptr;
    IApplicationPause* pause = nullptr;
    IApplicationQuit* quit = nullptr;
    IDisposable* disposable = nullptr;

    template <class To, class Concrete>
    static ManagerEntry For(Concrete* instance, std::shared_ptr<void> owner) {
        ManagerEntry entry;
        entry.object = static_cast<To*>(instance);
        entry.owned = std::move(owner);
        if constexpr (std::is_polymorphic_v<Concrete>) {
            entry.preInitializable = dynamic_cast<IPreInitializable*>(instance);
            entry.initializable = dynamic_cast<IInitializable*>(instance);
            entry.tick = dynamic_cast<ITick*>(instance);
            entry.focus = dynamic_cast<IApplicationFocus*>(instance);
            entry.pause = dynamic_cast<IApplicationPause*>(instance);
            entry.quit = dynamic_cast<IApplicationQuit*>(instance);
            entry.disposable = dynamic_cast<IDisposable*>(instance);
        }
        return entry;
    }
};

// How to create one manager: the concrete type, the lookup type, and its constructor arguments
// (captured in the factory).
class ManagerCreationInfo {
public:
    using Factory = std::function<ManagerEntry()>;

    ManagerCreationInfo() = default;
    ManagerCreationInfo(std::type_index from, std::type_index to, Factory factory)
        : From(from), To(to), Create(std::move(factory)) {}

    ManagerCreationInfo& SetLazy(bool lazy) {
        Lazy = lazy;
        return *this;
    }

    std::optional<std::type_index> From;
    std::optional<std::type_index> To;
    Factory Create;  // empty when the instance already exists
    bool Lazy = false;
};

// The process-wide service locator: one live manager per lookup type.
class Manager {
public:
    static Manager* Instance() { return instance_.get(); }
    static void CreateInstance();
    // Forgets every manager: a fresh start of the program within one process (tests, the driver).
    static void ResetInstance();

    template <class T>
    static T* Get() {
        Manager* manager = Instance();
        if (!manager)
            return nullptr;
        const std::type_index type(typeid(T));
        if (auto lazy = manager->_lazyManagerTable.find(type);
            lazy != manager->_lazyManagerTable.end()) {
            ManagerCreationInfo info = std::move(lazy->second);
            manager->_lazyManagerTable.erase(lazy);
            manager->CreateInstantInternal(info);
        }
        const ManagerEntry* entry = manager->Find(type);
        return entry ? static_cast<T*>(entry->object) : nullptr;
    }

    template <class T>
    static bool Has() {
        Manager* manager = Instance();
        return manager && manager->Find(std::type_index(typeid(T)));
    }

    // Stores an existing instance unless it is null or the type is present.
    void AddInstance(std::type_index type, ManagerEntry entry);
    // Creates a manager now, or records it for its first lookup when lazy; ignores incomplete
    // infos and types already known.
    void CreateInstance(const ManagerCreationInfo& creationInfo);
    ManagerEntry* CreateInstantInternal(const ManagerCreationInfo& creationInfo);
    void RemoveInstance(std::type_index type);
    const ManagerEntry* Find(std::type_index type) const;

    class ManagerSystemComponent;

private:
    static inline std::unique_ptr<Manager> instance_;
    std::unordered_map<std::type_index, ManagerEntry> _managerTable;
    std::unordered_map<std::type_index, ManagerCreationInfo> _lazyManagerTable;
};

// A scene component that declares managers and relays the engine's lifecycle calls to every
// manager it declared, in declaration order.
class Manager::ManagerSystemComponent : public Engine::Component {
protected:
    // The creation handler; subclasses that override it call this first.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    virtual void DeclareManagers() = 0;

    // Declares T, created as itself with `args`. Declaring a type twice returns a blank info that
    // is not stored, so a SetLazy on it changes nothing.
    template <class T, class... Args>
    ManagerCreationInfo& Register(Args... args) {
        return Register<T, T>(std::move(args)...);
    }

    template <class TFrom, class TTo, class... Args>
    ManagerCreationInfo& Register(Args... args) {
        static_assert(std::is_base_of_v<TTo, TFrom> || std::is_same_v<TTo, TFrom>);
        if (Declared(typeid(TTo)))
            return Discarded();
        auto factory = [captured = std::make_tuple(std::move(args)...)]() {
            auto instance = std::apply(
                [](const auto&... a) { return std::make_shared<TFrom>(a...); }, captured);
            TFrom* raw = instance.get();
            return ManagerEntry::For<TTo>(raw, std::move(instance));
        };
        _managerInfoTable.emplace_back(
            std::type_index(typeid(TTo)),
            ManagerCreationInfo(typeid(TFrom), typeid(TTo), std::move(factory)));
        return _managerInfoTable.back().second;
    }

    // Declares an instance that already exists (a component of the scene, say) and adds it to
    // the locator at once.
    template <class T, class Concrete>
    void RegisterInstance(Concrete* instance) {
        if (Declared(typeid(T)))
            return;
        _managerInfoTable.emplace_back(std::type_index(typeid(T)),
                                       ManagerCreationInfo(typeid(T), typeid(T), {}));
        if (instance && Manager::Instance()) {
            Manager::Instance()->AddInstance(typeid(T), ManagerEntry::For<T>(instance, nullptr));
        }
    }

private:
    bool Declared(std::type_index type) const;
    ManagerCreationInfo& Discarded();
    template <class F>
    void ForEachDeclared(F&& call);

    std::vector<std::pair<std::type_index, ManagerCreationInfo>> _managerInfoTable;
    ManagerCreationInfo discarded_;
};

}  // namespace Quillo
