/*
 * Builds tweens for plain values and transforms and keeps the running ones in one shared list.
 * Each factory wraps its getter and setter in a ValueTween and hands it to Run, which binds the
 * frame driver and adds the tween to the list; the driver then calls Pass in the Animation phase
 * to advance the entries. A tween given to a sequence stays in the list only until the next Pass,
 * so add it to the sequence before then or it will have moved on its own.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <optional>

#include "engine/animation/FrameDriver.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {

std::vector<TweenHandle>& Live() {
    static std::vector<TweenHandle> list;
    return list;
}

void Pass();

FrameDriver& Driver() {
    static FrameDriver d(FramePhase::Animation, [] { Pass(); });
    return d;
}

}  // namespace

// Value tweens over any type with +, - and * float.
template <class T>
class ValueTween : public Tween {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, std::optional<T> from, T to, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), from_(from), to_(to) {}
    void Bind(Object* life) {
        life_ = Ref<Object>(life);
        hasLife_ = true;
    }

protected:
    void Begin() override {
        // Read when the tween starts, not when it is made, so a delayed tween picks up changes
        // made during its delay. Without a start value or a getter it starts from T{}.
        if (!from_) from_ = getter_ ? getter_() : T{};
        start_ = *from_;
    }
    void Apply(float e) override {
        // From 2 to 10, an eased value of 0.75 gives 2 + 8 * 0.75 = 8; an eased value above 1 goes
        // past the end value.
        if (setter_) setter_(start_ + (to_ - start_) * e);
    }
    // hasLife_ separates a tween that was never bound, which has no object to outlive, from one
    // whose object is gone.
    bool TargetAlive() const override { return !hasLife_ || static_cast<bool>(life_); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    std::optional<T> from_;
    T to_;
    T start_{};
    Ref<Object> life_;
    bool hasLife_ = false;
};

namespace {

void Pass() {
    auto& rt = Runtime::Current().Time();
    // Setters and callbacks may start or kill tweens and so change Live() during the loop. The
    // copy keeps the iteration valid and the tweens alive; a tween started in this pass first
    // advances in the next one.
    auto snapshot = Live();
    for (auto& t : snapshot) {
        if (t->InSequence() || !t->IsActive()) continue;
        t->Advance(t->Unscaled() ? rt.unscaledDeltaTime : rt.deltaTime);
    }
    std::erase_if(Live(), [](const TweenHandle& t) { return t->InSequence() || !t->IsActive(); });
}

template <class T>
std::shared_ptr<ValueTween<T>> Make(std::function<T()> getter, std::function<void(T)> setter, std::optional<T> from,
                                    T to, float duration) {
    return std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), from, to, duration);
}

// Logs and answers a null handle when there is no transform. Sequence::Append and Join ignore such
// a handle, but a caller that chains setters on it must test it first.
TweenHandle OnTransform(Transform* t, const char* what, const std::function<TweenHandle(Transform*)>& make) {
    if (!t) {
        Debug::LogError(std::string("[Tween] ") + what + " needs a transform");
        return nullptr;
    }
    return make(t);
}

}  // namespace

TweenHandle Tweens::Run(TweenHandle tween) {
    if (!tween) return tween;
    // The list is cleared before the new tween is added, so that tween stays in it. Hand over a
    // tween only once: a second entry would be advanced twice per frame.
    if (Driver().Bind()) Live().clear();
    Live().push_back(tween);
    return tween;
}

TweenHandle Tweens::Float(float from, float to, float duration, std::function<void(float)> setter) {
    return Run(Make<float>(nullptr, std::move(setter), from, to, duration));
}

TweenHandle Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return Run(Make<float>(std::move(getter), std::move(setter), std::nullopt, to, duration));
}

TweenHandle Tweens::ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, const Color& to,
                            float duration) {
    return Run(Make<Color>(std::move(getter), std::move(setter), std::nullopt, to, duration));
}

// Nothing here picks out a channel; the getter and setter must read and write the alpha
// themselves.
TweenHandle Tweens::Alpha(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return To(std::move(getter), std::move(setter), to, duration);
}

TweenHandle Tweens::Move(Transform* tr, const Vector3& to, float duration) {
    return OnTransform(tr, "Move", [&](Transform* t) -> TweenHandle {
        // The accessors outlive this call, so they hold their own copy of the Ref. They use it
        // untested and rely on Bind, which lets Advance and Kill check the target before reading
        // or setting the position.
        Ref<Transform> r(t);
        auto tw = Make<Vector3>([r] { return r->Position(); }, [r](Vector3 v) { r->SetPosition(v); }, std::nullopt, to,
                                duration);
        tw->Bind(t);
        tw->SetTarget(t);
        return Run(tw);
    });
}

TweenHandle Tweens::LocalMove(Transform* tr, const Vector3& to, float duration) {
    return OnTransform(tr, "LocalMove", [&](Transform* t) -> TweenHandle {
        Ref<Transform> r(t);
        auto tw = Make<Vector3>([r] { return r->LocalPosition(); }, [r](Vector3 v) { r->SetLocalPosition(v); },
                                std::nullopt, to, duration);
        tw->Bind(t);
        tw->SetTarget(t);
        return Run(tw);
    });
}

TweenHandle Tweens::AnchorMove(Transform* tr, const Vector2& to, float duration) {
    return OnTransform(tr, "AnchorMove", [&](Transform* t) -> TweenHandle {
        Ref<Transform> r(t);
        auto tw = Make<Vector2>([r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); },
                                std::nullopt, to, duration);
        tw->Bind(t);
        tw->SetTarget(t);
        return Run(tw);
    });
}

TweenHandle Tweens::Scale(Transform* tr, const Vector3& to, float duration) {
    return OnTransform(tr, "Scale", [&](Transform* t) -> TweenHandle {
        Ref<Transform> r(t);
        auto tw = Make<Vector3>([r] { return r->LocalScale(); }, [r](Vector3 v) { r->SetLocalScale(v); }, std::nullopt,
                                to, duration);
        tw->Bind(t);
        tw->SetTarget(t);
        return Run(tw);
    });
}

// With both ends given there is no getter. The transform keeps its present scale through any delay
// and takes `from` only once the tween starts.
TweenHandle Tweens::Scale(Transform* tr, const Vector3& from, const Vector3& to, float duration) {
    return OnTransform(tr, "Scale", [&](Transform* t) -> TweenHandle {
        Ref<Transform> r(t);
        auto tw = Make<Vector3>(
            nullptr, [r](Vector3 v) { r->SetLocalScale(v); }, from, to, duration);
        tw->Bind(t);
        tw->SetTarget(t);
        return Run(tw);
    });
}

// The sequence is running at once, and an empty one has duration 0 and completes in the next Pass,
// so fill it before then.
std::shared_ptr<Sequence> Tweens::MakeSequence() {
    auto s = std::make_shared<Sequence>();
    Run(s);
    return s;
}

int Tweens::Kill(const void* target, bool complete) {
    // Tweens without a target hold null, so a null argument would otherwise match them all.
    if (!target) return 0;
    int n = 0;
    // Works on a copy because completing a tween can run a callback that adds to the list. Targets
    // are compared by address, and children of a sequence are left to that sequence.
    for (auto& t : std::vector<TweenHandle>(Live()))
        if (t->Target() == target && t->IsActive() && !t->InSequence()) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

bool Tweens::IsTweening(const void* target) {
    for (auto& t : Live())
        if (target && t->Target() == target && t->IsActive() && !t->InSequence()) return true;
    return false;
}

// Children are not killed one by one here; their sequence passes the kill on to them.
void Tweens::KillAll(bool complete) {
    for (auto& t : std::vector<TweenHandle>(Live()))
        if (!t->InSequence()) t->Kill(complete);
    Live().clear();
}

// Killed tweens stay in the list until the next Pass, hence the test for active ones. A sequence
// counts as one, whatever it holds.
int Tweens::ActiveCount() {
    int n = 0;
    for (auto& t : Live())
        if (t->IsActive() && !t->InSequence()) ++n;
    return n;
}

}  // namespace Engine
