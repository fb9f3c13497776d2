/*
 * Rewrites up to three text fields from the experience statistics on each frame in which the panel
 * is active. The averages come from the statistics manager and the level from the player, so the
 * first two texts need no player. An unwired text field is skipped.
 */
#include "CommonCode/Tools/Admin/GameStatisticsUIController.h"

#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Statistic/GameStatisticManager.h"
#include "engine/text/Invariant.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Admin {

ENGINE_TYPE(GameStatisticsUIController, "Tools.Admin.GameStatisticsUIController")
    .Base<Architecture::Core::View::UIController>();

using Engine::Invariant::FormatFloat;

void GameStatisticsUIController::OnFrame() {
    if (IsActive()) UpdateTexts();
}

void GameStatisticsUIController::UpdateTexts() {
    auto* manager = Game::Statistic::GameStatisticManager::Instance();
    // Without a manager the texts keep what they last showed.
    if (!manager) return;
    auto& statistic = manager->PlayerLevel();
    if (auto* text = _minuteText.Get())
        text->SetText("Period \"Last Minute\" \n Experience/Second " +
                      FormatFloat(statistic.AverageTimeExperience(60)) + " ");
    if (auto* text = _sessionText.Get())
        text->SetText("Period \"Session : " + std::to_string(manager->SessionId()) +
                      "\" \n Experience/Second : " + FormatFloat(statistic.AverageSessionExperience()) + " ");
    // The level part comes last because it can return early: a text added below it would not be
    // updated when there is no player.
    auto* text = _levelText.Get();
    if (!text) return;
    auto* player = Game::Player::PlayerObject::Instance();
    auto* levels = player ? player->LevelController.Get() : nullptr;
    if (!levels) {
        text->SetText(" No Player ");
        return;
    }
    const std::int32_t level = levels->Level();
    text->SetText("Period \"Level : " + std::to_string(level) +
                  "\" \n  Experience/Second : " + FormatFloat(statistic.AverageLevelExperience(level)));
}

}  // namespace Tools::Admin
