#pragma once
// A developer tool for the quest system: five commands, run by hand over the quest of `_questID`
// while the game scene's quest context is up. They put quests into the active list and fire, for each
// condition, the signals a player doing the required action would cause, so that the observers
// complete the quests; they can apply rewards, remove quests and replay a giver's triggers.
//
// - CheckGiverFail(): the giver of `_questID` records each trigger expected not recorded (in map
//   order), so its check cannot pass.
// - CheckGiver(): records each trigger expected recorded; a giver whose quest is completed logs that
//   it cannot add it, else Check(giver's quest).
// - Check(): Check(_questID). Check(id): the built quest joins the active list, then at most
//   MaxRounds rounds over the front of the list: fire its conditions, apply its reward (granted only
//   when complete), remove it. Quests active before come first; quests added by rewards follow.
// - PutQuestAndCompleteIt(): the built quest joins the active list and its conditions fire; no
//   reward, the quest stays listed.
// - CompleteActiveQuests(): fires the conditions of each quest of the active list as it was when the
//   walk began (a quest a giver adds meanwhile waits for the next walk).
// A missing giver, quest or injected part, a condition without the entries its action reads, an
// attack with fewer than two ids, and a category that names no item type or matches no design row
// stop the command with a std::runtime_error naming the cause; what was fired before stays fired.
// Category picks draw from the engine's seeded random source. Log texts go to QuestHelper::Log.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Systems/QuestSystem/AttackSignal.h"
#include "Systems/QuestSystem/Configurations/QuestCondition.h"
#include "Systems/QuestSystem/CraftSignal.h"
#include "Systems/QuestSystem/InventorySignal.h"
#include "Systems/QuestSystem/PlayerSignal.h"
#include "Systems/QuestSystem/QuestUnit.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/inject/Container.h"

namespace Systems::QuestSystem {
class QuestGameManager;
class QuestTracker;
namespace Events {
class EventAggregator;
}
}  // namespace Systems::QuestSystem

namespace Systems::QuestSystem::Tests {

class QuestTester : public Engine::Component, public Engine::Inject::IInjectable {
public:
    static constexpr int MaxRounds = 30;

    // A command and the label the developer picks it by.
    struct Command {
        const char* label;
        void (QuestTester::*run)();
    };
    static const std::vector<Command>& Commands();
    // Runs the command of the label; false when no command has it.
    bool RunCommand(const std::string& label);

    // Scene data: the quest (and giver) the commands work on.
    std::int32_t _questID = 0;

    void Construct(Engine::Ref<QuestGameManager> qGameManager, Engine::Ref<QuestTracker> questTracker,
                   std::shared_ptr<Events::EventAggregator> eventAggr, std::shared_ptr<PlayerSignal> playerSignal,
                   std::shared_ptr<CraftSignal> craftSignal, std::shared_ptr<InventorySignal> invSignal,
                   std::shared_ptr<AttackSignal> attackSignal);
    void InjectFrom(Engine::Inject::Container& container) override;

    void CheckGiverFail();
    void CheckGiver();
    void Check() { Check(_questID); }
    void Check(std::int32_t questID);
    void PutQuestAndCompleteIt();
    void CompleteActiveQuests();

    void PushConditionEvent(const std::shared_ptr<QuestUnit>& quest, const Configurations::QuestCondition& condition);

private:
    QuestGameManager& Manager() const;
    QuestTracker& Tracker() const;
    Events::EventAggregator& Recorder() const;
    // The built quest of the id, or an error.
    std::shared_ptr<QuestUnit> BuiltQuest(std::int32_t id) const;
    void PushConditions(const std::shared_ptr<QuestUnit>& quest);
    // Records the giver's triggers whose expected flag is `expected`; gives the giver's quest id.
    std::int32_t RecordGiverTriggers(bool expected);
    void PushCraftOfCategory(const std::string& category, const std::string& count);

    Engine::Ref<QuestGameManager> _qGameManager;
    Engine::Ref<QuestTracker> _questTracker;
    std::shared_ptr<Events::EventAggregator> _eventAggr;
    std::shared_ptr<PlayerSignal> _playerSignal;
    std::shared_ptr<CraftSignal> _craftSignal;
    std::shared_ptr<InventorySignal> _invSignal;
    std::shared_ptr<AttackSignal> _attackSignal;
};

}  // namespace Systems::QuestSystem::Tests
