/*
 * Links the game's top-level screen choice to the map. A screen change arrives as a type, is
 * reduced to shown or hidden, and reaches the base screen, the panel and the map manager through
 * SetActive(bool). BackToGame leaves the map by way of a loading routine, and the slider goes
 * straight to the look controller.
 */
#include "Game/GlobalMap/GlobalMapUIController.h"

#include <string>

#include "Architecture/Common/TypeNames.h"
#include "CommonCode/Packages/SceneLoader/SceneLoaderExtension.h"
#include "Game/GlobalMap/MapLookController.h"
#include "Game/GlobalMap/MapManager.h"
#include "Game/UI/GameCanvasUIController.h"
#include "Game/UI/GameUIManager.h"
#include "engine/log/Debug.h"
#include "engine/types/TypeRegistry.h"
#include "engine/ui/Slider.h"

namespace Game::GlobalMap {

Game::GlobalMap::MapManager* GlobalMapUIController::MapManager() { return Game::GlobalMap::MapManager::Instance(); }

void GlobalMapUIController::SetActive(bool state) {
    UIController::SetActive(state);
    if (Engine::SceneObject* panelObject = Panel.Get()) panelObject->SetActive(state);
    // The manager may not exist, for instance before the map is there; the screen and panel still
    // switch.
    if (auto* map = MapManager()) map->SetActive(state);
}

// Called for changes to other screens as well, which is how this one gets hidden. The types must
// match exactly; a derived controller does not count.
void GlobalMapUIController::SetActive(std::type_index controller) {
    const bool own = controller == std::type_index(typeid(GlobalMapUIController));
    Engine::Debug::Log(
        "[UIController] Set Active " + Architecture::SimpleTypeName(controller) + " " + (own ? "True" : "False"), this);
    SetActive(own);
}

void GlobalMapUIController::OnStart() { SetActive(false); }

void GlobalMapUIController::Subscribe() {
    UIController::Subscribe();
    // The lambda selects the overload that takes a type, as SetActive also has a bool form.
    changeToken_ =
        Game::UI::GameUIManager::OnChangeActive().Add(this, [this](std::type_index type) { SetActive(type); });
}

void GlobalMapUIController::Unsubscribe() {
    Game::UI::GameUIManager::OnChangeActive().Remove(changeToken_);
    UIController::Unsubscribe();
}

void GlobalMapUIController::BackToGame() {
    _loading =
        Engine::StartRoutine(this, Packages::SceneLoader::SceneLoaderExtension::LoadingAsync("GameScene", [this] {
                                 // The manager is looked up when loading ends, not when it starts,
                                 // as it may have changed during the wait.
                                 if (auto* map = MapManager()) map->SetActive(false);
                                 // Cleared before the screen switch, so IsLoading no longer refers
                                 // to this wait when the HUD takes over.
                                 _loading = {};
                                 if (auto* screens = Game::UI::GameUIManager::Instance())
                                     screens->SetActiveController<Game::UI::GameCanvasUIController>();
                             }));
}

void GlobalMapUIController::ScaleValueChanged(const Engine::Slider* slider) {
    auto* map = MapManager();
    if (!slider || !map) return;
    if (MapLookController* look = map->LookController()) look->SetHeight(slider->Value());
}

ENGINE_TYPE(GlobalMapUIController, "Game.GlobalMap.GlobalMapUIController")
    .Base<Architecture::Core::View::UIController>();

}  // namespace Game::GlobalMap
