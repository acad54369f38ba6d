/*
 * Shows how a colour looks to a given kind of sight and measures how far apart two colours are, as
 * a luminance contrast ratio or as a CIEDE2000 difference. Colours come in sRGB encoded, so
 * Luminance, Simulate and ToLab each decode the channels to linear light first, and Simulate
 * encodes its result again. To judge a pair as a kind of sight sees it, pass both through
 * Simulate, then ToLab, then DeltaE2000. Nothing is kept between calls.
 */
#include "platform/art/ColourVision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Art::ColourVision {
namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

constexpr Matrix kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Each row of these matrices sums to about 1, so greys stay grey. They apply to linear light, not
// to encoded channels.
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kTritanopia{{{1.255528f, -0.076749f, -0.178779f},
                              {-0.078411f, 0.930809f, 0.147602f},
                              {0.004733f, 0.691367f, 0.303900f}}};

const Matrix& MatrixOf(Sight sight) {
    switch (sight) {
        case Sight::Protanopia:
            return kProtanopia;
        case Sight::Deuteranopia:
            return kDeuteranopia;
        case Sight::Tritanopia:
            return kTritanopia;
        case Sight::Normal:
            break;
    }
    return kIdentity;
}

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

// The clamp matters because the matrices can leave the range: pure green under protanopia gives a
// red of 1.052583.
float Encoded(float linear) {
    linear = std::clamp(linear, 0.0f, 1.0f);
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// The hue angle in degrees, 0 .. 360.
double Hue(double b, double a) {
    if (a == 0 && b == 0)
        return 0;
    const double h = std::atan2(b, a) * 180.0 / std::numbers::pi;
    // atan2 gives -180 .. 180, so -90 becomes 270.
    return h < 0 ? h + 360 : h;
}

}  // namespace

const char* NameOf(Sight sight) {
    switch (sight) {
        case Sight::Normal:
            return "normal sight";
        case Sight::Protanopia:
            return "protanopia";
        case Sight::Deuteranopia:
            return "deuteranopia";
        case Sight::Tritanopia:
            return "tritanopia";
    }
    return "?";
}

float Luminance(const Engine::Color& c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float Contrast(const Engine::Color& a, const Engine::Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    // The 0.05 keeps black from dividing by zero; black against white gives 1.05 / 0.05 = 21, in
    // either order.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Engine::Color Simulate(Sight sight, const Engine::Color& c) {
    const Matrix& m = MatrixOf(sight);
    const std::array<float, 3> in{Linear(c.r), Linear(c.g), Linear(c.b)};
    std::array<float, 3> out{};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2];
    return {Encoded(out[0]), Encoded(out[1]), Encoded(out[2]), c.a};
}

Lab ToLab(const Engine::Color& c) {
    const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    // Dividing by the white point brings white to x = y = z = 1, hence L = 100 and a = b = 0.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) {
        constexpr double kEpsilon = 216.0 / 24389.0;
        constexpr double kKappa = 24389.0 / 27.0;
        // The straight piece near black meets the cube root at kEpsilon, where both give 24 / 116.
        return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16) / 116;
    };
    const double fx = f(x), fy = f(y), fz = f(z);
    return {static_cast<float>(116 * fy - 16), static_cast<float>(500 * (fx - fy)),
            static_cast<float>(200 * (fy - fz))};
}

float DeltaE2000(const Lab& first, const Lab& second) {
    const double c1 = std::hypot(first.a, first.b), c2 = std::hypot(second.a, second.b);
    const double meanC7 = std::pow((c1 + c2) / 2, 7);
    // Stretches a by up to half for near-greys and hardly at all for strong colours.
    const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double c1p = std::hypot(a1, first.b), c2p = std::hypot(a2, second.b);
    const double h1 = Hue(first.b, a1), h2 = Hue(second.b, a2);

    const double dL = second.L - first.L;
    const double dC = c2p - c1p;
    double dh = 0;
    // Takes the short way round the circle: hues 350 and 10 differ by 20, not -340. A grey has no
    // hue, so dh stays 0.
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2));

    const double meanL = (first.L + second.L) / 2;
    const double meanCp = (c1p + c2p) / 2;
    // With a grey in the pair its hue is 0, so the sum is simply the other colour's hue.
    double meanH = h1 + h2;
    if (c1p * c2p != 0) {
        // Hues over 180 apart average across zero: 350 and 30 give 10, not 190.
        if (std::abs(h1 - h2) <= 180)
            meanH = (h1 + h2) / 2;
        else
            meanH = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) +
                     0.24 * std::cos(Radians(2 * meanH)) + 0.32 * std::cos(Radians(3 * meanH + 6)) -
                     0.20 * std::cos(Radians(4 * meanH - 63));
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double meanCp7 = std::pow(meanCp, 7);
    const double rc = 2 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sc = 1 + 0.045 * meanCp;
    const double sh = 1 + 0.015 * meanCp * t;
    // Never positive, and strongest around hue 275, where chroma and hue differences of the same
    // sign partly cancel.
    const double rt = -std::sin(Radians(2 * dTheta)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    return static_cast<float>(std::sqrt(l * l + c * c + h * h + rt * c * h));
}

}  // namespace Engine::Art::ColourVision
