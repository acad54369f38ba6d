#pragma once
#include "platform/Scene.h"

// The settings dialog: title, close button, the music and effects switches, home and replay.
// Registered under PopupType::Popup_Setting by the scene set-up.
Engine::Template MakeSettingPopupTemplate();
