/*
 * Stores callbacks per event type and calls them in registration order. Type-erased arguments
 * travel as a void pointer, so the type key must match the record behind it.
 */
#include "framework/GameEventManager.h"

#include <algorithm>

namespace Quillo::GameEvent {

void GameEventManager::Register(std::type_index type, const void* owner, ErasedCallback callback) {
    auto& chain = _eventTable[type].Callback;
    std::erase_if(chain, [owner](const auto& entry) { return entry.first == owner; });
    chain.emplace_back(owner, std::move(callback));
}

void GameEventManager::Unregister(std::type_index type, const void* owner) {
    // The lookup creates an empty entry for an unknown type, which Fire treats like no entry.
    auto& chain = _eventTable[type].Callback;
    std::erase_if(chain, [owner](const auto& entry) { return entry.first == owner; });
}

void GameEventManager::Fire(std::type_index type, const void* eventArgs) {
    auto it = _eventTable.find(type);
    if (it == _eventTable.end() || it->second.Callback.empty())
        return;
    // A copy: callbacks may register or unregister while the event runs.
    const auto chain = it->second.Callback;
    // A callback unregistered during this loop still runs this time, and one registered now waits
    // for the next Fire.
    for (const auto& [owner, callback] : chain)
        callback(eventArgs);
}

}  // namespace Quillo::GameEvent
