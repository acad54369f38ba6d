#pragma once
#include <map>
#include <optional>

#include "platform/Object.h"  // Scene.h needs the complete Object
#include "platform/Scene.h"
#include "playkit/popup/PopupType.h"

// One entry of the popup table: the template whose copy carries the popup's BasePopup.
struct PopupConfigData {
    std::optional<Engine::Template> templatePopup;
};

// The popup templates by type. The process has one table, Main(), that the screens register
// their popups into at start; a popup controller may be handed another one (tests, tools).
class PopupConfig {
public:
    static PopupConfig& Main();

    // Files `templatePopup` under `type`, replacing an earlier one.
    void Register(PopupType type, Engine::Template templatePopup);
    // The template for `type`; nullptr when the table has no entry or the entry no template.
    const Engine::Template* GetPopupTemplate(PopupType type) const;

    std::map<PopupType, PopupConfigData> popupList;
};
