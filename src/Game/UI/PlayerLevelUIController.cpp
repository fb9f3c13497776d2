/*
 * Draws a fractional level as a text and two fill bars. The value arrives through the level
 * manager's static event and ends in UpdateValue; OnEnable and each finished load only ask the
 * manager to publish, so the drawing has a single path. The tokens taken in OnEnable are given
 * back in OnDisable.
 */
#include "Game/UI/PlayerLevelUIController.h"

#include <cmath>

#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/text/Format.h"
#include "engine/types/TypeRegistry.h"

namespace Game::UI {

ENGINE_TYPE(PlayerLevelUIController, "Game.UI.PlayerLevelUIController");

namespace {
Game::Player::PlayerLevelManager* PlayerManager() {
    auto* player = Game::Player::PlayerObject::HasInstance() ? Game::Player::PlayerObject::Instance() : nullptr;
    return player ? player->LevelController.Get() : nullptr;
}
// 3.75 gives 0.75. A whole level gives 0, so the fill is empty right at a new level.
float Fraction(float v) { return v - std::floor(v); }
}  // namespace

void PlayerLevelUIController::OnCreate() {
    if (!manager) manager = PlayerManager();
}

void PlayerLevelUIController::OnEnable() {
    load_ = Patterns::SaveSystems::SaveController::OnLoadFinished().Add(this, [this] { UpdateInterface(); });
    level_ = Game::Player::PlayerLevelManager::OnLevelUpdate().Add(this, [this](float v) { UpdateValue(v); });
    // Comes after the subscription, so that the publish it asks for reaches UpdateValue and the
    // bar does not wait for the next change.
    if (auto* m = manager.Get()) m->UpdateUI();
}

void PlayerLevelUIController::OnDisable() {
    Patterns::SaveSystems::SaveController::OnLoadFinished().Remove(load_);
    Game::Player::PlayerLevelManager::OnLevelUpdate().Remove(level_);
    load_ = level_ = {};
}

void PlayerLevelUIController::UpdateInterface() {
    if (auto* m = manager.Get()) m->UpdateUI();
}

void PlayerLevelUIController::UpdateValue(float value) {
    // The current player's manager replaces the stored one, which may belong to an earlier player;
    // the stored one stays when no player is found.
    if (auto* found = PlayerManager()) manager = found;
    auto* m = manager.Get();
    if (auto* bonus = _bonusImage.Get(); bonus && m) {
        const float b = m->CalculateLevel(m->Experience() + m->BonusExperience());
        // Measured from the start of the current level. With value 3.4, a bonus level of 3.9 gives
        // 0.9 + 0 = 0.9, and 4.2 gives 0.2 + 1 = 1.2, so crossing a level passes 1 instead of
        // dropping back to 0.2.
        bonus->SetFillAmount(Fraction(b) + (std::floor(b) - std::floor(value)));
    }
    if (auto* text = _levelText.Get()) text->SetText(Engine::Format("{0} LVL", static_cast<int>(std::floor(value))));
    if (auto* fill = _fillImage.Get()) fill->SetFillAmount(Fraction(value));
}

}  // namespace Game::UI
