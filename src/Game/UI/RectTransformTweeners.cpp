/*
 * Passes a move of a UI rectangle's anchored position to the tween library and returns the handle
 * of that tween.
 */
#include "Game/UI/RectTransformTweeners.h"

#include "engine/tween/Tweens.h"

namespace Game::UI {

Engine::TweenHandle RectTransformTweeners::DOMoveRect(Engine::Transform* rectTransform, const Engine::Vector2& end,
                                                      float time) {
    return Engine::Tweens::AnchorMove(rectTransform, end, time);
}

}  // namespace Game::UI
