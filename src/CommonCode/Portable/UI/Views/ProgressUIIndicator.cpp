/*
 * Shows progress from an event it listens to only while enabled. Each enable starts from the
 * hidden state, so the next positive value fades in again.
 */
#include "CommonCode/Portable/UI/Views/ProgressUIIndicator.h"

void ProgressUIIndicator::OnEnable() {
    ProcessProgress(0.0f);
    if (ProgressEvent) subscription_ = ProgressEvent->OnExecute.Add(this, [this](float f) { ProcessProgress(f); });
}

void ProgressUIIndicator::OnDisable() {
    if (ProgressEvent) ProgressEvent->OnExecute.Remove(subscription_);
    subscription_ = {};
}

void ProgressUIIndicator::ProcessProgress(float fill) {
    if (!_progressImage) return;
    if (fill <= 0.0f) {
        _progressImage->SetEnabled(false);
        // Fill 0 also marks the hidden state: for 0, 0.2, 0.5 the fade starts at 0.2 only.
        _progressImage->SetFillAmount(0.0f);
    } else if (_progressImage->FillAmount() == 0.0f) {
        // Becoming visible: fade in once.
        _progressImage->SetEnabled(true);
        _progressImage->SetColor(_defaultColor);
        // Starts transparent, so the fade has a range to cover.
        _progressImage->SetRendererAlpha(0.0f);
        _progressImage->CrossFadeAlpha(1.0f, FadeSeconds, false);
    }
    _progressImage->SetFillAmount(fill);
}
