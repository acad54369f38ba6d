/*
 * Supplies popups by type and tracks them from creation to reuse. Create puts a new copy in the
 * pool, Get takes it out, and the popup's own Open and Close report back through AddOpening and
 * RemoveOpening. Closing files it in the closed list, where Get looks before it turns to the pool.
 * The lists hold plain pointers, so a destroyed popup has to pass through Forget.
 */
#include "playkit/popup/PopupController.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/World.h"

BasePopup* PopupController::GetPopup(PopupType type) {
    return Instance()->Get(type);
}

void PopupController::CreatePopup(PopupType type, bool isInactive) {
    PopupController* controller = Instance();
    // Only the pool is checked: once Get has taken a popup out, another call here makes a further
    // copy of that type.
    if (!controller->popupPool.contains(type))
        controller->Create(type, isInactive);
}

Engine::Event<>& PopupController::PopupOpening() {
    // The event belongs to the process and not to the scene's controller, so its listeners outlast
    // a change of controller.
    static Engine::Event<> event;
    return event;
}

void PopupController::AddOpeningPopup(BasePopup* popup, bool isStackable) {
    Instance()->AddOpening(popup, isStackable);
    // Raised after the bookkeeping, so a listener already finds the popup in the open list, though
    // Open has not activated it yet.
    PopupOpening().Invoke();
}

void PopupController::RemoveOpeningPopup(BasePopup* popup, bool isStackable) {
    Instance()->RemoveOpening(popup, isStackable);
}

void PopupController::ForgetPopup(BasePopup* popup) {
    // During a scene's teardown the controller may already be gone; never make one then.
    if (IsLive())
        Instance()->Forget(popup);
}

BasePopup* PopupController::Get(PopupType type) {
    const auto closed =
        std::find_if(closedAllPopups.begin(), closedAllPopups.end(),
                     [type](const PopupData& data) { return data.popupType == type; });
    if (closed != closedAllPopups.end())
        return closed->popup;
    if (!popupPool.contains(type) && !Create(type, false))
        return nullptr;
    BasePopup* popup = popupPool.at(type);
    // Leaving the pool gives the popup to one caller; a second request for the type before it has
    // closed makes a new copy.
    popupPool.erase(type);
    // AddOpening and RemoveOpening file the popup under this type, so it must be set before the
    // popup is opened.
    popup->SetCurrentPopupType(type);
    return popup;
}

BasePopup* PopupController::Create(PopupType type, bool isInactive) {
    const Engine::Template* prefab = Config().GetPopupTemplate(type);
    if (!prefab) {
        Engine::Debug::LogError(std::string("System: No popup template for ") + ToString(type));
        return nullptr;
    }
    // An inactive copy must not wake up at all until it is first shown.
    const Engine::Template copy{prefab->name, [prefab, isInactive](Engine::Object& root) {
                                    if (prefab->build)
                                        prefab->build(root);
                                    if (isInactive)
                                        root.SetActive(false);
                                }};
    Engine::Object* object = GetWorld().Instantiate(copy, popupCanvasTransform);
    auto* popup = object->GetComponent<BasePopup>();
    if (!popup) {
        Engine::Debug::LogError(std::string("System: The popup template of ") + ToString(type) +
                                " carries no popup");
        // Otherwise an object without a popup would stay under the canvas with nothing listing it.
        GetWorld().DestroyImmediate(object);
        return nullptr;
    }
    popupPool[type] = popup;
    return popup;
}

void PopupController::AddOpening(BasePopup* popup, bool isStackable) {
    openedAllPopups.push_back({popup->CurrentPopupType(), popup});
    Engine::RectTransform& rect = popup->GetObject()->Rect();
    rect.overrideSorting = true;
    // The count includes the popup just added: with two already open, the new one gets order 3.
    rect.sortingOrder = static_cast<int>(openedAllPopups.size());
    if (!isStackable)
        return;
    // The old top is hidden before the new popup goes on; popups that are not stackable leave the
    // stack alone and cover nothing up.
    if (!popupStack.empty())
        popupStack.back()->Hide();
    popupStack.push_back(popup);
}

void PopupController::RemoveOpening(BasePopup* popup, bool isStackable) {
    const auto opened =
        std::find_if(openedAllPopups.begin(), openedAllPopups.end(),
                     [popup](const PopupData& data) { return data.popup == popup; });
    if (opened != openedAllPopups.end())
        openedAllPopups.erase(opened);
    closedAllPopups.push_back({popup->CurrentPopupType(), popup});
    if (!isStackable)
        return;
    // Only the popup that closes leaves the stack, even when it is not the top one (a popup
    // closed from another one's hook); the one below is shown only when the top went away.
    const auto entry = std::find(popupStack.rbegin(), popupStack.rend(), popup);
    if (entry == popupStack.rend())
        return;
    // Worked out before the erase, which invalidates the iterator.
    const bool wasTop = entry == popupStack.rbegin();
    // A reverse iterator's base lies one element further on, hence the step. In a stack A, B, C
    // with B closing, the next reverse entry is A and its base is B, so B is erased and C stays on
    // top.
    popupStack.erase(std::next(entry).base());
    if (wasTop && !popupStack.empty())
        popupStack.back()->Show();
}

// The pool is keyed by type, so it is searched by pointer like the other lists.
void PopupController::Forget(BasePopup* popup) {
    std::erase_if(popupPool, [popup](const auto& entry) { return entry.second == popup; });
    const auto isPopup = [popup](const PopupData& data) { return data.popup == popup; };
    std::erase_if(openedAllPopups, isPopup);
    std::erase_if(closedAllPopups, isPopup);
    std::erase(popupStack, popup);
}
