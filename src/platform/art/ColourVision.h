#pragma once
// Colour measures of what players can tell apart, for tests and pictures: relative luminance and
// contrast as the web's accessibility guidelines define them, CIELAB and the CIEDE2000 colour
// difference, and colour-vision deficiencies simulated at full severity with the matrices of
// Machado, Oliveira and Fernandes (2009), applied in linear RGB.
#include <array>

#include "platform/Math.h"

namespace Engine::Art::ColourVision {

enum class Sight { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array kSights{Sight::Normal, Sight::Protanopia, Sight::Deuteranopia,
                                    Sight::Tritanopia};
const char* NameOf(Sight sight);

float Luminance(const Engine::Color& c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal luminance, 21 for white on black.
float Contrast(const Engine::Color& a, const Engine::Color& b);

// The colour as a viewer with that sight sees it, back in sRGB (alpha kept).
Engine::Color Simulate(Sight sight, const Engine::Color& c);

struct Lab {
    float L, a, b;
};
// CIELAB under D65 of an sRGB colour.
Lab ToLab(const Engine::Color& c);
float DeltaE2000(const Lab& first, const Lab& second);

}  // namespace Engine::Art::ColourVision
