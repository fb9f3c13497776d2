#pragma once
// A quest context as the game scene builds it (the event installer with its save observer, then the
// quest installer, no journal scene), over quest documents given as text resources, on an engine
// fixture of choice.
#include <memory>
#include <string>

#include "Systems/QuestSystem/Events/EventAggregator.h"
#include "Systems/QuestSystem/GameSceneInstaller.h"
#include "Systems/QuestSystem/QuestGameManager.h"
#include "Systems/QuestSystem/QuestInstaller.h"
#include "Systems/QuestSystem/QuestTracker.h"
#include "engine/inject/InjectionContext.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "support/EngineFixture.h"

namespace Testing {

// Quest 1: open the craft menu (rewards: coins). Quest 12: eat, place, hold (three conditions).
// Quest 3: sleep, repeatable. Givers: quest 1 on two true triggers; quest 3 on one false trigger.
inline const char* kQuestDocument = R"([
  {"ID": 1, "Conditions": [{"QuestAction": "OpenMenu", "AdditionalData": {"Name": "Craft"}}],
   "Rewards": [{"RewardType": "Coins", "_value": 10}],
   "LocalizationKeys": {"Title": "Quests.Q1.Title", "Phrase": "Quests.Q1.Phrase"}},
  {"ID": 12, "Conditions": [
     {"QuestAction": "Eat", "ObjectIDs": [5], "AdditionalData": {"Count": "1", "progress_percent": "1"}},
     {"QuestAction": 0, "ObjectIDs": [6], "AdditionalData": {"progress_percent": "0.5"}},
     {"QuestAction": "HasItem", "ObjectIDs": [7]}],
   "LocalizationKeys": {"Title": "Quests.Q12.Title"}},
  {"ID": 3, "IsRepeatable": true, "Conditions": [{"QuestAction": "Sleep"}]}
])";
inline const char* kGiverDocument = R"([
  {"QuestID": 1, "Triggers": {"OpenMenuCraft": true, "StatsHealth|50|True": true}},
  {"QuestID": 3, "Triggers": {"NeverRecorded": false}}
])";

template <class Base>
class QuestFixtureOn : public Base {
protected:
    // Builds the context over the given documents (none: the resource is missing).
    void BuildQuests(const char* quests = kQuestDocument, const char* givers = kGiverDocument) {
        if (quests) resources.Add("Quests/TempConfig", std::make_shared<Engine::TextAsset>("TempConfig", quests));
        if (givers) resources.Add("Quests/QuestGivers", std::make_shared<Engine::TextAsset>("QuestGivers", givers));
        auto* root = Engine::SceneObject::Create("QuestContext");
        auto* events = root->AddComponent<Systems::QuestSystem::GameSceneInstaller>();
        events->_installSave = true;
        auto* quest = root->AddComponent<Systems::QuestSystem::QuestInstaller>();
        quest->_loadUIScene = false;
        auto* context = root->AddComponent<Engine::Inject::InjectionContext>();
        context->AddInstaller(events);
        context->AddInstaller(quest);
        context->Build();
        container = context->GetContainer();
    }
    Systems::QuestSystem::QuestGameManager& Manager() {
        auto m = container->ResolveComponent<Systems::QuestSystem::QuestGameManager>();
        EXPECT_TRUE(m);
        return *m;
    }
    Systems::QuestSystem::QuestTracker& Tracker() {
        auto t = container->ResolveComponent<Systems::QuestSystem::QuestTracker>();
        EXPECT_TRUE(t);
        return *t;
    }
    std::shared_ptr<Systems::QuestSystem::Events::EventAggregator> Recorder() {
        return container->Resolve<Systems::QuestSystem::Events::EventAggregator>();
    }

    Engine::Resources resources;
    std::shared_ptr<Engine::Inject::Container> container;
};

using QuestFixture = QuestFixtureOn<EngineFixture>;

}  // namespace Testing
