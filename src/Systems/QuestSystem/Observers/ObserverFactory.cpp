/*
 * Builds the observer for a quest condition in fixed steps: create the scene object, add the
 * component matching the action, then bind the quest and condition. The container does the
 * injection, so the dependencies are in place before SetObservableQuest runs. Failures are logged
 * and give a null observer, yet the created object remains available to the caller through the out
 * parameter.
 */
#include "Systems/QuestSystem/Observers/ObserverFactory.h"

#include "Systems/QuestSystem/Observers/AttackQuestObserver.h"
#include "Systems/QuestSystem/Observers/CraftQuestObserver.h"
#include "Systems/QuestSystem/Observers/EatQuestObserver.h"
#include "Systems/QuestSystem/Observers/EquipQuestObserver.h"
#include "Systems/QuestSystem/Observers/FeedQuestObserver.h"
#include "Systems/QuestSystem/Observers/GetItemQuestObserver.h"
#include "Systems/QuestSystem/Observers/HarvesterQuestObserver.h"
#include "Systems/QuestSystem/Observers/HasItemQuestObserver.h"
#include "Systems/QuestSystem/Observers/HasWorkbenchObserver.h"
#include "Systems/QuestSystem/Observers/LevelQuestObserver.h"
#include "Systems/QuestSystem/Observers/OpenMenuQuestObserver.h"
#include "Systems/QuestSystem/Observers/ParameterQuestObserver.h"
#include "Systems/QuestSystem/Observers/PlaceQuestObserver.h"
#include "Systems/QuestSystem/Observers/SleepQuestObserver.h"
#include "Systems/QuestSystem/Observers/TameQuestObserver.h"
#include "Systems/QuestSystem/Observers/TimerQuestObserver.h"
#include "Systems/QuestSystem/Observers/UnlockQuestObserver.h"
#include "Systems/QuestSystem/Observers/UseQuestObserver.h"
#include "engine/log/Debug.h"

namespace Systems::QuestSystem::Observers {

using Configurations::ActionType;

namespace {

// Maps an action to a component type. The type is a template argument, so it has to be named at
// compile time, and a new action needs its own case here as well as its include above.
QuestAbstractObserver* AddMember(Engine::Inject::Container& container, Engine::SceneObject* object, ActionType action) {
    switch (action) {
        case ActionType::Place: return container.InstantiateComponent<PlaceQuestObserver>(object);
        case ActionType::Craft: return container.InstantiateComponent<CraftQuestObserver>(object);
        case ActionType::Sleep: return container.InstantiateComponent<SleepQuestObserver>(object);
        case ActionType::GetItem: return container.InstantiateComponent<GetItemQuestObserver>(object);
        case ActionType::Attack: return container.InstantiateComponent<AttackQuestObserver>(object);
        case ActionType::Tame: return container.InstantiateComponent<TameQuestObserver>(object);
        case ActionType::OpenMenu: return container.InstantiateComponent<OpenMenuQuestObserver>(object);
        case ActionType::HasItem: return container.InstantiateComponent<HasItemQuestObserver>(object);
        case ActionType::Equip: return container.InstantiateComponent<EquipQuestObserver>(object);
        case ActionType::Eat: return container.InstantiateComponent<EatQuestObserver>(object);
        case ActionType::HasWorkbench: return container.InstantiateComponent<HasWorkbenchObserver>(object);
        case ActionType::Feed: return container.InstantiateComponent<FeedQuestObserver>(object);
        case ActionType::Level: return container.InstantiateComponent<LevelQuestObserver>(object);
        case ActionType::Unlock: return container.InstantiateComponent<UnlockQuestObserver>(object);
        case ActionType::Harvest: return container.InstantiateComponent<HarvesterQuestObserver>(object);
        case ActionType::Parameter: return container.InstantiateComponent<ParameterQuestObserver>(object);
        case ActionType::Use: return container.InstantiateComponent<UseQuestObserver>(object);
        case ActionType::Timer: return container.InstantiateComponent<TimerQuestObserver>(object);
    }
    // Reached when the value matches no case, for example a number cast to ActionType from data.
    // With no default label, compilers can warn about an enumerator that has no case.
    return nullptr;
}

}  // namespace

QuestAbstractObserver* ObserverFactory::GetObserver(const std::shared_ptr<Configurations::QuestCondition>& condition,
                                                    const std::shared_ptr<QuestUnit>& quest, const std::string& name,
                                                    Engine::SceneObject** made) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name);
    // Set before any check, so the caller gets the object on the failure paths too. Nothing here
    // destroys it when null is returned.
    if (made) *made = object;
    // The factory holds the container weakly and does not keep it alive; the lock holds it for the
    // length of this call, and an expired container takes the error path below.
    auto container = _container.lock();
    if (!container || !condition) {
        Engine::Debug::LogError("[Quests] observer \"" + name + "\": no container or no condition");
        return nullptr;
    }
    QuestAbstractObserver* observer = AddMember(*container, object, condition->QuestAction);
    if (!observer) {
        Engine::Debug::LogError("[Quests] observer \"" + name + "\": no observer for action " +
                                std::to_string(static_cast<int>(condition->QuestAction)));
        return nullptr;
    }
    // Has to come after the component is added: set-up may use injected members, as
    // HasWorkbenchObserver does when it asks its aggregator about past events. Set-up can complete
    // the condition before this call returns. A null quest is not rejected here; the base set-up
    // then leaves setUp_ false.
    observer->SetObservableQuest(quest, condition);
    return observer;
}

}  // namespace Systems::QuestSystem::Observers
