/*
 * Runs labelled test commands against the live quest system by sending the events and signals that
 * a giver's triggers or a quest's conditions call for. The tracker, manager, recorder and signals
 * arrive through Construct, so a command changes real quest state. Quests are broken down into
 * conditions, and each condition is translated into signals from its ids and data entries. A
 * missing dependency or an unusable entry ends the command with an exception, and whatever was
 * sent before it stays sent.
 */
#include "Systems/QuestSystem/Tests/QuestTester.h"

#include <charconv>
#include <stdexcept>

#include "CommonCode/Packages/SQLiteDatabase/DataService.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Constants/ItemTypes.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/DataBase/UltimateData.h"
#include "Systems/QuestSystem/Events/EventAggregator.h"
#include "Systems/QuestSystem/Helpers/QuestHelper.h"
#include "Systems/QuestSystem/QuestGameManager.h"
#include "Systems/QuestSystem/QuestGivers/AutoQuestGiver.h"
#include "Systems/QuestSystem/QuestTracker.h"
#include "engine/random/Random.h"
#include "engine/types/TypeRegistry.h"

namespace Systems::QuestSystem::Tests {

namespace {

using Configurations::ActionType;
using Configurations::QuestCondition;
using Helpers::QuestHelper;

// Never returns, so callers can use the checked value straight after the test.
[[noreturn]] void Fail(const std::string& text) { throw std::runtime_error("[QuestTester] " + text); }

// Returns a reference into the condition's own map, valid only as long as that entry exists.
const std::string& EntryOf(const QuestCondition& condition, const char* key) {
    const auto it = condition.AdditionalData.find(key);
    if (it == condition.AdditionalData.end())
        Fail("the condition (action " + Engine::TypeRegistry::EnumName(condition.QuestAction) + ") has no \"" + key +
             "\" entry");
    return it->second;
}

int CountOf(const QuestCondition& condition) {
    const std::string& text = EntryOf(condition, "Count");
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "3" passes, while "", " 3", "+3" and "3x" fail, since
    // from_chars skips neither blanks nor a plus sign. "-2" passes, and a loop up to it then runs
    // zero times.
    if (error != std::errc() || end != text.data() + text.size()) Fail("\"Count\" is not a whole number: " + text);
    return value;
}

}  // namespace

// Pairs labels with member function pointers. The table is built on first use and shared by all
// testers.
const std::vector<QuestTester::Command>& QuestTester::Commands() {
    static const std::vector<Command> commands = {
        {"Check giver fail", &QuestTester::CheckGiverFail},
        {"Check giver success", &QuestTester::CheckGiver},
        {"Check quest", &QuestTester::Check},
        {"Put quest to active and complete it", &QuestTester::PutQuestAndCompleteIt},
        {"Complete active quests", &QuestTester::CompleteActiveQuests},
    };
    return commands;
}

// The label must match exactly, including case. False means that no command has it; an exception
// thrown by the command passes through to the caller.
bool QuestTester::RunCommand(const std::string& label) {
    for (const Command& c : Commands())
        if (label == c.label) {
            (this->*c.run)();
            return true;
        }
    return false;
}

// Nothing is checked here: a missing dependency is reported by the command that first needs it, so
// commands that do without it still run.
void QuestTester::Construct(Engine::Ref<QuestGameManager> qGameManager, Engine::Ref<QuestTracker> questTracker,
                            std::shared_ptr<Events::EventAggregator> eventAggr,
                            std::shared_ptr<PlayerSignal> playerSignal, std::shared_ptr<CraftSignal> craftSignal,
                            std::shared_ptr<InventorySignal> invSignal, std::shared_ptr<AttackSignal> attackSignal) {
    _qGameManager = std::move(qGameManager);
    _questTracker = std::move(questTracker);
    _eventAggr = std::move(eventAggr);
    _playerSignal = std::move(playerSignal);
    _craftSignal = std::move(craftSignal);
    _invSignal = std::move(invSignal);
    _attackSignal = std::move(attackSignal);
}

void QuestTester::InjectFrom(Engine::Inject::Container& container) { container.Inject(*this); }

QuestGameManager& QuestTester::Manager() const {
    if (!_qGameManager) Fail("no quest manager (the quest context is not up)");
    return *_qGameManager;
}

QuestTracker& QuestTester::Tracker() const {
    if (!_questTracker) Fail("no quest tracker (the quest context is not up)");
    return *_questTracker;
}

Events::EventAggregator& QuestTester::Recorder() const {
    if (!_eventAggr) Fail("no event recorder (the quest context is not up)");
    return *_eventAggr;
}

// Fails on an unknown id, so callers get a quest that is never null.
std::shared_ptr<QuestUnit> QuestTester::BuiltQuest(std::int32_t id) const {
    auto quest = Tracker().GetQuest(id);
    if (!quest) Fail("there is no quest " + std::to_string(id));
    return quest;
}

// Reports the names of the giver's triggers whose flag equals `expected`: with A true and B false,
// passing true reports only A. A giver of another type reports nothing but still yields its quest
// id.
std::int32_t QuestTester::RecordGiverTriggers(bool expected) {
    // The shared pointer keeps the giver alive while the reported events let givers act.
    auto giver = Tracker().GetGiver(_questID);
    if (!giver) Fail("there is no quest giver of quest " + std::to_string(_questID));
    auto* triggers = dynamic_cast<QuestGivers::AutoQuestGiver*>(giver.get());
    if (triggers) {
        // A copy: recording lets givers act, which must not disturb this walk.
        const QuestGivers::AutoQuestGiver::TriggerMap map = triggers->Triggers();
        for (const auto& [name, flag] : map)
            if (flag == expected) Recorder().ReportEvent(name);
    }
    return giver->QuestID();
}

void QuestTester::CheckGiverFail() {
    const std::int32_t questId = RecordGiverTriggers(false);
    static_cast<void>(Tracker().GetQuest(questId));
    // Reaching this line means the false triggers were reported without an exception; it does not
    // depend on the quest's state.
    QuestHelper::Log("Failed giver state checked");
}

void QuestTester::CheckGiver() {
    const std::int32_t questId = RecordGiverTriggers(true);
    // Asked only after the triggers were reported, because the givers act on those events. The
    // giver may have added the quest by then, which Check tolerates.
    if (Tracker().IsComplete(questId)) {
        QuestHelper::Log("can't add quest because it's already complete");
        return;
    }
    QuestHelper::Log("success giver state checked");
    Check(questId);
}

// Works through the whole active list, not just the given quest: it fires the front quest's
// conditions, grants its rewards and removes it. Quests added along the way, such as those from a
// QuestReward, are taken up in later rounds.
void QuestTester::Check(std::int32_t questID) {
    QuestGameManager& manager = Manager();
    manager.AddQuest(Tracker().GetQuest(questID));  // none, or already listed: nothing
    // The round limit ends the loop even if new quests keep arriving or a quest stays in the list.
    for (int round = 0; round < MaxRounds && !manager.ActiveQuests().empty(); ++round) {
        // A copy of the pointer, not a reference to the list's front, keeps the quest usable when
        // firing or removal changes the list.
        const std::shared_ptr<QuestUnit> quest = manager.ActiveQuests().front();
        PushConditions(quest);
        manager.ApplyReward(quest);
        QuestHelper::Log("COMPLETE QUEST id:{0}", quest->ID);
        manager.RemoveQuest(quest);
    }
    QuestHelper::Log("test complete");
}

// Unlike Check, this neither grants rewards nor removes the quest; what follows is up to the
// listeners of the fired signals.
void QuestTester::PutQuestAndCompleteIt() {
    const auto quest = BuiltQuest(_questID);
    Manager().AddQuest(quest);
    PushConditions(quest);
}

void QuestTester::CompleteActiveQuests() {
    // Walks a copy, because a condition being met may change the manager's list and invalidate
    // iterators into it.
    const std::vector<std::shared_ptr<QuestUnit>> walk = Manager().ActiveQuests();
    for (const auto& quest : walk) PushConditions(quest);
}

void QuestTester::PushConditions(const std::shared_ptr<QuestUnit>& quest) {
    if (!quest || !quest->Conditions) return;
    // Shared condition objects; the list itself is not changed by firing.
    const auto conditions = *quest->Conditions;
    for (const auto& condition : conditions)
        if (condition) PushConditionEvent(quest, *condition);
}

// Sends the signals that describe the condition as met. Place and Eat repeat the signal once per
// unit, whereas the crafting and inventory cases send one signal per id with the count as text.
// Place with ids 4 and 7 and a count of 2 fires for 4, 7, 4, 7. Where signals go out per id, an
// empty id list sends nothing and raises no error.
void QuestTester::PushConditionEvent(const std::shared_ptr<QuestUnit>& /*quest*/, const QuestCondition& condition) {
    std::vector<std::string> ids;
    for (std::int32_t id : condition.ObjectIDs) ids.push_back(std::to_string(id));
    // Tests a signal at the moment of use, so an absent one matters only to conditions that fire
    // it.
    auto need = [](const auto& signal, const char* what) -> auto& {
        if (!signal) Fail(std::string("no ") + what + " (the quest context is not up)");
        return *signal;
    };
    switch (condition.QuestAction) {
        case ActionType::Place: {
            const int count = CountOf(condition);
            for (int i = 0; i < count; ++i)
                for (const auto& id : ids) need(_playerSignal, "player signal").Fire("PlaceItem", id);
            break;
        }
        case ActionType::Craft: {
            // A category takes precedence over the ids, which are then not used.
            if (condition.AdditionalData.count("Category")) {
                PushCraftOfCategory(condition.AdditionalData.at("Category"), EntryOf(condition, "Count"));
                break;
            }
            const std::string& count = EntryOf(condition, "Count");
            for (const auto& id : ids) need(_craftSignal, "craft signal").Fire("CompleteCraft", id, count);
            break;
        }
        case ActionType::Sleep: need(_playerSignal, "player signal").Fire("Sleep", ""); break;
        // Having and harvesting an item are both simulated by obtaining it, so the three actions
        // share one signal.
        case ActionType::GetItem:
        case ActionType::HasItem:
        case ActionType::Harvest: {
            const std::string& count = EntryOf(condition, "Count");
            for (const auto& id : ids) need(_invSignal, "inventory signal").Fire("GetItem", id, count);
            break;
        }
        case ActionType::Attack:
            // The first two ids form one pair sent in a single signal; further ids are ignored.
            if (ids.size() < 2) Fail("an attack condition needs two ids, it has " + std::to_string(ids.size()));
            need(_attackSignal, "attack signal").Fire("Attack", ids[0], ids[1]);
            break;
        case ActionType::Tame:
            for (const auto& id : ids) need(_playerSignal, "player signal").Fire("Tame", id);
            break;
        // Goes straight to the recorder, with no signal in between.
        case ActionType::OpenMenu: Recorder().ReportEvent("OpenMenu", EntryOf(condition, "Name")); break;
        case ActionType::Equip:
            for (const auto& id : ids) need(_invSignal, "inventory signal").Fire("EquipItem", id, "");
            break;
        case ActionType::Eat: {
            const int count = CountOf(condition);
            for (int i = 0; i < count; ++i)
                for (const auto& id : ids) need(_playerSignal, "player signal").Fire("Eat", id);
            break;
        }
        case ActionType::HasWorkbench: {
            const std::string& level = EntryOf(condition, "Level");
            // Id and level travel as one text: id 12 with level "3" is sent as "12|3".
            for (const auto& id : ids) need(_craftSignal, "craft signal").Fire("AddWorkbench", id + "|" + level, "");
            break;
        }
        case ActionType::Feed: need(_playerSignal, "player signal").Fire("Feed", ""); break;
        // These actions send nothing, so a quest with such a condition gets no event for it from
        // here.
        case ActionType::Level:
        case ActionType::Unlock:
        case ActionType::Parameter:
        case ActionType::Use:
        case ActionType::Timer: break;
    }
}

// Simulates crafting one randomly chosen item of the category, with the full count in a single
// signal. Every check comes before the Fire call, so a failed one means that nothing was sent.
void QuestTester::PushCraftOfCategory(const std::string& category, const std::string& count) {
    const auto type = Engine::TypeRegistry::EnumParse<Game::Constants::ItemTypes>(category);
    if (!type) Fail("\"" + category + "\" names no item type");
    auto db = Game::DataBase::DataBaseManager::BalanceDataBase();
    if (!db) Fail("no design database to pick a " + category + " item from");
    std::vector<std::int32_t> rows;
    // The item type is derived from the row's id through the converter, so the whole table is
    // scanned for matches.
    for (const auto& row : *db->Table<Patterns::Portable::SQLiteDatabase::UltimateData>())
        if (row && Game::Constants::BalanceConverter::ToItemType(row->Id) == *type) rows.push_back(row->Id);
    // Has to precede the draw, since an empty list has no valid index.
    if (rows.empty()) Fail("no design item of type " + category);
    // Relies on the upper bound of Range being exclusive: three rows need an index of 0, 1 or 2.
    const std::int32_t picked =
        rows[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(rows.size())))];
    if (!_craftSignal) Fail("no craft signal (the quest context is not up)");
    _craftSignal->Fire("CompleteCraft", std::to_string(picked), count);
}

}  // namespace Systems::QuestSystem::Tests
