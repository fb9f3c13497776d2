/*
 * Closes a loop between frame rate and render scale: the counter calls OnFpsChanged, which
 * multiplies the scale by fps over ProductivityEdge, SetScale limits the step and Apply writes the
 * result. The counter raises only changed values, so a steady frame rate causes no further steps.
 */
#include "CodeLinked/Optimization/ResolutionManager.h"

#include <algorithm>
#include <cmath>

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderModel.h"
#include "engine/render/RenderPipeline.h"

namespace CodeLinked::Optimization {

namespace {

// Lies above _max so that full scale stays reachable: from 0.96 a target of 1 would be a change of
// 0.04 and ignored, while 1.05 passes and is stored as 1.
constexpr float kTargetMax = 1.05f;

// The scene loader's model exists and has loads running.
bool ScenesLoading() {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    if (!root || !root->ModelManager()) return false;
    auto* model = root->ModelManager()->GetModel<Packages::SceneLoader::SceneLoaderModel>();
    return model && model->IsActive();
}

}  // namespace

void ResolutionManager::SetIsEnabled(bool value) {
    _isEnabled = value;
    if (value) return;
    // Set directly, since SetScale would move by at most 0.1.
    _scale = 1.0f;
    UpdateResolution(_scale);
}

float ResolutionManager::Scale() const { return std::clamp(_scale, _min, _max); }

void ResolutionManager::SetScale(float value) {
    value = std::clamp(value, _min, kTargetMax);
    // At scale 1 with 15 of 30 frames the target 0.5 is clamped to 0.6, then cut to 0.9.
    if (std::fabs(_scale - value) > _maxStep) value = _scale >= value ? _scale - _maxStep : _scale + _maxStep;
    if (std::fabs(_scale - value) <= _minStep) return;
    _scale = std::clamp(value, _min, _max);
    UpdateResolution(_scale);
}

void ResolutionManager::Apply(float scale) {
    if (Rendering) Rendering->renderScale = scale;
}

void ResolutionManager::UpdateResolution(float) { Apply(Scale()); }
void ResolutionManager::UpdateResolution(Engine::Slider*) { Apply(Scale()); }
void ResolutionManager::Initialize() { Apply(_isEnabled ? Scale() : 1.0f); }

void ResolutionManager::OnEnable() { _counter.Listen(MeasurePeriod, this, &ResolutionManager::OnFpsChanged); }

void ResolutionManager::OnDisable() { _counter.Stop(); }

void ResolutionManager::OnFpsChanged(int fps) {
    if (!_isEnabled || ScenesLoading()) return;
    const float ratio = static_cast<float>(fps) / ProductivityEdge;
    if (!(ratio > 0.0f)) return;  // a zero measurement (and no target rate) changes nothing
    SetScale(ratio * Scale());
}

}  // namespace CodeLinked::Optimization
