#pragma once
#include <memory>

#include "framework/CoroutineManager.h"
#include "framework/Manager.h"

namespace Quillo::Analytics {
class QuilloAnalyticsManager;
}

// The game's system component: on the object that survives scene loads, it declares the
// process's two managers, the routine service and the analytics server client, and relays the
// engine's lifecycle calls to them.
class PersistentControllerComponent : public Quillo::Manager::ManagerSystemComponent {
public:
    explicit PersistentControllerComponent(Quillo::Util::CoroutineManager* coroutineManager)
        : _coroutineManager(coroutineManager) {}
    ~PersistentControllerComponent() override;

protected:
    void Awake() override;
    void DeclareManagers() override;

private:
    Quillo::Util::CoroutineManager* _coroutineManager;
    std::shared_ptr<Quillo::Analytics::QuilloAnalyticsManager> _analyticsManager;
};
