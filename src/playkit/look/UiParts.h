#pragma once
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/ParticleSystem.h"
#include "playkit/look/UiPalette.h"

namespace Engine::UI {
class Button;
class Graphic;
class Image;
class Text;
}  // namespace Engine::UI

// Small builders for the object trees of our templates. Positions are anchored positions from
// the middle of the parent. Every colour they take is a colour of the theme, which the element
// then follows.
namespace UiParts {

using UiPalette::ThemeColor;

// Colours the graphic from the current theme now and whenever the theme changes.
void Bind(Engine::UI::Graphic& graphic, ThemeColor color);
// The same for a text's outline and drop shadow.
void SetOutline(Engine::UI::Text& text, float width, ThemeColor color);
void SetShadow(Engine::UI::Text& text, Engine::Vec2 offset, ThemeColor color);

// Makes the object cover its parent.
void Stretch(Engine::Object& object);
// A child that covers its parent.
Engine::Object& AddStretched(Engine::Object& parent, const std::string& name);
Engine::Object& AddChild(Engine::Object& parent, const std::string& name, Engine::Vec2 size,
                         Engine::Vec2 position = {});

// An image of a sprite; sprites with borders ("UI_Panel", "UI_Button") are drawn sliced.
Engine::UI::Image& AddImage(Engine::Object& parent, const std::string& name,
                            const std::string& sprite, Engine::Vec2 size, Engine::Vec2 position,
                            ThemeColor color, bool sliced = false);

// A label that lets the pointer through to what lies under it.
Engine::UI::Text& AddText(Engine::Object& parent, const std::string& name, const std::string& text,
                          float fontSize, Engine::Vec2 size, Engine::Vec2 position,
                          ThemeColor color, bool bold = true);

// A button: a sliced face in `color`, with an icon (empty: none) in the middle.
Engine::UI::Button& AddButton(Engine::Object& parent, const std::string& name,
                              const std::string& faceSprite, const std::string& icon,
                              Engine::Vec2 size, Engine::Vec2 position, ThemeColor color);

// The platform's text button (a caption over a sliced face), its face in `face` and its caption
// in the light label colour of the theme.
Engine::UI::Button& AddTextButton(Engine::Object& parent, const std::string& name,
                                  const std::string& text, Engine::Vec2 size, Engine::Vec2 position,
                                  ThemeColor face);

// Gold sparkles bursting from `holder`, letting the pointer through; `settings` give their
// number, speed and life, the sprite is the sparkle's.
Engine::UI::ParticleSystem& AddSparkles(Engine::Object& holder,
                                        Engine::UI::ParticleSystem::Settings settings);

}  // namespace UiParts
