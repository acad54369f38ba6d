#pragma once
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quillo::GameEvent {

// Event records passed through the bus.
struct BannerLoadedEvent {};
struct HideBannerEvent {};
struct ShowBannerEvent {};

// A typed event bus. A callback is known by its owner: registering the same owner again for a
// type moves its callback to the end instead of adding a second one.
class IGameEventManager {
public:
    virtual ~IGameEventManager() = default;

    template <class T>
    void RegisterEvent(const void* owner, std::function<void(const T&)> callback) {
        if (!owner || !callback)
            return;
        Register(typeid(T), owner, [callback = std::move(callback)](const void* args) {
            callback(*static_cast<const T*>(args));
        });
    }

    template <class T>
    void UnregisterEvent(const void* owner) {
        if (owner)
            Unregister(typeid(T), owner);
    }

    template <class T>
    void Fire(const T& eventArgs) {
        Fire(typeid(T), &eventArgs);
    }

protected:
    using ErasedCallback = std::function<void(const void*)>;
    virtual void Register(std::type_index type, const void* owner, ErasedCallback callback) = 0;
    virtual void Unregister(std::type_index type, const void* owner) = 0;
    virtual void Fire(std::type_index type, const void* eventArgs) = 0;
};

class GameEventManager : public IGameEventManager {
protected:
    void Register(std::type_index type, const void* owner, ErasedCallback callback) override;
    void Unregister(std::type_index type, const void* owner) override;
    void Fire(std::type_index type, const void* eventArgs) override;

private:
    struct EventInfo {
        std::vector<std::pair<const void*, ErasedCallback>>
            Callback;  // the chain, in registration order
    };
    std::unordered_map<std::type_index, EventInfo> _eventTable;
};

}  // namespace Quillo::GameEvent
