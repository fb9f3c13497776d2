/*
 * Has the data service fill both lists and raises OnConfigsLoaded from the completion callback, so
 * a failed load raises nothing.
 */
#include "Systems/QuestSystem/Data/QuestDataController.h"

namespace Systems::QuestSystem::Data {

void QuestDataController::Construct(std::shared_ptr<IDataService> dataService) {
    dataService_ = std::move(dataService);
    Load();
}

void QuestDataController::Load() {
    if (!dataService_) return;
    dataService_->Load(configuration_, questGivers_, [this] { OnConfigsLoaded.Raise(); });
}

}  // namespace Systems::QuestSystem::Data
