#pragma once
// Fades the tint alpha ("_TintColor") of the added materials (the invulnerability effect).
//
// - CrossFade(alpha, duration): a negative alpha is refused (an ArgumentOutOfRangeException line
//   naming "alpha", nothing changes). Otherwise the added materials go on (SetActive(true)), the fade
//   runs from the first copy's current alpha (0 without a copy) to `alpha` over `duration` seconds of
//   game time. A duration of 0 or less sets `alpha` at once.
// - Progress() = 1 - clamp01((end - now) / duration), 1 once the end time has passed; IsActive() while
//   the end time lies ahead.
// - Every frame while active, SetAlpha(start + (end - start) x Progress()); nothing is written after
//   the end time. The added materials stay on after the fade.
// - SetAlpha(alpha): the alpha of "_TintColor" on every copy, red, green and blue kept.
#include <string>

#include "engine/render/Material.h"
#include "Game/Environment/Effector/AddMaterialsEffector.h"

namespace Game::Environment::Effector {

class MeshEffectCrossFade : public AddMaterialsEffector {
public:
    static constexpr const char* TintColor = "_TintColor";

    void CrossFade(float alpha, float duration);
    float Progress() const;
    bool IsActive() const;
    // The alpha of a colour property; 0 for no material.
    static float GetAlpha(const Engine::Material* material, const std::string& property);
    void SetAlpha(float alpha);

    void OnFrame() override;

private:
    float _endTime = 0.0f;  // seconds of game time
    float _duration = 1.0f;
    float _endAlpha = -1.0f;
    float _startAlpha = -1.0f;
};

}  // namespace Game::Environment::Effector
