#pragma once
// A generic roulette strip over a grid layout (nothing in the game starts it). StartSlide(index) logs
// the index, copies the strip's views until it holds (whole part of clipperWidth / cell width) x 3 + 3
// of them, then moves the strip for scrollingTime seconds: with t from 0 by frame time / scrollingTime,
//   x = fmod(curve(t) x cell x views x cycles, cell x views) - clamp(t, 0, 1) x p,
//   p = (cell + spacing) x views x (floor((clipperWidth / 2) / (cell + spacing)) / views + 1)
//       + (cell + spacing) x index - clipperWidth / 2 + (cell + spacing) / 2,
// and raises OnComplete once t reaches 1.
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/LayoutGroup.h"

namespace Game::UI {

class SlidingScrollView : public Engine::Component {
public:
    Engine::Ref<Engine::GridLayoutGroup> grid;  // the strip; its children are the views
    float clipperWidth = -1.0f;
    float scrollingTime = 3.0f;
    float cycles = -10.0f;
    Engine::AnimationCurve slidingCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);

    Engine::Event<> OnComplete;

    void StartSlide(int targetIndex);
    // The strip's x at time t for the views it holds now.
    float Placement(float t, int targetIndex) const;
    bool IsSliding() const { return slide_.IsRunning(); }

private:
    Engine::Routine Slide(int targetIndex);
    Engine::RoutineHandle slide_;
};

ENGINE_TYPE(SlidingScrollView, "Game.UI.SlidingScrollView").Base<Engine::Component>();

}  // namespace Game::UI
