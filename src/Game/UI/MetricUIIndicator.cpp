#include "Game/UI/MetricUIIndicator.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "engine/text/Invariant.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(MetricUIIndicator, "Game.UI.MetricUIIndicator");

void MetricUIIndicator::SetTrackingMetric(std::shared_ptr<SerializedMetric> metric) {
    if (!metric) {
        Engine::Debug::LogError("[MetricUIIndicator] No metric to track", this);
        return;
    }
    Owner()->SetActive(false);
    Unsubscribe();
    _linkedMetric = std::move(metric);
    Draw();
    Owner()->SetActive(true);  // enabling follows it
}

void MetricUIIndicator::Subscribe() {
    Unsubscribe();
    if (!_linkedMetric) return;
    Draw();
    followedMetric_ = _linkedMetric;
    followed_ = _linkedMetric->Metric();
    valueToken_ = followed_->OnValueChange.Add(this, [this](Patterns::RangedFloat::RangedFloatValue&) { Draw(); });
    metricToken_ = _linkedMetric->OnMetricInitialized.Add(this, [this] { Subscribe(); });
}

void MetricUIIndicator::Unsubscribe() {
    if (followed_) followed_->OnValueChange.Remove(valueToken_);
    if (followedMetric_) followedMetric_->OnMetricInitialized.Remove(metricToken_);
    followedMetric_.reset();
    followed_.reset();
    valueToken_ = {};
    metricToken_ = {};
}

void MetricUIIndicator::Draw() {
    if (!_linkedMetric) return;
    const float percents = _linkedMetric->Percents();
    if (auto* fill = _dynamicFill.Get()) fill->SetFill(percents);
    if (auto* text = _displayText.Get()) {
        const int p = Engine::Mathf::RoundToInt(percents * 100.0f);
        text->SetText(DisplayFormat.empty() ? Engine::Invariant::FormatInt(p) : Engine::Format(DisplayFormat, p));
    }
}

}  // namespace Game::UI
