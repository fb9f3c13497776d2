#pragma once
// Tweens: a value moved from a start to an end over a duration, with easing, a delay, start and
// complete callbacks, on scaled (default) or unscaled frame time.
//
// Tweens run in the frame's Animation phase. A tween made before that phase in a frame advances in
// that frame. Start values are taken when the tween starts (after its delay), unless given.
// Kill(false) stops it where it is (no complete callback); Kill(true) jumps to the end and calls
// the complete callback. A tween whose target object is destroyed stops silently.
// The default easing is OutQuad.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack
};

float EaseValue(Ease ease, float t);

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    virtual ~Tween() = default;

    Tween& SetEase(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        delay_ = seconds < 0.0f ? 0.0f : seconds;
        return *this;
    }
    // Unscaled frame time instead of scaled game time.
    Tween& SetUnscaled(bool unscaled = true) {
        unscaled_ = unscaled;
        return *this;
    }
    Tween& OnStart(Callback fn) {
        onStart_ = std::move(fn);
        return *this;
    }
    Tween& OnUpdate(Callback fn) {
        onUpdate_ = std::move(fn);
        return *this;
    }
    Tween& OnComplete(Callback fn) {
        onComplete_ = std::move(fn);
        return *this;
    }
    // The identity used by Tweens::Kill(target) / IsTweening(target).
    Tween& SetTarget(const void* target) {
        target_ = target;
        return *this;
    }

    const void* Target() const { return target_; }
    Ease GetEase() const { return ease_; }
    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    float Elapsed() const { return elapsed_; }
    bool Unscaled() const { return unscaled_; }
    // Not finished and not killed (waiting for its delay or playing).
    bool IsActive() const { return active_; }
    bool IsRunning() const { return active_; }
    // Active and past its delay.
    bool IsPlaying() const { return active_ && started_; }
    bool IsComplete() const { return complete_; }
    // Driven by a sequence rather than by the runner.
    bool InSequence() const { return inSequence_; }

    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    // Advances by dt seconds; answers true when the tween has finished or was killed.
    bool Advance(float dt);

protected:
    explicit Tween(float duration) : duration_(duration < 0.0f ? 0.0f : duration) {}
    // Takes start values.
    virtual void Begin() {}
    // Applies the eased progress (0..1, may leave that range for OutBack).
    virtual void Apply(float eased) = 0;
    // Whether the target still exists.
    virtual bool TargetAlive() const { return true; }
    // Sequences advance their children instead of easing.
    virtual void AdvanceBody(float /*dt*/) {}
    virtual bool IsSequence() const { return false; }
    virtual void KillChildren(bool /*complete*/) {}
    void StartIfNeeded();

    friend class Sequence;
    friend class Tweens;
    float duration_;
    float delay_ = 0.0f;
    float delayLeft_ = -1.0f;
    float elapsed_ = 0.0f;
    Ease ease_ = Ease::OutQuad;
    bool unscaled_ = false;
    bool active_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool inSequence_ = false;
    const void* target_ = nullptr;
    Callback onStart_, onUpdate_, onComplete_;
};

using TweenHandle = std::shared_ptr<Tween>;

// A timeline of tweens, intervals and callbacks. Children added to a sequence are driven by it (not
// by the runner); the sequence's easing is ignored, its children keep theirs.
class Sequence : public Tween {
public:
    Sequence() : Tween(0.0f) { ease_ = Ease::Linear; }
    // After everything added so far.
    Sequence& Append(const TweenHandle& tween);
    // At the start of the last appended item.
    Sequence& Join(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback fn);

protected:
    void Apply(float) override {}
    void AdvanceBody(float dt) override;
    bool IsSequence() const override { return true; }
    void KillChildren(bool complete) override;

private:
    struct Item {
        TweenHandle tween;
        Callback callback;
        float start = 0.0f;
        float local = 0.0f;
        bool called = false;
    };
    void Adopt(const TweenHandle& t);
    std::vector<Item> items_;
    float lastStart_ = 0.0f;
};

}  // namespace Engine
