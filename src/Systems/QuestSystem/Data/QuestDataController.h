#pragma once
// Owns the loaded quest definitions and givers. Injection hands it the data service, and it loads
// at once, so the lists exist before any other quest object is injected. The lists are absent
// before a load and after a load that failed (the quest system then has no quest and no giver).
#include <memory>

#include "Systems/QuestSystem/Data/IDataService.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Systems::QuestSystem::Data {

class QuestDataController : public Engine::Component {
public:
    const QuestConfigList& Configuration() const { return configuration_; }
    const QuestGiverList& QuestGivers() const { return questGivers_; }

    // Raised after each load that succeeded.
    Engine::Event<> OnConfigsLoaded;

    void Construct(std::shared_ptr<IDataService> dataService);
    void Load();

private:
    std::shared_ptr<IDataService> dataService_;
    QuestConfigList configuration_;
    QuestGiverList questGivers_;
};

}  // namespace Systems::QuestSystem::Data
