/*
 * Spins a strip of views and stops it at a chosen index. StartSlide adds the copies and starts the
 * Slide routine, which asks Placement for a position every frame. Placement depends on the child
 * count, so the copies have to exist before the first frame.
 */
#include "Game/UI/SlidingScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"

namespace Game::UI {

float SlidingScrollView::Placement(float t, int targetIndex) const {
    const auto* strip = grid.Get();
    if (!strip) return 0.0f;
    const float cell = strip->CellSize().x;
    const float step = cell + strip->Spacing().x;
    const float views = static_cast<float>(strip->GetTransform().ChildCount());
    if (views <= 0.0f || step <= 0.0f) return 0.0f;
    // With cell 100, spacing 0, 12 views, clipperWidth 300 and index 2, p = 1300 + 200 - 150 + 50
    // = 1400; a curve ending at 0 then leaves x = -1400.
    const float p = step * views * (std::floor((clipperWidth / 2.0f) / step) / views + 1.0f) +
                    step * static_cast<float>(targetIndex) - clipperWidth / 2.0f + step / 2.0f;
    return std::fmod(slidingCurve.Evaluate(t) * cell * views * cycles, cell * views) - std::clamp(t, 0.0f, 1.0f) * p;
}

void SlidingScrollView::StartSlide(int targetIndex) {
    Engine::Debug::Log("[SlidingScrollView] slide to " + std::to_string(targetIndex), this);
    auto* strip = grid.Get();
    if (!strip || strip->CellSize().x <= 0.0f) return;
    auto& transform = strip->GetTransform();
    const int original = transform.ChildCount();
    // A clipperWidth of 300 and cells of 100 ask for 12 views; five originals get seven copies,
    // taken in the order 0, 1, 2, 3, 4, 0, 1.
    const int wanted = static_cast<int>(std::floor(clipperWidth / strip->CellSize().x)) * 3 + 3;
    for (int i = 0; original > 0 && transform.ChildCount() < wanted; ++i) {
        Engine::SceneObject* source = transform.GetChild(i % original)->Owner();
        Engine::Runtime::Current().Instantiate(*source, &transform);
    }
    // A replaced slide is stopped before its raise, so it does not report completion.
    slide_.Stop();
    slide_ = Engine::StartRoutine(this, Slide(targetIndex));
}

Engine::Routine SlidingScrollView::Slide(int targetIndex) {
    for (float t = 0.0f;; t += Engine::Time::Delta() / scrollingTime) {
        if (auto* strip = grid.Get()) {
            auto& transform = strip->GetTransform();
            transform.SetAnchoredPosition({Placement(t, targetIndex), transform.AnchoredPosition().y});
        }
        // Checked after the move, so the final position is set before OnComplete is raised.
        if (t >= 1.0f) break;
        co_await Engine::NextFrame{};
    }
    OnComplete.Raise();
}

}  // namespace Game::UI
