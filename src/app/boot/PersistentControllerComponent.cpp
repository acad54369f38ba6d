/*
 * Keeps its object alive across scene loads and supplies the managers that the base class looks
 * after. Awake sets the survival mark and then hands over to the base Awake, while DeclareManagers
 * builds the analytics manager from its collaborators and registers it beside the routine service.
 */
#include "app/boot/PersistentControllerComponent.h"

#include <memory>

#include "analytics/IQuilloAnalyticsManager.h"
#include "analytics/server/QuilloAnalyticsLocalBackUp.h"
#include "analytics/server/QuilloAnalyticsManager.h"
#include "framework/ResourcesAssetManager.h"
#include "framework/identity/UserInformation.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/services/DeviceInfo.h"

PersistentControllerComponent::~PersistentControllerComponent() = default;

void PersistentControllerComponent::Awake() {
    Engine::World::Current().DontDestroyOnLoad(GetObject());
    ManagerSystemComponent::Awake();
}

void PersistentControllerComponent::DeclareManagers() {
    auto assets = std::make_shared<Quillo::Util::ResourcesAssetManager>(_coroutineManager);
    auto backUp = std::make_shared<Quillo::Analytics::QuilloAnalyticsLocalBackUp>();
    auto user = std::make_shared<Quillo::UserId::UserInformation>(
        "TestUser", Engine::DeviceInfo::Current().DeviceUniqueIdentifier());
    // Held in a member because registration below passes a raw pointer; a local shared pointer
    // would let go of the manager when this method returns.
    _analyticsManager = std::make_shared<Quillo::Analytics::QuilloAnalyticsManager>(
        assets, backUp, _coroutineManager, user);
    RegisterInstance<Quillo::Util::ICoroutineManager>(_coroutineManager);
    RegisterInstance<Quillo::Analytics::IQuilloAnalyticsManager>(_analyticsManager.get());
}
