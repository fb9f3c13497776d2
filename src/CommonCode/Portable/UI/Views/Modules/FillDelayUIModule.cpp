/*
 * Moves a main bar at once and lets an optional second bar trail it, by a routine in SetFill or
 * step by step in SetFillUpdate. OnValueChanged is raised before either bar changes.
 */
#include "CommonCode/Portable/UI/Views/Modules/FillDelayUIModule.h"

#include <algorithm>
#include <cmath>

#include "CommonCode/Patterns/StaticCoroutine.h"
#include "CommonCode/Portable/Extensions/ImageExtensions.h"
#include "engine/time/Time.h"

namespace Portable::UI::Views::Modules {

void FillDelayUIModule::Initialize() {
    if (!_dynamicImage) return;
    _dynamicImage->SetFillMethod(_mainImage->GetFillMethod());
    _dynamicImage->SetFillAmount(0.0f);
}

void FillDelayUIModule::SetFill(float value) {
    OnValueChanged.Raise();
    // Must run before the main bar changes, as it copies the old fill as the starting point.
    if (_dynamicImage) _dynamicImage->SetFillAmount(_mainImage->FillAmount());
    _mainImage->SetFillAmount(value);
    if (!_dynamicImage) return;
    // Otherwise the earlier routine would keep driving the same image toward its old value.
    Olm::Portable::StaticCoroutine::Stop(_delayedFill);
    _delayedFill = Olm::Portable::StaticCoroutine::Start(
        Extensions::ImageExtensions::DelayedFill(_dynamicImage, value, DelaySeconds));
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
    // Starts from the current fill with a growing factor: from 1 toward 0.5 with _timer at 0.2,
    // the factor is 0.1 and the fill 0.95.
    _dynamicImage->SetFillAmount(fill + (value - fill) * std::min(_timer / DelaySeconds, 1.0f));
}

}  // namespace Portable::UI::Views::Modules
