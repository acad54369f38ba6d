/*
 * Holds up to three clips by value and lends them out as pointers, null for a clip that was not
 * set. BasePopup adds them to its player in Awake and asks for them again when it plays them, so
 * they should be set before that.
 */
#pragma once
#include <optional>

#include "platform/Component.h"
#include "platform/ui/AnimationClip.h"

// The clips of a popup: opening and closing (both needed) and an optional idle loop.
class PopupAnimationConfig : public Engine::Component {
public:
    const Engine::UI::AnimationClip* IdleAnimationClip() const { return Get(_idleAnimationClip); }
    const Engine::UI::AnimationClip* OpenAnimationClip() const { return Get(_openAnimationClip); }
    const Engine::UI::AnimationClip* CloseAnimationClip() const { return Get(_closeAnimationClip); }

    void SetIdleAnimationClip(Engine::UI::AnimationClip clip) {
        _idleAnimationClip = std::move(clip);
    }
    void SetOpenAnimationClip(Engine::UI::AnimationClip clip) {
        _openAnimationClip = std::move(clip);
    }
    void SetCloseAnimationClip(Engine::UI::AnimationClip clip) {
        _closeAnimationClip = std::move(clip);
    }

private:
    // Takes a reference because the result points into the member itself; it is valid only as long
    // as this component lives.
    static const Engine::UI::AnimationClip* Get(const std::optional<Engine::UI::AnimationClip>& c) {
        return c ? &*c : nullptr;
    }

    std::optional<Engine::UI::AnimationClip> _idleAnimationClip;
    std::optional<Engine::UI::AnimationClip> _openAnimationClip;
    std::optional<Engine::UI::AnimationClip> _closeAnimationClip;
};
