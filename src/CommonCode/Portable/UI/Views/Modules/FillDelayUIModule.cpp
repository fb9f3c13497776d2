#include "CommonCode/Portable/UI/Views/Modules/FillDelayUIModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace Portable::UI::Views::Modules {

void FillDelayUIModule::Initialize() {
    if (!_dynamicImage) return;
    _dynamicImage->SetFillMethod(_mainImage->GetFillMethod());
    _dynamicImage->SetFillAmount(0.0f);
}

Engine::Routine FillDelayUIModule::DelayedFill(Engine::Ref<Engine::Image> image, float value, float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration && image) {
        elapsed += Engine::Time::Delta();
        const float fill = image->FillAmount();
        image->SetFillAmount(fill + (value - fill) * std::min(elapsed, 1.0f));
        co_await Engine::NextFrame{};
    }
}

void FillDelayUIModule::SetFill(float value) {
    OnValueChanged.Raise();
    if (_dynamicImage) _dynamicImage->SetFillAmount(_mainImage->FillAmount());
    _mainImage->SetFillAmount(value);
    if (!_dynamicImage) return;
    Engine::StopRoutine(_delayedFill);
    // Runs on this module until the shared static runner is available to host it.
    if (Owner()->ActiveInHierarchy()) _delayedFill = Engine::StartRoutine(this, DelayedFill(_dynamicImage, value, DelaySeconds));
}

void FillDelayUIModule::SetFillUpdate(float value) {
    OnValueChanged.Raise();
    _mainImage->SetFillAmount(value);
    if (!_dynamicImage) return;
    const float fill = _dynamicImage->FillAmount();
    if (std::fabs(fill - value) <= 0.01f) {
        _timer = 0.0f;
        _dynamicImage->SetFillAmount(_mainImage->FillAmount());
        return;
    }
    _timer += Engine::Time::Delta();
    _dynamicImage->SetFillAmount(fill + (value - fill) * std::min(_timer / DelaySeconds, 1.0f));
}

}  // namespace Portable::UI::Views::Modules
