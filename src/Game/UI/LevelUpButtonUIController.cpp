/*
 * Follows the level manager of the current player and turns its level changes into a timed notice.
 * Subscribe attaches to the manager at once and again at each player start, through Follow, which
 * moves the level listener when the manager differs. A click runs Show, which switches to the
 * level list and fills it from the current level.
 */
#include "Game/UI/LevelUpButtonUIController.h"

#include "CommonCode/Patterns/StaticCoroutine.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/UI/GameUIManager.h"
#include "Game/UI/LevelUpProgressUIController.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(LevelUpButtonUIController, "Game.UI.LevelUpButtonUIController")
    .Base<Architecture::Core::View::UIController>();

Game::Player::PlayerLevelManager* LevelUpButtonUIController::Controller() {
    auto* player = Game::Player::PlayerObject::HasInstance() ? Game::Player::PlayerObject::Instance() : nullptr;
    return player ? player->LevelController.Get() : nullptr;
}

void LevelUpButtonUIController::Follow() {
    auto* manager = Controller();
    // An unchanged manager keeps its listener; adding another would run OnLevelChanged twice for
    // one change.
    if (manager == followed_.Get()) return;
    // The old listener must go before level_ is overwritten below, since that token is what
    // removes it.
    if (auto* old = followed_.Get()) old->OnLevelChanged().Remove(level_);
    followed_ = manager;
    level_ = manager ? manager->OnLevelChanged().Add(this, [this](std::int32_t level) { OnLevelChanged(level); })
                     : Engine::EventToken{};
}

void LevelUpButtonUIController::Subscribe() {
    UIController::Subscribe();
    Follow();
    // A player spawned later (or again) is followed from its start.
    start_ = Game::Player::PlayerObject::OnPlayerStart().Add(this, [this] { Follow(); });
    if (auto* button = openButton.Get()) open_ = button->OnClick().AddListener(this, [this] { Show(); });
}

void LevelUpButtonUIController::Unsubscribe() {
    if (auto* manager = followed_.Get()) manager->OnLevelChanged().Remove(level_);
    // Follow compares against this ref, so leaving it set would make the next Subscribe return
    // early and attach no level listener.
    followed_ = nullptr;
    Game::Player::PlayerObject::OnPlayerStart().Remove(start_);
    start_ = {};
    if (auto* button = openButton.Get()) button->OnClick().RemoveListener(open_);
    level_ = open_ = {};
    UIController::Unsubscribe();
}

void LevelUpButtonUIController::OnLevelChanged(int /*level*/) {
    Enable();
    // The shared runner outlives this button; the handle reads empty once the button is gone.
    Engine::Ref<LevelUpButtonUIController> self(this);
    Olm::Portable::StaticCoroutine::DelayedAction(
        [self] {
            if (auto* button = self.Get()) button->Disable();
        },
        ShownSeconds);
}

void LevelUpButtonUIController::Show() {
    auto* root = GameUIManager::Instance();
    if (!root) return;
    root->SetActiveControllerRecursive(std::type_index(typeid(LevelUpProgressUIController)));
    auto* manager = Controller();
    auto* list = dynamic_cast<LevelUpProgressUIController*>(
        root->GetControllerRecursive(std::type_index(typeid(LevelUpProgressUIController))));
    // The list is filled only when both the screen and a player's manager exist; otherwise its
    // entries stay as they were.
    if (list && manager) list->UpdateController(manager->Level());
}

}  // namespace Game::UI
