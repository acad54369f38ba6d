#pragma once
#include "platform/Component.h"
#include "platform/Object.h"

namespace Quillo::Util {

// Fits a full-screen panel to the device's safe rectangle by moving its anchors.
class SafeAreaImplement {
public:
    explicit SafeAreaImplement(Engine::RectTransform* panel) : _panel(panel) {}
    void ApplySafeArea();
    // Applies again only when the screen size changed since the last time.
    void ApplyIfScreenChanged();

private:
    Engine::RectTransform* _panel;
    int _screenWidth = 0;
    int _screenHeight = 0;
};

class SafeArea : public Engine::Component {
public:
    virtual void UpdateSafeArea();

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::RectTransform* _panel = nullptr;
    std::unique_ptr<SafeAreaImplement> _implementation;
};

// Keeps its object alive across scene loads.
class DontDestroy : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace Quillo::Util
