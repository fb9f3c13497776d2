/*
 * Records answered construction upgrades in the statistics model. Subscribe puts the handler on
 * the event bus and Unsubscribe takes it off again; in between, each event's source id is turned
 * into an item name that keys the entry.
 */
#include "Game/NewScripts/CoreLogic/Statistics/Craft/WorkbenchController.h"

#include "Architecture/EventManager/EventManager.h"
#include "Game/Constants/BalanceConverter.h"
#include "engine/log/Debug.h"

namespace Game::NewScripts::CoreLogic::Statistics::Craft {

void WorkbenchController::Subscribe() {
    ControllerMono::Subscribe();
    if (auto* bus = EventManager()) bus->SubscribeTo(this, &WorkbenchController::UpgradeCraftEventHandler);
}

void WorkbenchController::Unsubscribe() {
    ControllerMono::Unsubscribe();
    // Names the same receiver and handler as Subscribe, so the two calls must be changed together.
    if (auto* bus = EventManager()) bus->UnSubscribeTo(this, &WorkbenchController::UpgradeCraftEventHandler);
}

void WorkbenchController::UpgradeCraftEventHandler(
    Game::BuildSystem::Upgrade::UpgradeController::ConstructionUpgradeEvent& e) {
    auto* model = Model();
    auto data = model ? model->Data() : nullptr;
    if (!data) {
        Engine::Debug::LogWarning("[Statistics.WorkbenchController] No workbench model: the answer is not counted",
                                  this);
        return;
    }
    const auto name = Game::Constants::BalanceConverter::ToName(e.SourceId);
    if (!name) return;  // ToName logged the unknown id
    // The map's operator[] creates a missing entry, so a repeated answer for one name leaves a
    // single entry and its Level untouched.
    data->WorkbenchData[*name].WorkbenchType = *name;
}

}  // namespace Game::NewScripts::CoreLogic::Statistics::Craft
