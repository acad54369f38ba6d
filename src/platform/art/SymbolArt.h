#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/art/SpriteLibrary.h"

namespace Engine::Art {

// Bold, plain shapes that tell bricks apart without their colour.
enum class Symbol {
    Circle,
    Square,
    Triangle,
    Diamond,
    Star,
    Cross,
    Heart,
    Ring,
    Bar,
    Drop,
    Moon,
    Bolt,
    Leaf,
};

inline constexpr std::array kSymbols{
    Symbol::Circle, Symbol::Square, Symbol::Triangle, Symbol::Diamond, Symbol::Star,
    Symbol::Cross,  Symbol::Heart,  Symbol::Ring,     Symbol::Bar,     Symbol::Drop,
    Symbol::Moon,   Symbol::Bolt,   Symbol::Leaf,
};

// The share of a brick's side that the square a symbol is drawn in takes, on a brick and on an
// icon alike.
inline constexpr float kSymbolScale = 0.62f;

// "Symbol_Circle" ...: the sprite of the symbol, white on a clear ground, for a tint.
std::string SymbolSpriteName(Symbol symbol);
// The symbol a sprite name stands for; none for any other name.
std::optional<Symbol> SymbolOfSprite(std::string_view spriteName);

// The symbol's signed distance at u, in units of the square it is drawn in (u in 0 .. 1, y down;
// negative inside).
float SymbolDistance(Symbol symbol, Vec2 u);
Sprite MakeSymbol(Symbol symbol, int size = 128);

}  // namespace Engine::Art
