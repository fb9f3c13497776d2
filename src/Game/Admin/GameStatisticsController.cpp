/*
 * Ties the creation of the statistics manager to the choice of a save id. The subscription lives
 * from OnEnable to OnDisable, paired through the kept token, so a disabled component asks for
 * nothing.
 */
#include "Game/Admin/GameStatisticsController.h"

#include "CodeLinked/Settings/GameSettings.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/Statistic/GameStatisticManager.h"
#include "engine/core/Runtime.h"
#include "engine/types/TypeRegistry.h"

namespace Game::Admin {

ENGINE_TYPE(GameStatisticsController, "Game.Admin.GameStatisticsController").Base<Engine::Component>();

void GameStatisticsController::OnStart() {
    // Missing settings count as no test version, and the object is then not kept.
    auto* settings = CodeLinked::Settings::GameSettings::Instance();
    if (settings && settings->IsTestVersion()) Engine::Runtime::Current().KeepAcrossLoads(Owner());
}

void GameStatisticsController::OnEnable() {
    onSaveId_ =
        Patterns::SaveSystems::SaveController::OnSaveIdSetted().Add(this, &GameStatisticsController::ProcessSaveId);
}

void GameStatisticsController::OnDisable() {
    Patterns::SaveSystems::SaveController::OnSaveIdSetted().Remove(onSaveId_);
}

// The id is not used; the signal alone matters.
void GameStatisticsController::ProcessSaveId(int /*saveId*/) {
    Game::Statistic::GameStatisticManager::CreateInstance();
}

}  // namespace Game::Admin
