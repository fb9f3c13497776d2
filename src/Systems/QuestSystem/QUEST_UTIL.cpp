/*
 * Gives a developer shortcuts into the quest system: load a test scene, print sample documents,
 * fire sample signals and hand out rewards. Construct stores the two signals and the manager that
 * the commands use. The push commands and ApplyRewards do nothing when their dependency is absent,
 * so they can be pressed before injection.
 */
#include "Systems/QuestSystem/QUEST_UTIL.h"

#include "Systems/QuestSystem/Configurations/QuestConfig.h"
#include "Systems/QuestSystem/Configurations/QuestGiverConfig.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"
#include "Systems/QuestSystem/QuestGameManager.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/serialization/JsonSerializer.h"

namespace Systems::QuestSystem {

using namespace Configurations;

namespace {
// Shared by both generators; it writes enum values by name, so the sample shows a condition's
// action as a readable word, not a number.
template <class V>
void LogDocument(const V& value) {
    Engine::JsonSerializerSettings settings;
    settings.Indented = true;
    settings.EnumsAsNames = true;
    Engine::Debug::Log(Engine::JsonSerializer::Serialize(value, &settings));
}
}  // namespace

void QUEST_UTIL::Construct(std::shared_ptr<EventAggregatorSignal> signal, std::shared_ptr<PlayerSignal> playerSignal,
                           Engine::Ref<QuestGameManager> gameManager) {
    _signal = std::move(signal);
    _playerSignal = std::move(playerSignal);
    _qGameManager = gameManager;
}

void QUEST_UTIL::LoadSc() {
    if (!Engine::SceneManager::HasCurrent() || !Engine::SceneManager::Current().CanLoad("questTest")) {
        Engine::Debug::LogWarning("[QUEST_UTIL] no scene \"questTest\" to load", this);
        return;
    }
    Engine::SceneManager::Current().LoadScene("questTest", Engine::LoadSceneMode::Additive);
}

void QUEST_UTIL::GenerateQuestConfig() {
    auto quest = std::make_shared<QuestConfig>();
    quest->ID = 0;
    quest->IsRepeatable = false;
    quest->Rewards = {
        std::make_shared<Rewards::RewardItem>(Helpers::QuestConstants::REWARD_COINS, Engine::AnyValue::Integer(10)),
        std::make_shared<Rewards::RewardItem>(Helpers::QuestConstants::REWARD_EXP, Engine::AnyValue::Integer(10))};
    // The sample asks for three of object 13 to be eaten; the count is stored as text, "3", in the
    // additional data.
    auto condition = std::make_shared<QuestCondition>();
    condition->QuestAction = ActionType::Eat;
    condition->ObjectIDs = {13};
    condition->AdditionalData[Helpers::QuestConstants::ADDITIONAL_COUNT] = std::string("3");
    quest->Conditions = std::vector<std::shared_ptr<QuestCondition>>{condition};
    // Wrapped in a list of one, so that the output has a list at its top level.
    LogDocument(std::vector<std::shared_ptr<QuestConfig>>{quest});
}

void QUEST_UTIL::GenerateQuestGivers() {
    auto giver = std::make_shared<QuestGiverConfig>();
    giver->QuestID = 0;
    giver->Triggers["newTrigger"] = true;
    LogDocument(std::vector<std::shared_ptr<QuestGiverConfig>>{giver});
}

// Goes through the event signal that QuestTracker listens to, unlike the eat and place commands,
// which use the player signal.
void QUEST_UTIL::PushGetLevelEvent() {
    if (_signal) _signal->Fire("GetLevel3");
}

void QUEST_UTIL::PushEatEvent() {
    if (_playerSignal) _playerSignal->Fire("Eat", "9");
}

void QUEST_UTIL::PushPlaceEvent() {
    if (_playerSignal) _playerSignal->Fire("PlaceItem", "Bed");
}

void QUEST_UTIL::ApplyRewards() {
    QuestGameManager* manager = _qGameManager.Get();
    if (!manager) return;
    // Copies the list, because rewarding a quest changes its state and so runs listeners that may
    // add or remove active quests during the loop.
    auto quests = manager->ActiveQuests();
    for (const auto& quest : quests)
        if (quest->State() == QuestState::Complete) manager->ApplyReward(quest);
}

}  // namespace Systems::QuestSystem
