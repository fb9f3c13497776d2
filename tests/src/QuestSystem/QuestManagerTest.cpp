/*
 * Tests the event recorder, quest manager, tracker and observer objects together on the fixture's
 * default documents. Signals go to the recorder, which stores a value under an event name and
 * announces the name; the tracker then checks its givers and may have the manager add a quest.
 * From there the manager owns the quest's way through its states, and removal fills the tracker's
 * completed set. Tests start from a fresh context, but the manager's events are static, so
 * handlers added to them must be taken off again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QuestFixture.h"
#include "Systems/QuestSystem/CraftSignal.h"
#include "Systems/QuestSystem/Helpers/QuestConstants.h"
#include "Systems/QuestSystem/PlayerSignal.h"
#include "Systems/QuestSystem/QUEST_UTIL.h"
#include "Systems/QuestSystem/QuestUIReporter.h"

namespace {

using namespace Systems::QuestSystem;
using Configurations::QuestState;
using Helpers::QuestConstants;
using Strings = std::vector<std::string>;

class QuestManagerTest : public Testing::QuestFixture {
protected:
    QuestManagerTest() { BuildQuests(); }
    // The handlers capture locals of the test and this fixture, while the static events outlive
    // both; one left behind would be called with dangling references in a later test. The list
    // does not say which event a token came from, so removal is tried on all three.
    ~QuestManagerTest() override {
        for (auto token : tokens) {
            QuestGameManager::OnQuestAdded.Remove(token);
            QuestGameManager::OnQuestUpdate.Remove(token);
            QuestGameManager::OnQuestComplete.Remove(token);
        }
    }
    std::shared_ptr<QuestUnit> Quest(int id) { return Tracker().GetQuest(id); }
    bool Exists(const std::string& name) { return runtime->FindObject(name) != nullptr; }

    std::vector<Engine::EventToken> tokens;
    // What the callbacks saw, in the order they ran; tests compare it whole to pin down the
    // sequence.
    Strings trace;
};

TEST_F(QuestManagerTest, RecorderKeepsTheLastValueAndFiresEachRecording) {
    auto recorder = Recorder();
    auto events = container->Resolve<EventAggregatorSignal>();
    events->Listen([&](std::string name) { trace.push_back(name); });
    auto* reporter = Engine::SceneObject::Create("Menu")->AddComponent<QuestUIReporter>();
    reporter->Construct(recorder);

    // A name never recorded reads as "0", while one recorded without a value reads as empty text.
    // IsEventRecived tells the two apart without relying on the value.
    EXPECT_EQ(recorder->GetEventValue("OpenMenu"), "0");
    // One report makes two recordings: "OpenMenu" with the value "Craft", then "OpenMenuCraft"
    // with no value. Triggers can therefore ask for one particular menu by name alone.
    reporter->ReportUIEvent("Craft");
    EXPECT_EQ(trace, (Strings{"OpenMenu", "OpenMenuCraft"}));
    EXPECT_EQ(recorder->GetEventValue("OpenMenu"), "Craft");
    EXPECT_EQ(recorder->GetEventValue("OpenMenuCraft"), "");
    EXPECT_TRUE(recorder->IsEventRecived("OpenMenuCraft"));

    auto craft = container->Resolve<CraftSignal>();
    craft->Fire("CompleteCraft", "11000004", "2");
    // The key is the event name joined with the first argument, and the second is the value. Both
    // calls share the key "CompleteCraft11000004", so 5 replaces 2 and the two are not summed.
    craft->Fire("CompleteCraft", "11000004", "5");
    EXPECT_EQ(recorder->GetEventValue("CompleteCraft11000004"), "5");
    container->Resolve<AttackSignal>()->Fire("Attack", "13000008", "13000011");
    EXPECT_EQ(recorder->GetEventValue("Attack13000008"), "13000011");

    auto copy = recorder->GetRecievedEvents();
    // Setting the events replaces the whole map, so "OpenMenu" is gone; the map taken before is a
    // copy and still has it.
    recorder->SetRecievedEvents({{"Sleep", ""}});
    EXPECT_FALSE(recorder->IsEventRecived("OpenMenu"));
    EXPECT_EQ(copy.count("OpenMenu"), 1u);
}

// The cases share one context and build on each other: quest 3 is added, completed, rewarded and
// removed by successive rows. Moving or dropping a row changes what the later ones expect.
TEST_F(QuestManagerTest, ManagerAndTrackerCases) {
    struct Case {
        const char* what;
        std::function<std::string()> run;
        const char* expected;
    };
    auto yes = [](bool b) { return std::string(b ? "true" : "false"); };
    int added = 0;
    tokens.push_back(QuestGameManager::OnQuestAdded.Add([&](const auto&) { ++added; }));
    const Case cases[] = {
        {"adding twice",
         [&] {
             // The two calls run from left to right, so a is the first attempt. The count of 1
             // shows that the refused one raises no OnQuestAdded.
             auto a = Manager().AddQuest(Quest(3)), b = Manager().AddQuest(Quest(3));
             return yes(a) + " " + yes(b) + " " + std::to_string(added);
         },
         "true false 1"},
        {"adding none or an id nobody built", [&] { return yes(Manager().AddQuest(Tracker().GetQuest(99))); }, "false"},
        {"completing twice",
         [&] {
             auto a = Manager().CompleteQuest(Quest(3)), b = Manager().CompleteQuest(Quest(3));
             return yes(a) + " " + yes(b);
         },
         "true false"},
        {"rewards on a New quest", [&] { return yes(Manager().ApplyReward(Quest(12))); }, "false"},
        {"rewards once Complete",
         [&] {
             // Quest 3 is Complete from the row before, and 4 is the number of RewardApplied.
             auto a = Manager().ApplyReward(Quest(3));
             return yes(a) + " " + std::to_string(static_cast<int>(Quest(3)->State()));
         },
         "true 4"},
        {"removal fills the completed set unless repeatable",
         [&] {
             // Quest 1 goes into the completed set although it was never completed: removal alone
             // decides, unless the quest is repeatable as quest 3 is. The second removal of quest
             // 3 fails because it is no longer active.
             Manager().AddQuest(Quest(1));
             auto a = Manager().RemoveQuest(Quest(1)), b = Manager().RemoveQuest(Quest(3)),
                  c = Manager().RemoveQuest(Quest(3));
             std::string done;
             for (int id : Tracker().CompletedQuests()) done += std::to_string(id);
             return yes(a) + yes(b) + yes(c) + " done " + done;
         },
         "truetruefalse done 1"},
        {"active lookup", [&] { return std::string(Manager().GetQuest(12) ? "found" : "none"); }, "none"},
        {"progress 1 + 0.5 + none", [&] { return std::to_string(Quest(12)->GetProgress()); }, "0.500000"},
        {"progress that is not a number counts 0",
         [&] {
             (*Quest(12)->Conditions)[1]->AdditionalData[QuestConstants::ADDITIONAL_PROGRESS_PERCENT] = "half";
             // Progress is the mean over all conditions, and one without an entry counts as 0.
             // With "half" read as 0 this is (1 + 0 + 0) / 3 = 0.333333; with 0.5 it was 1.5 / 3 =
             // 0.5. The good value is put back before the row ends, for the rows that follow.
             auto p = std::to_string(Quest(12)->GetProgress());
             (*Quest(12)->Conditions)[1]->AdditionalData[QuestConstants::ADDITIONAL_PROGRESS_PERCENT] = "0.5";
             return p + " " + yes(log.Has(Engine::LogLevel::Warning, "progress \"half\" is not a number"));
         },
         "0.333333 true"},
        {"localization", [&] { return Quest(12)->GetTitle() + " " + Quest(12)->GetPhrase(); },
         "Quests.Q12.Title Phrase"},
        {"observer objects, stopping at the first one that exists",
         [&] {
             // Takes the name that the second condition's observer would get. The first observer
             // is made, the second finds its name in use, and the third is then not made either.
             Engine::SceneObject::Create("!QuestObserver12Place1");
             Manager().AddQuest(Quest(12));
             auto* eat = runtime->FindObject("!QuestObserver12Eat0");
             // "loose" covers both a missing object and one with another parent.
             std::string under = eat && eat->GetTransform().Parent() == &Manager().GetTransform() ? "under " : "loose ";
             return under + yes(Exists("!QuestObserver12HasItem2"));
         },
         "under false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.run(), c.expected);
    }
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, "unable to find quest!"));
}

// A name is the prefix, quest id, action and condition index, so "!QuestObserver12Place1" belongs
// to the second condition of quest 12. The document gives that action as the number 0, but the
// name carries its word.
TEST_F(QuestManagerTest, ObserverNamesCarryIdActionAndIndex) {
    Manager().AddQuest(Quest(12));
    for (const char* name : {"!QuestObserver12Eat0", "!QuestObserver12Place1", "!QuestObserver12HasItem2"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Exists(name));
    }
    // an object of the first name stops the quest's observers
    Engine::SceneObject::Create("!QuestObserver1OpenMenu0");
    Manager().AddQuest(Quest(1));
    // All three children belong to quest 12. Quest 1 got no observer but still counts as active,
    // since the name clash does not undo the adding.
    EXPECT_EQ(Manager().GetTransform().Children().size(), 3u);
    EXPECT_EQ(Manager().ActiveQuests().size(), 2u);
}

TEST_F(QuestManagerTest, TheLastConditionCompletingRaisesTheNestedOrder) {
    auto quest = Quest(1);
    Manager().AddQuest(quest);
    // Subscribed after AddQuest, so that nothing raised while adding gets into the trace.
    quest->OnValuesUpdate.Add([&] { trace.push_back("values " + std::to_string(static_cast<int>(quest->State()))); });
    tokens.push_back(QuestGameManager::OnQuestUpdate.Add(
        [&](const auto& q) { trace.push_back("update " + std::to_string(q->ID)); }));
    tokens.push_back(QuestGameManager::OnQuestComplete.Add(
        [&](const auto& q) { trace.push_back("complete " + std::to_string(q->ID)); }));
    // what an observer does on the report that completes its condition
    (*quest->Conditions)[0]->AdditionalData[QuestConstants::CONDITION_COMPLETE] = "1";
    quest->UpdateProgress();
    // The values event comes once with the quest still InProgress (2) and once when it is Complete
    // (3). OnQuestUpdate is raised on both sides of OnQuestComplete, and both times the state is
    // already Complete, so its handlers must cope with being called twice.
    EXPECT_EQ(trace, (Strings{"values 2", "values 3", "update 1", "complete 1", "update 1"}));
    EXPECT_EQ(quest->State(), QuestState::Complete);
}

TEST_F(QuestManagerTest, GiversAddTheirQuestWhenEveryTriggerMatches) {
    auto recorder = Recorder();
    auto player = container->Resolve<PlayerSignal>();
    recorder->ReportEvent("OpenMenuCraft");
    EXPECT_FALSE(Manager().QuestOnTrack(Quest(1)));  // one of two true triggers
    // The second trigger arrives through a signal instead of a direct report; givers look at what
    // is recorded, whichever way it came.
    player->Fire("StatsHealth|50|True", "");
    EXPECT_TRUE(Manager().QuestOnTrack(Quest(1)));  // at the later recording
    EXPECT_TRUE(log.Has(" TRIGGER = StatsHealth|50|True"));

    // a single false trigger: the giver never checks (its own name is never recorded by anyone else)
    for (const char* other : {"OpenMenuCraft", "Sleep", "GetLevel3"}) recorder->ReportEvent(other);
    EXPECT_FALSE(Manager().QuestOnTrack(Quest(3)));
    EXPECT_FALSE(log.Has(" TRIGGER = NeverRecorded"));

    // a completed id adds nothing
    Manager().RemoveQuest(Quest(1));
    ASSERT_TRUE(Tracker().IsComplete(1));
    // Both triggers are still recorded and this one fires again, so the completed set is what
    // keeps quest 1 from coming back.
    player->Fire("StatsHealth|50|True", "");
    EXPECT_FALSE(Manager().QuestOnTrack(Quest(1)));
}

TEST_F(QuestManagerTest, ADisabledTrackerHearsNothing) {
    Tracker().SetEnabled(false);
    // The recorder goes on storing while the tracker is off; just the check of the givers is
    // missed.
    Recorder()->ReportEvent("OpenMenuCraft");
    container->Resolve<PlayerSignal>()->Fire("StatsHealth|50|True", "");
    EXPECT_FALSE(Manager().QuestOnTrack(Quest(1)));
    Manager().AddQuest(Quest(12));
    Manager().RemoveQuest(Quest(12));
    // Quest 12 is not repeatable and would normally be in the set, but the removal went unheard.
    EXPECT_FALSE(Tracker().IsComplete(12));
    Tracker().SetEnabled(true);
    // One report is enough now, because the other trigger was recorded while the tracker was off.
    Recorder()->ReportEvent("OpenMenuCraft");
    EXPECT_TRUE(Manager().QuestOnTrack(Quest(1)));
}

TEST_F(QuestManagerTest, DeveloperCommandsFireTheSignalsAndLogTheSampleDocuments) {
    // Made through the container, which supplies what the commands need; no Construct call is made
    // here.
    auto* util = container->InstantiateComponent<QUEST_UTIL>(Engine::SceneObject::Create("Util"));
    auto events = container->Resolve<EventAggregatorSignal>();
    events->Listen([&](std::string name) { trace.push_back(name); });
    util->PushEatEvent();
    util->PushPlaceEvent();
    util->PushGetLevelEvent();  // fired, not recorded
    // The listener hears GetLevel3 like the other two, though the recorder does not keep it.
    EXPECT_EQ(trace, (Strings{"Eat", "PlaceItem", "GetLevel3"}));
    EXPECT_EQ(Recorder()->GetEventValue("Eat"), "9");
    EXPECT_EQ(Recorder()->GetEventValue("PlaceItem"), "Bed");
    EXPECT_FALSE(Recorder()->IsEventRecived("GetLevel3"));

    util->GenerateQuestConfig();
    util->GenerateQuestGivers();
    EXPECT_TRUE(log.Has("\"QuestAction\": \"Eat\"")) << log.Dump();
    EXPECT_TRUE(log.Has("\"_value\": 10")) << log.Dump();
    EXPECT_TRUE(log.Has("\"newTrigger\": true")) << log.Dump();
    util->LoadSc();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "no scene \"questTest\"")) << log.Dump();

    Manager().AddQuest(Quest(3));
    Manager().CompleteQuest(Quest(3));
    // The command takes no quest, so quest 3 is made active and Complete beforehand to give it
    // something to reward.
    util->ApplyRewards();
    EXPECT_EQ(Quest(3)->State(), QuestState::RewardApplied);
}

}  // namespace
