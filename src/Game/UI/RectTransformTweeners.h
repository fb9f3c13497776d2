#pragma once
// Tweens of UI rectangles.
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace Game::UI {

class RectTransformTweeners {
public:
    // Moves the anchored position from its value when the tween starts to `end` over `time` seconds of
    // scaled time, with the tween library's default easing (OutQuad). The tween stops if the transform
    // is destroyed; none (with an error line) for a missing transform.
    static Engine::TweenHandle DOMoveRect(Engine::Transform* rectTransform, const Engine::Vector2& end, float time);
};

}  // namespace Game::UI
