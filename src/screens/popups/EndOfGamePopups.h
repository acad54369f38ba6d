#pragma once

class PopupConfig;

// Files the templates of the popups that end a game: Popup_Fail, Popup_AdFail, Popup_Continue,
// Popup_GameOver, Popup_GameOver_Best, Popup_Success and the adventure results
// (Popup_GameOver_Adventure_Success, Popup_GameOver_Adventure_Fail); and the adventure's
// Popup_Mission_Adventure, which opens a level with its goal.
void RegisterEndOfGamePopups(PopupConfig& config);
