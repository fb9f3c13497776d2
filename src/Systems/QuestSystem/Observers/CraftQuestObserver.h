#pragma once
// Counts crafted items (counter "o_craft" + suffix, or "o_craft" alone in category mode), the sum
// clamped to 0..target. Item mode: the crafted id is listed. Category mode (no ids): the crafted
// item's type is "Category" (an item type name, required).
#include <string>

#include "Game/Constants/ItemTypes.h"
#include "Systems/QuestSystem/CraftSignal.h"
#include "Systems/QuestSystem/Observers/SignalQuestObserver.h"

namespace Systems::QuestSystem::Observers {

class CraftQuestObserver : public SignalQuestObserver<CraftSignal, std::string, std::string, std::string> {
public:
    void SetObservableQuest(const std::shared_ptr<QuestUnit>& quest,
                            const std::shared_ptr<Configurations::QuestCondition>& condition) override;
    void SetInitialProgress() override;
    void UpdateQuestState() override;

protected:
    void OnReport(std::string, std::string, std::string) override;

private:
    bool _categoryMode = false;
    Game::Constants::ItemTypes _category = Game::Constants::ItemTypes::Destroy;
    int reported_ = 0;
};

}  // namespace Systems::QuestSystem::Observers
