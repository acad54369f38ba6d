/*
 * Inverts a 2-D affine map: the linear part through its determinant, then the translation carried
 * back through that inverse.
 */
#include "platform/ui/Geometry.h"

namespace Engine::UI {

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    if (det == 0)
        return {0, 0, 0, 0, 0, 0};
    const float inv = 1.0f / det;
    const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace Engine::UI
