#pragma once
// Reads the quest and giver documents from built-in text resources: the first of the two paths it
// is made with is the quests', the second the givers'.
#include <string>
#include <vector>

#include "Systems/QuestSystem/Data/IDataService.h"
#include "engine/serialization/ParseResult.h"

namespace Systems::QuestSystem::Data {

class DummyDataService : public IDataService {
public:
    DummyDataService() = default;
    // Injection: the bound path texts, in binding order.
    void Construct(std::vector<std::string> paths);

    void Load(QuestConfigList& quests, QuestGiverList& givers, const std::function<void()>& onComplete) override;

    // Parses a quests document: a JSON array of quest records, each with its Conditions list.
    static Engine::ParseResult<std::vector<std::shared_ptr<Configurations::QuestConfig>>> ParseQuests(
        const std::string& text);
    static Engine::ParseResult<std::vector<std::shared_ptr<Configurations::QuestGiverConfig>>> ParseGivers(
        const std::string& text);

    std::string _resPath;
    std::string _questGiversPath;
};

}  // namespace Systems::QuestSystem::Data
