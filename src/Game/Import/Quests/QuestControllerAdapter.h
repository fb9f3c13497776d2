#pragma once
// Scene access to the imported quest manager: a controller over the empty model. QuestManager() is
// the registered manager (looked up at each use) or none; GetQuestConfig answers none without one.
// Nothing in the game places it.
#include <cstdint>
#include <memory>

#include "Architecture/Core/Controller/ControllerMono.h"
#include "Game/Import/Quests/QuestManager.h"

namespace Game::Import::Quests {

class QuestControllerAdapter : public Architecture::Core::Controller::ControllerMono<> {
public:
    Quests::QuestManager* QuestManager() const;
    std::shared_ptr<const Data::QuestData> GetQuestConfig(std::int64_t questId) const;
};

}  // namespace Game::Import::Quests

ENGINE_TYPE_AS(ImportQuestsQuestControllerAdapter, Game::Import::Quests::QuestControllerAdapter,
               "Game.Import.Quests.QuestControllerAdapter")
    .Implements<Architecture::Core::Controller::IController>();
