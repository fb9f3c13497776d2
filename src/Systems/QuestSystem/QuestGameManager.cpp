/*
 * Keeps the list of active quests and moves each one through Complete to RewardApplied. AddQuest
 * subscribes the manager to the quest and makes its condition observers; a later change of the
 * quest comes back through OnQuestUpdatedHandler, which decides whether it is complete. Methods
 * that change the list refresh the subscriptions before they raise their event, so listeners see
 * the list already updated. ApplyReward is a separate step that has to be called from outside once
 * the quest is Complete.
 */
#include "Systems/QuestSystem/QuestGameManager.h"

#include <algorithm>
#include <exception>

#include "Systems/QuestSystem/Helpers/QuestHelper.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/Format.h"
#include "engine/types/TypeRegistry.h"

namespace Systems::QuestSystem {

using Configurations::QuestState;
using Helpers::QuestHelper;

void QuestGameManager::Construct(std::shared_ptr<Observers::ObserverFactory> observerFactory) {
    _observerFactory = std::move(observerFactory);
}

void QuestGameManager::OnCreate() {
    // The handler is added before Load, and its token is kept so that OnDestroyed can take it off
    // again; without a scene manager the token stays empty and there is nothing to remove.
    if (Engine::SceneManager::HasCurrent())
        sceneLoaded_ = Engine::SceneManager::Current().SceneLoaded.Add(
            this, [this](Engine::Scene& scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    Load();
}

void QuestGameManager::OnDestroyed() {
    if (sceneLoaded_ && Engine::SceneManager::HasCurrent())
        Engine::SceneManager::Current().SceneLoaded.Remove(sceneLoaded_);
}

void QuestGameManager::Load() {
    RefreshSubscriptions();
    CreateQuestObservers();
}

// Runs after each scene load to make observers for the active quests again where their objects are
// no longer found.
void QuestGameManager::OnSceneLoaded(Engine::Scene&, Engine::LoadSceneMode) { CreateQuestObservers(); }

bool QuestGameManager::QuestOnTrack(const QuestPtr& quest) const {
    return std::any_of(_activeQuests.begin(), _activeQuests.end(),
                       [&](const QuestPtr& q) { return SameQuest(q, quest); });
}

bool QuestGameManager::AddQuest(const QuestPtr& quest) {
    // Refuses null and any quest that SameQuest matches with an active one, so the list holds no
    // duplicates.
    if (!quest || QuestOnTrack(quest)) return false;
    _activeQuests.push_back(quest);
    // Must come before the observers are made: an observer may complete its quest at once, and the
    // manager hears of that only if it is already subscribed. In that case OnQuestComplete is
    // raised before OnQuestAdded.
    RefreshSubscriptions();
    CreateQuestObservers();
    QuestHelper::Log("Quest added!");
    OnQuestAdded.Raise(quest);
    return true;
}

bool QuestGameManager::RemoveQuest(const QuestPtr& quest) {
    if (!quest) return false;
    auto it = std::find_if(_activeQuests.begin(), _activeQuests.end(),
                           [&](const QuestPtr& q) { return SameQuest(q, quest); });
    if (it == _activeQuests.end()) return false;
    _activeQuests.erase(it);
    RefreshSubscriptions();
    QuestHelper::Log("Quest removed");
    // Listeners get the pointer the caller passed, which may be another object than the one
    // erased, since the match is by SameQuest.
    OnQuestRemoved.Raise(quest);
    return true;
}

bool QuestGameManager::CompleteQuest(const QuestPtr& quest) {
    // This refusal also ends the recursion: SetState below re-enters OnQuestUpdatedHandler, which
    // calls this method again and gets false, as the state is already Complete.
    if (!quest || quest->State() == QuestState::Complete || quest->State() == QuestState::RewardApplied) return false;
    quest->SetState(QuestState::Complete);
    RefreshSubscriptions();
    QuestHelper::Log("quest completed!");
    OnQuestComplete.Raise(quest);
    return true;
}

bool QuestGameManager::ApplyReward(const QuestPtr& quest) {
    if (!quest || quest->State() != QuestState::Complete) return false;
    QuestHelper::Log("Apply reward");
    // In list order, each reward once: one that throws is logged and ends the grant with the quest
    // still Complete; pressing again grants only the rewards not yet applied.
    for (const auto& reward : quest->Rewards) {
        // The applied mark is what makes a second try possible: if the second of three rewards
        // throws, the next call skips the first and starts at the second.
        if (!reward || reward->IsRewardApplied()) continue;
        try {
            reward->ApplyReward();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(
                Engine::Format("[Quests] quest {0}: reward {1} failed: {2}; the quest stays Complete", quest->ID,
                               reward->RewardType, e.what()));
            return false;
        }
    }
    // Reached only when no reward threw; a quest with an empty reward list comes here directly.
    quest->SetState(QuestState::RewardApplied);
    return true;
}

QuestGameManager::QuestPtr QuestGameManager::GetQuest(int id) const {
    for (const auto& q : _activeQuests)
        if (q->ID == id) return q;
    Engine::Debug::Log("unable to find quest!");
    return nullptr;
}

void QuestGameManager::CreateQuestObservers() {
    // a copy: an observer made here may complete its quest and change the list
    auto quests = _activeQuests;
    for (const auto& quest : quests)
        if (quest->State() != QuestState::Complete) CreateQuestObserver(quest);
}

void QuestGameManager::CreateQuestObserver(const QuestPtr& quest) {
    // A quest without conditions gets no observers, though OnQuestUpdatedHandler counts it as
    // complete on its first update.
    if (!quest->Conditions) return;
    static const Engine::TypeInfo* actionType = Engine::TypeRegistry::Find(typeid(Configurations::ActionType));
    // Copied because making an observer may change the quest while the loop is still running.
    const auto conditions = *quest->Conditions;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const auto& condition = conditions[i];
        if (!condition) continue;
        const auto n = static_cast<std::int64_t>(condition->QuestAction);
        // Falls back to the number when the type registry has no name for the action, so the
        // object name can be built either way.
        auto actionName = actionType ? actionType->EnumName(n) : std::nullopt;
        // The index keeps two conditions with the same action apart: quest 7 with two Eat
        // conditions gives "!QuestObserver7Eat0" and "!QuestObserver7Eat1".
        const std::string name = Engine::Format("!QuestObserver{0}{1}{2}", quest->ID,
                                                actionName ? *actionName : std::to_string(n), static_cast<int>(i));
        // The name is the only record of what was already made. This method runs after every
        // addition and scene load, so the format must stay stable or observers would be made
        // twice.
        if (Engine::Runtime::Current().FindObject(name)) return;
        Engine::SceneObject* made = nullptr;
        Engine::Component* observer =
            _observerFactory ? _observerFactory->GetObserver(condition, quest, name, &made) : nullptr;
        // The factory can hand back an object through the out parameter without an observer
        // component; that object is parented too.
        Engine::SceneObject* object = observer ? observer->Owner() : made;
        if (object && Owner()) object->GetTransform().SetParent(&GetTransform(), false);
    }
}

// Removes before adding, so that a quest already subscribed ends up with one handler, not two,
// however often this runs.
void QuestGameManager::RefreshSubscriptions() {
    for (const auto& q : _activeQuests) q->OnValuesUpdateUnit.Remove(this, &QuestGameManager::OnQuestUpdatedHandler);
    for (const auto& q : _activeQuests) q->OnValuesUpdateUnit.Add(this, &QuestGameManager::OnQuestUpdatedHandler);
}

void QuestGameManager::OnQuestUpdatedHandler(const QuestPtr& quest) {
    bool complete = true;
    // A null condition is ignored, and one unfinished condition is enough to hold the quest back.
    if (quest->Conditions)
        for (const auto& condition : *quest->Conditions)
            if (condition && !QuestUnit::IsComplete(*condition)) complete = false;
    if (complete) CompleteQuest(quest);
    OnQuestUpdate.Raise(quest);
}

}  // namespace Systems::QuestSystem
