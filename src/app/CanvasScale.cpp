#include "app/CanvasScale.h"

#include "framework/CanvasUtils.h"

namespace App {

Engine::UI::CanvasScaler GameCanvasScaler() {
    return [](float width, float height) {
        // Match mode 1 (expand): the whole reference canvas stays visible on any window shape.
        return Quillo::Util::CanvasUtils::GetScaleFactor(width, height, {1080, 1920}, 0, 1);
    };
}

}  // namespace App
