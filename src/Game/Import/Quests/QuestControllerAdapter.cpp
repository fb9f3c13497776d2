/*
 * Looks up the registered quest manager on each call, through the architecture root and its
 * models, and yields null as soon as one link is missing, so callers must test what they get.
 */
#include "Game/Import/Quests/QuestControllerAdapter.h"

#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Model/ModelManager.h"

namespace Game::Import::Quests {

Quests::QuestManager* QuestControllerAdapter::QuestManager() const {
    auto* root = Architecture::Core::AbstractArchitectureManager::Instance();
    auto* models = root ? root->ModelManager() : nullptr;
    return models ? models->GetModel<Quests::QuestManager>() : nullptr;
}

std::shared_ptr<const Data::QuestData> QuestControllerAdapter::GetQuestConfig(std::int64_t questId) const {
    Quests::QuestManager* manager = QuestManager();
    return manager ? manager->GetQuestData(questId) : nullptr;
}

}  // namespace Game::Import::Quests
