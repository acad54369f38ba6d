/*
 * Gives each popup type a readable name, which the popup controller puts into its error lines.
 */
#include "playkit/popup/PopupType.h"

// The names are string literals, so the result stays valid for the whole run and the caller frees
// nothing. A new enumerator needs its own case here.
const char* ToString(PopupType type) {
    switch (type) {
        case PopupType::None:
            return "None";
        case PopupType::Popup_Pack_Adventure:
            return "Popup_Pack_Adventure";
        case PopupType::Popup_Fail:
            return "Popup_Fail";
        case PopupType::Popup_Continue:
            return "Popup_Continue";
        case PopupType::Popup_GameOver:
            return "Popup_GameOver";
        case PopupType::Popup_GameOver_Best:
            return "Popup_GameOver_Best";
        case PopupType::Popup_Success:
            return "Popup_Success";
        case PopupType::Popup_GameOver_Adventure_Fail:
            return "Popup_GameOver_Adventure_Fail";
        case PopupType::Popup_GameOver_Adventure_Success:
            return "Popup_GameOver_Adventure_Success";
        case PopupType::Popup_Mission_Adventure:
            return "Popup_Mission_Adventure";
        case PopupType::Popup_Question:
            return "Popup_Question";
        case PopupType::Popup_AdFail:
            return "Popup_AdFail";
        case PopupType::Popup_Setting:
            return "Popup_Setting";
        case PopupType::Popup_MapTool_Toast_Message:
            return "Popup_MapTool_Toast_Message";
        case PopupType::Popup_MapTool_Test:
            return "Popup_MapTool_Test";
    }
    // Reached by a number that matches no enumerator, such as 5 cast to PopupType. With no default
    // label in the switch, compilers can warn about an enumerator left out.
    return "Unknown";
}
