#pragma once
// Advances a carousel by itself: after TimeBetweenAutoScroll seconds of real time without a change
// or a drag, it selects (last visible + 1) mod count with an animated move. At most one wait is
// pending; every carousel update restarts it, a drag stops it until the drag ends.
//
// Needs a HorizontalElementScrolling on its object (`_horizontalElementScrolling`, else looked up
// there).
#include <limits>

#include "Game/UI/HorizontalElementScrolling.h"
#include "Game/UI/ScrollData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/types/TypeRegistry.h"

namespace Scripts::UI::Scrolling {

class AutoScrolling : public Engine::Component {
public:
    float _timeBetweenAutoScroll = 0.0f;
    Engine::Ref<Game::UI::HorizontalElementScrolling> _horizontalElementScrolling;

    float TimeBetweenAutoScroll() const { return _timeBetweenAutoScroll; }
    void TimeBetweenAutoScroll(float seconds);

    bool IsWaiting() const { return _wait.IsRunning(); }
    bool IsScrolling() const { return _isScrolling; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Game::UI::HorizontalElementScrolling* Carousel();
    void UpdateHandler(Game::UI::ScrollData data);
    void BeginScrollHandler();
    void EndScrollHandler();
    void StopWait();
    Engine::Routine Wait(double seconds);

    Engine::RoutineHandle _wait;
    bool _isScrolling = false;
    Engine::EventToken _updateToken, _beginToken, _endToken;
};

}  // namespace Scripts::UI::Scrolling

ENGINE_TYPE_AS(ScriptsUIAutoScrolling, Scripts::UI::Scrolling::AutoScrolling, "Scripts.UI.Scrolling.AutoScrolling")
    .Base<Engine::Component>();
