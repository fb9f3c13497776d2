/*
 * Blends the tint alpha of the material copies held by the base class along a straight line in
 * game time. CrossFade() records start, target and end time; OnFrame() then asks IsActive() and
 * Progress() and hands the blended value to SetAlpha(). No flag is kept: the end time alone
 * decides whether a fade runs.
 */
#include "Game/Environment/Effector/MeshEffectCrossFade.h"

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Environment::Effector {

ENGINE_TYPE(MeshEffectCrossFade, "Game.Environment.Effector.MeshEffectCrossFade").Base<AddMaterialsEffector>();

void MeshEffectCrossFade::CrossFade(float alpha, float duration) {
    if (alpha < 0.0f) {
        Engine::Debug::LogException("Specified argument was out of the range of valid values. (Parameter 'alpha')",
                                    "ArgumentOutOfRangeException", this);
        return;
    }
    SetActive(true);
    _endAlpha = alpha;
    _duration = duration;
    _endTime = Engine::Time::GameTime() + duration;
    // Read after SetActive(true), so it sees the copies as that call left them. Starting from the
    // current alpha lets a new fade take over a running one without a jump.
    _startAlpha = _instancedMaterails.empty() ? 0.0f : GetAlpha(_instancedMaterails.front().get(), TintColor);
    if (duration <= 0.0f) SetAlpha(alpha);  // nothing to fade over
}

float MeshEffectCrossFade::Progress() const {
    const float now = Engine::Time::GameTime();
    if (now >= _endTime) return 1.0f;
    // An end time still ahead means the duration was above 0, so the division holds. With a
    // duration of 2 and 0.5 s left: 1 - 0.25 = 0.75.
    return 1.0f - Engine::Mathf::Clamp01((_endTime - now) / _duration);
}

bool MeshEffectCrossFade::IsActive() const { return _endTime > Engine::Time::GameTime(); }

float MeshEffectCrossFade::GetAlpha(const Engine::Material* material, const std::string& property) {
    return material ? material->GetColor(property).a : 0.0f;
}

void MeshEffectCrossFade::SetAlpha(float alpha) {
    for (const Engine::MaterialPtr& copy : _instancedMaterails) {
        Engine::Color color = copy->GetColor(TintColor);
        color.a = alpha;
        copy->SetColor(TintColor, color);
    }
}

void MeshEffectCrossFade::OnFrame() {
    if (IsActive()) SetAlpha(_startAlpha + (_endAlpha - _startAlpha) * Progress());
}

}  // namespace Game::Environment::Effector
