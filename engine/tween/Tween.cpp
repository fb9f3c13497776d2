/*
 * Turns progress into eased values, takes a tween through its delay, start, updates and
 * completion, and plays a sequence as a timeline of child tweens and callbacks. Advance is the
 * step taken each frame and Kill the early way out; both go through StartIfNeeded before they
 * apply a value. User callbacks may kill the tween that runs them, so Advance tests active_ again
 * after the start and update callbacks.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

float EaseValue(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    constexpr float pi = Mathf::PI;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InSine: return 1.0f - std::cos(t * pi * 0.5f);
        case Ease::OutSine: return std::sin(t * pi * 0.5f);
        case Ease::InOutSine: return -0.5f * (std::cos(pi * t) - 1.0f);
        // Overshoots before settling: at t = 0.5, u is -0.5 and the result is 0.25 * 0.35079 + 1,
        // about 1.088, while t = 0 and t = 1 still give 0 and 1.
        case Ease::OutBack: {
            const float s = 1.70158f;
            float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
    }
    return t;
}

void Tween::StartIfNeeded() {
    if (started_) return;
    started_ = true;
    Begin();
    if (onStart_) onStart_();
}

bool Tween::Advance(float dt) {
    if (!active_) return true;
    if (!TargetAlive()) {
        active_ = false;
        return true;
    }
    // A negative delayLeft_ means the delay has not been loaded yet, so SetDelay no longer changes
    // the wait after the first Advance.
    if (delayLeft_ < 0.0f) delayLeft_ = delay_;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return false;
        // Time beyond the delay goes into the tween: with 0.2 left and a dt of 0.3, it starts with
        // 0.1 elapsed.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    StartIfNeeded();
    if (!active_) return true;
    elapsed_ = std::min(elapsed_ + dt, duration_);
    if (IsSequence()) {
        AdvanceBody(dt);
    } else {
        float t = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
        Apply(EaseValue(ease_, t));
    }
    if (!active_) return true;
    if (onUpdate_) onUpdate_();
    if (elapsed_ >= duration_ && active_) {
        // Cleared before the complete callback, so a Kill from inside it does nothing.
        active_ = false;
        complete_ = true;
        if (onComplete_) onComplete_();
        return true;
    }
    return false;
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (!complete) {
        active_ = false;
        KillChildren(false);
        return;
    }
    if (!TargetAlive()) {
        active_ = false;
        return;
    }
    // A tween completed early still takes its start values and runs onStart_ first; any remaining
    // delay is skipped.
    StartIfNeeded();
    if (IsSequence())
        KillChildren(true);
    else
        Apply(EaseValue(ease_, 1.0f));
    elapsed_ = duration_;
    active_ = false;
    complete_ = true;
    if (onComplete_) onComplete_();
}

// ---- sequence

void Sequence::Adopt(const TweenHandle& t) { t->inSequence_ = true; }

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (!tween) return *this;
    Adopt(tween);
    lastStart_ = duration_;
    items_.push_back(Item{tween, nullptr, lastStart_});
    // The child's delay and duration count as they are now. A child with delay 0.5 and duration 1
    // on an empty sequence moves the end to 1.5, and a following Join starts at 0 beside it.
    duration_ = std::max(duration_, lastStart_ + tween->delay_ + tween->duration_);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (!tween) return *this;
    Adopt(tween);
    items_.push_back(Item{tween, nullptr, lastStart_});
    duration_ = std::max(duration_, lastStart_ + tween->delay_ + tween->duration_);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    lastStart_ = duration_;
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) {
    lastStart_ = duration_;
    items_.push_back(Item{nullptr, std::move(fn), duration_});
    return *this;
}

void Sequence::AdvanceBody(float) {
    float s = elapsed_;
    for (std::size_t i = 0; i < items_.size() && active_; ++i) {
        Item& it = items_[i];
        if (s < it.start) continue;
        if (!it.tween) {
            if (!it.called) {
                it.called = true;
                if (it.callback) it.callback();
            }
            continue;
        }
        float total = it.tween->delay_ + it.tween->duration_;
        float local = std::min(s - it.start, total);
        // The child gets only the time since its last step, capped at its own length: with start 1
        // and total 0.5, it gets 0.2 at s = 1.2 and the remaining 0.3 at s = 2.
        float d = local - it.local;
        it.local = local;
        if (it.tween->active_) it.tween->Advance(d);
    }
}

void Sequence::KillChildren(bool complete) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& it = items_[i];
        if (it.tween) {
            it.tween->Kill(complete);
        } else if (complete && !it.called) {
            it.called = true;
            if (it.callback) it.callback();
        }
    }
}

}  // namespace Engine
