#pragma once
#include <cstdint>

// Every dialog of the game by kind; the numbers are the ones the popup templates are filed under.
enum class PopupType : std::int32_t {
    None = 0,
    Popup_Pack_Adventure = 100,
    Popup_Fail = 900,
    Popup_Continue = 901,
    Popup_GameOver = 902,
    Popup_GameOver_Best = 903,
    Popup_Success = 950,
    Popup_GameOver_Adventure_Fail = 951,
    Popup_GameOver_Adventure_Success = 952,
    Popup_Mission_Adventure = 953,
    Popup_Question = 997,
    Popup_AdFail = 998,
    Popup_Setting = 999,
    Popup_MapTool_Toast_Message = 29001,
    Popup_MapTool_Test = 29999,
};

// The enumerator's name ("Popup_Setting"); "Unknown" for a number that has none.
const char* ToString(PopupType type);
