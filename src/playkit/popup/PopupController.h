#pragma once
#include <map>
#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/Event.h"
#include "playkit/popup/BasePopup.h"
#include "playkit/popup/PopupConfig.h"
#include "playkit/popup/PopupType.h"

namespace Engine {
class Object;
}

// A popup as the controller lists it: the type it was handed out under, and the popup.
struct PopupData {
    PopupType popupType = PopupType::None;
    BasePopup* popup = nullptr;
};

// The registry of a scene's popups: makes them from the templates of its PopupConfig, hands
// them out by type (a popup closed once is handed out again for its type), keeps the list of
// open popups and the stack of open stackable ones, and gives each newly opened popup the top
// drawing order.
class PopupController : public Quillo::MonoSingleton<PopupController> {
public:
    // The popup to use for `type`: the first one of that type closed before, else a fresh one
    // from the pool. nullptr, with an error line, when the table has no template for `type`.
    static BasePopup* GetPopup(PopupType type);
    // Makes the popup for `type` ahead of time, inactive when asked; nothing when the pool
    // already holds one.
    static void CreatePopup(PopupType type, bool isInactive);

    // Raised as any popup starts opening, in any scene: what floats over popups (the developer
    // panel) gets out of the way.
    static Engine::Event<>& PopupOpening();

    // Bookkeeping of BasePopup::Open and BasePopup::Close.
    static void AddOpeningPopup(BasePopup* popup, bool isStackable);
    static void RemoveOpeningPopup(BasePopup* popup, bool isStackable);
    // A destroyed popup leaves every list, so it is never handed out again.
    static void ForgetPopup(BasePopup* popup);

    // Scene set-up: the parent popups are made under, and the table (default: PopupConfig::Main).
    void SetPopupCanvasTransform(Engine::Object* parent) { popupCanvasTransform = parent; }
    void SetPopupConfig(const PopupConfig* config) { popupConfig = config; }

    const std::vector<PopupData>& OpenedAllPopups() const { return openedAllPopups; }
    const std::vector<PopupData>& ClosedAllPopups() const { return closedAllPopups; }
    // Bottom first; only the last one is shown.
    const std::vector<BasePopup*>& PopupStack() const { return popupStack; }

private:
    BasePopup* Get(PopupType type);
    BasePopup* Create(PopupType type, bool isInactive);
    void AddOpening(BasePopup* popup, bool isStackable);
    void RemoveOpening(BasePopup* popup, bool isStackable);
    void Forget(BasePopup* popup);
    const PopupConfig& Config() const { return popupConfig ? *popupConfig : PopupConfig::Main(); }

    Engine::Object* popupCanvasTransform = nullptr;
    const PopupConfig* popupConfig = nullptr;
    std::map<PopupType, BasePopup*> popupPool;
    std::vector<PopupData> openedAllPopups;
    std::vector<BasePopup*> popupStack;
    std::vector<PopupData> closedAllPopups;
};
