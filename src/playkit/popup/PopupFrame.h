#pragma once
#include "platform/Math.h"
#include "platform/Object.h"

class BasePopup;

// The common make of our popup templates: a layer over the whole screen with a dimmed
// backdrop that takes the pointer, a panel that pops in and out, the canvas group and the
// animation player with the open and close clips, all wired into `popup`.
namespace PopupFrame {

inline constexpr const char* kOpenClip = "Popup Open";
inline constexpr const char* kCloseClip = "Popup Close";

// Builds the frame on a template's root and returns the panel (`contentObject`).
Engine::Object& Build(Engine::Object& root, BasePopup& popup, Engine::Vec2 panelSize);

}  // namespace PopupFrame
