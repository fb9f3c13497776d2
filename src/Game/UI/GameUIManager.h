#pragma once
// The game scene's root screen switcher: exactly one root screen (the HUD canvas, the player canvas,
// the shop canvas, ...) is shown at a time; every part that opens a screen goes through it.
//
// - SetActiveController<T>(): OnChangeActive(T) first, then every root panel that is a T is shown and
//   every other hidden; answers the T panel (the flag is ignored).
// - SetActiveController(panel): the panels switch to it first, then OnChangeActive(its class).
// - Instance(): the manager while it exists (looked up again in the loaded scenes once the cached one
//   is gone), else none. Its first frame shows the HUD canvas.
#include <typeindex>

#include "Architecture/Core/View/UIControllerParent.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Game::UI {

class GameUIManager : public Architecture::Core::View::UIControllerParent {
public:
    using UIController = Architecture::Core::View::UIController;

    static GameUIManager* Instance();
    static bool HasInstance() { return Instance() != nullptr; }
    static Engine::Event<std::type_index>& OnChangeActive();

    template <class T>
    T* SetActiveController(bool state = true) {
        OnChangeActive().Raise(std::type_index(typeid(T)));
        return UIControllerParent::SetActiveController<T>(state);
    }
    UIController* SetActiveController(UIController* panel) override;

    void OnCreate() override { instance_ = this; }
    void OnStart() override;

private:
    static inline Engine::Ref<GameUIManager> instance_;
};

}  // namespace Game::UI
