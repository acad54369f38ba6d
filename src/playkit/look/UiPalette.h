#pragma once
#include "platform/Math.h"

// The colours of our panels, labels and buttons, so that every dialog and the top bar agree.
namespace UiPalette {

inline constexpr Engine::Color kPanel = Engine::Color::FromRgba(0xF7F5FFFF);
inline constexpr Engine::Color kTitle = Engine::Color::FromRgba(0x3B3F8CFF);
inline constexpr Engine::Color kLabel = Engine::Color::FromRgba(0x565B9EFF);
inline constexpr Engine::Color kLightLabel = Engine::Color::FromRgba(0xFFFFFFFF);
inline constexpr Engine::Color kCaption = Engine::Color::FromRgba(0xC9D2FFFF);
inline constexpr Engine::Color kGoldLabel = Engine::Color::FromRgba(0xFFD54AFF);
inline constexpr Engine::Color kLabelShadow = Engine::Color::FromRgba(0x1A1C4A99);
inline constexpr Engine::Color kPrimaryButton = Engine::Color::FromRgba(0x4CC26AFF);
inline constexpr Engine::Color kSecondaryButton = Engine::Color::FromRgba(0x5B8DEFFF);
inline constexpr Engine::Color kCloseButton = Engine::Color::FromRgba(0xF0596BFF);
inline constexpr Engine::Color kSwitchOn = Engine::Color::FromRgba(0x7C6FF0FF);
inline constexpr Engine::Color kSwitchOff = Engine::Color::FromRgba(0xA9ABC4FF);
inline constexpr Engine::Color kBar = Engine::Color::FromRgba(0x22265ACC);

}  // namespace UiPalette
