#pragma once
// The fishing screen, a top-level screen of the game's screen switcher: the pull panel, the swipe
// panel, the skip button and an optional title line.
//
// - SetTitle(text): the title's text when there is a title; answers this screen.
// - Cancel() (the skip button): FishingManager::Break(), so the attempt ends without a catch.
// - PullController(), SwipeController(): the wired panels, else the first of each among the children.
#include <string>

#include "Architecture/Core/View/UIControllerParent.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Game::Fishing {

class FishingPullUIController;
class FishingSwipeUIController;

class FishingUIController : public Architecture::Core::View::UIControllerParent {
public:
    static constexpr const char* WaitTitle = "Wait for the bite.";
    static constexpr const char* EndTitle = "Fishing will end automatically in a minute.";

    // Scene data.
    Engine::Ref<FishingPullUIController> _pullController;
    Engine::Ref<FishingSwipeUIController> _swipeController;
    Engine::Ref<Engine::Button> _skipButton;
    Engine::Ref<Engine::Text> Title;

    FishingPullUIController* PullController() const;
    FishingSwipeUIController* SwipeController() const;
    FishingUIController* SetTitle(const std::string& text);
    void Cancel();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::EventToken skip_;
};

}  // namespace Game::Fishing
