/*
 * Keeps the templates in a map, so a pointer from GetPopupTemplate stays valid while other types
 * are registered, and builds the shared table on first use.
 */
#include "playkit/popup/PopupConfig.h"

PopupConfig& PopupConfig::Main() {
    static PopupConfig table;
    return table;
}

void PopupConfig::Register(PopupType type, Engine::Template templatePopup) {
    popupList[type].templatePopup = std::move(templatePopup);
}

const Engine::Template* PopupConfig::GetPopupTemplate(PopupType type) const {
    const auto entry = popupList.find(type);
    if (entry == popupList.end() || !entry->second.templatePopup)
        return nullptr;
    return &*entry->second.templatePopup;
}
