/*
 * Drives a carousel from its own events: an update or the end of a drag starts a timed wait, and a
 * wait that runs out selects the next element.
 */
#include "Game/UI/AutoScrolling.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace Scripts::UI::Scrolling {

void AutoScrolling::TimeBetweenAutoScroll(float seconds) {
    // NaN has to go first, because its comparisons are false and clamp would return it unchanged.
    // Negative values become 0 and infinity the largest float.
    if (std::isnan(seconds)) seconds = 0.0f;
    _timeBetweenAutoScroll = std::clamp(seconds, 0.0f, std::numeric_limits<float>::max());
}

Game::UI::HorizontalElementScrolling* AutoScrolling::Carousel() {
    if (!_horizontalElementScrolling)
        _horizontalElementScrolling = Owner()->GetComponent<Game::UI::HorizontalElementScrolling>();
    return _horizontalElementScrolling.Get();
}

void AutoScrolling::OnCreate() { Carousel(); }

void AutoScrolling::OnEnable() {
    auto* carousel = Carousel();
    if (!carousel) return;
    _updateToken = carousel->OnUpdate.Add(this, &AutoScrolling::UpdateHandler);
    _beginToken = carousel->OnBeginScroll.Add(this, &AutoScrolling::BeginScrollHandler);
    _endToken = carousel->OnEndScroll.Add(this, &AutoScrolling::EndScrollHandler);
    // Starts the first wait at once instead of leaving it to the carousel's next event.
    UpdateHandler(carousel->GetCurrentState());
}

void AutoScrolling::OnDisable() {
    StopWait();
    if (auto* carousel = _horizontalElementScrolling.Get()) {
        carousel->OnUpdate.Remove(_updateToken);
        carousel->OnBeginScroll.Remove(_beginToken);
        carousel->OnEndScroll.Remove(_endToken);
    }
}

void AutoScrolling::StopWait() {
    if (_wait.IsRunning()) StopRoutine(_wait);
    _wait = {};
}

void AutoScrolling::UpdateHandler(Game::UI::ScrollData data) {
    // The old wait ends even when no new one may start, as with an empty carousel.
    StopWait();
    if (data.Count > 0 && !_isScrolling && Owner()->ActiveInHierarchy())
        _wait = Engine::StartRoutine(this, Wait(_timeBetweenAutoScroll));
}

void AutoScrolling::BeginScrollHandler() {
    StopWait();
    _isScrolling = true;
}

void AutoScrolling::EndScrollHandler() {
    _isScrolling = false;
    if (auto* carousel = Carousel()) UpdateHandler(carousel->GetCurrentState());
}

Engine::Routine AutoScrolling::Wait(double seconds) {
    co_await Engine::WaitRealSeconds{seconds};
    // Cleared before the selection: if that raises OnUpdate, StopWait must not stop the routine
    // that is still executing.
    _wait = {};
    auto* carousel = Carousel();
    if (_isScrolling || !carousel) co_return;
    const int count = carousel->Count();
    if (count < 1) co_return;
    // With 5 elements and index 4 last, (4 + 1) % 5 = 0 goes back to the first.
    carousel->SelectByOrder((carousel->GetCurrent().second + 1) % count, false);
}

}  // namespace Scripts::UI::Scrolling
