#include "platform/ui/Geometry.h"

#include <cmath>
#include <numbers>

namespace Engine::UI {

Affine2D Affine2D::RotationScale(float degrees, Vec2 scale) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, 0, 0};
}

Affine2D Affine2D::operator*(const Affine2D& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    if (det == 0)
        return {0, 0, 0, 0, 0, 0};
    const float inv = 1.0f / det;
    const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace Engine::UI
