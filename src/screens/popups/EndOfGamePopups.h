#pragma once

class PopupConfig;

// Files the templates of the popups that end a game: Popup_Fail, Popup_AdFail, Popup_Continue,
// Popup_GameOver, Popup_GameOver_Best and Popup_Success.
void RegisterEndOfGamePopups(PopupConfig& config);
