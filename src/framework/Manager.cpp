/*
 * Keeps live managers in one table and the infos of lazy ones in another, both keyed by lookup
 * type. The system component fills them: its creation step makes the locator if needed, collects
 * the declarations, creates the managers that are not lazy and pre-initializes them. Later engine
 * calls walk the declaration list and look up each type in the live table, so a lazy manager that
 * has not been asked for yet is skipped.
 */
#include "framework/Manager.h"

namespace Quillo {

void Manager::CreateInstance() {
    instance_ = std::make_unique<Manager>();
}

void Manager::ResetInstance() {
    instance_.reset();
}

void Manager::AddInstance(std::type_index type, ManagerEntry entry) {
    if (!entry.object || _managerTable.count(type))
        return;
    _managerTable.emplace(type, std::move(entry));
}

void Manager::CreateInstance(const ManagerCreationInfo& creationInfo) {
    if (!creationInfo.From || !creationInfo.To)
        return;
    const std::type_index to = *creationInfo.To;
    // A type counts as known while it sits in either table, so a second info for it has no effect.
    // An instance added by RegisterInstance is already live here, and its info without a factory
    // stops at this check.
    if (_managerTable.count(to) || _lazyManagerTable.count(to))
        return;
    if (creationInfo.Lazy) {
        _lazyManagerTable.emplace(to, creationInfo);
        return;
    }
    CreateInstantInternal(creationInfo);
}

ManagerEntry* Manager::CreateInstantInternal(const ManagerCreationInfo& creationInfo) {
    if (!creationInfo.Create || !creationInfo.To)
        return nullptr;
    ManagerEntry entry = creationInfo.Create();
    if (!entry.object)
        return nullptr;
    // The factory may have run constructors that reached this locator, so the key is checked
    // afresh: emplace keeps an entry already there, and null is returned.
    auto [it, inserted] = _managerTable.emplace(*creationInfo.To, std::move(entry));
    return inserted ? &it->second : nullptr;
}

void Manager::RemoveInstance(std::type_index type) {
    _managerTable.erase(type);
}

const ManagerEntry* Manager::Find(std::type_index type) const {
    auto it = _managerTable.find(type);
    return it == _managerTable.end() ? nullptr : &it->second;
}

bool Manager::ManagerSystemComponent::Declared(std::type_index type) const {
    for (const auto& [declared, info] : _managerInfoTable) {
        if (declared == type)
            return true;
    }
    return false;
}

ManagerCreationInfo& Manager::ManagerSystemComponent::Discarded() {
    // Blanked on each call so that a SetLazy made on the previous duplicate does not carry over.
    discarded_ = ManagerCreationInfo();
    return discarded_;
}

template <class F>
void Manager::ManagerSystemComponent::ForEachDeclared(F&& call) {
    Manager* manager = Manager::Instance();
    if (!manager)
        return;
    for (const auto& [type, info] : _managerInfoTable) {
        if (const ManagerEntry* entry = manager->Find(type))
            call(*entry);
    }
}

void Manager::ManagerSystemComponent::Awake() {
    if (!Manager::Instance())
        Manager::CreateInstance();
    // The locator must exist before this, because RegisterInstance adds its object only when there
    // is one.
    DeclareManagers();
    for (const auto& [type, info] : _managerInfoTable)
        Manager::Instance()->CreateInstance(info);
    // A second pass after creation, so that PreInitialize can find managers declared later in the
    // list.
    ForEachDeclared([](const ManagerEntry& entry) {
        if (entry.preInitializable)
            entry.preInitializable->PreInitialize();
    });
}

void Manager::ManagerSystemComponent::Start() {
    ForEachDeclared([](const ManagerEntry& entry) {
        if (entry.initializable)
            entry.initializable->Initialize();
    });
}

void Manager::ManagerSystemComponent::Update() {
    ForEachDeclared([](const ManagerEntry& entry) {
        if (entry.tick)
            entry.tick->Tick();
    });
}

void Manager::ManagerSystemComponent::OnApplicationFocus(bool hasFocus) {
    ForEachDeclared([hasFocus](const ManagerEntry& entry) {
        if (entry.focus)
            entry.focus->ApplicationFocusChanged(hasFocus);
    });
}

void Manager::ManagerSystemComponent::OnApplicationPause(bool paused) {
    ForEachDeclared([paused](const ManagerEntry& entry) {
        if (entry.pause)
            entry.pause->ApplicationPauseChanged(paused);
    });
}

void Manager::ManagerSystemComponent::OnApplicationQuit() {
    ForEachDeclared([](const ManagerEntry& entry) {
        if (entry.quit)
            entry.quit->ApplicationQuitting();
    });
}

void Manager::ManagerSystemComponent::OnDestroy() {
    ForEachDeclared([](const ManagerEntry& entry) {
        if (entry.disposable)
            entry.disposable->Dispose();
    });
    // Removal waits until the Dispose calls have run, so one manager can still look up another
    // while cleaning up. Erasing an entry drops the locator's share of ownership.
    if (Manager* manager = Manager::Instance()) {
        for (const auto& [type, info] : _managerInfoTable)
            manager->RemoveInstance(type);
    }
}

}  // namespace Quillo
