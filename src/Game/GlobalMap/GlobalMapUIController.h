#pragma once
// The map screen, one of the game's top-level screens: shown exactly while it is the active one.
//
// - `SetActive(state)`: the screen's show and hide, then `Panel` and the whole map
//   (`MapManager::SetActive`) follow state.
// - Every change of the top-level screen (`GameUIManager::OnChangeActive`, heard while enabled) logs
//   "[UIController] Set Active <type> True|False" and shows the map only for its own type.
// - First frame: hidden.
// - `BackToGame()`: waits until "GameScene" is loaded (one frame during play), hides the map, forgets
//   the wait and makes the HUD canvas the top-level screen.
// - `ScaleValueChanged(slider)`: the slider's value is the camera height's share.
#include <typeindex>

#include "Architecture/Core/View/UIController.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routine.h"

namespace Engine {
class Slider;
}

namespace Game::GlobalMap {

class MapManager;

class GlobalMapUIController : public Architecture::Core::View::UIController {
public:
    using UIController::SetActive;

    Engine::Ref<Engine::SceneObject> Panel;

    static Game::GlobalMap::MapManager* MapManager();

    void SetActive(bool state) override;
    void SetActive(std::type_index controller);
    void BackToGame();
    void ScaleValueChanged(const Engine::Slider* slider);
    bool IsLoading() const { return _loading.IsRunning(); }

    void OnStart() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    Engine::RoutineHandle _loading;
    Engine::EventToken changeToken_;
};

}  // namespace Game::GlobalMap
