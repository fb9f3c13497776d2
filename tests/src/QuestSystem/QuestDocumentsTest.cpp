/*
 * Checks how quest and giver JSON texts become records, first through the parsers alone and then
 * through a built quest context. ParseQuests and ParseGivers return either a list or an error
 * text, so a test asks which one it got before reading it. The context tests hand their texts to
 * BuildQuests, which registers them as text resources and builds the container, and then look at
 * what the tracker, manager and recorder hold.
 */
#include <gtest/gtest.h>

#include "QuestFixture.h"
#include "Systems/QuestSystem/Data/DummyDataService.h"
#include "Systems/QuestSystem/Data/QuestDataController.h"

namespace {

using namespace Systems::QuestSystem;
using Configurations::ActionType;
using Data::DummyDataService;

TEST(QuestDocumentsTest, RecordsReadAsDocumentsGiveThem) {
    // An action may be given by name or by number, and an unknown key does not make the parse
    // fail.
    auto quests = DummyDataService::ParseQuests(R"([
      {"ID": 4, "Conditions": [{"QuestAction": "Eat"}, {"QuestAction": 9, "ObjectIDs": [13000008, 13000011]}],
       "Rewards": [{"RewardType": "Exp", "_value": 30}, {"RewardType": "Item", "_value": "13000008|2"}],
       "AdditionalData": {"Note": "x"}, "Unknown": 1},
      {"ID": 5, "Conditions": []}
    ])");
    ASSERT_TRUE(quests) << quests.Error();
    // ASSERT rather than EXPECT, since the lines below index into the list.
    ASSERT_EQ(quests.Value().size(), 2u);
    const auto& q = *quests.Value()[0];
    ASSERT_TRUE(q.Conditions);
    EXPECT_EQ((*q.Conditions)[0]->QuestAction, ActionType::Eat);
    EXPECT_EQ((*q.Conditions)[1]->QuestAction, ActionType::Eat);
    EXPECT_EQ((*q.Conditions)[1]->ObjectIDs, (std::vector<std::int32_t>{13000008, 13000011}));
    EXPECT_EQ((*q.Conditions)[0]->GetProgress(), "");
    EXPECT_EQ((*q.Conditions)[0]->GetSpriteName(), "");
    // the placeholders creation made stay beside what the document sets
    EXPECT_EQ(q.AdditionalData, (std::map<std::string, std::string>{{"Note", "x"}, {"key", "value"}}));
    // Quest 4 has no LocalizationKeys, so the placeholder pair is all that is left.
    EXPECT_EQ(q.LocalizationKeys, (std::map<std::string, std::string>{{"TITLE", "NAME"}}));
    ASSERT_EQ(q.Rewards.size(), 2u);
    EXPECT_EQ(q.Rewards[0]->GetValue().ToInt32(), 30);
    // A text value is kept whole at this stage, with the count after the bar still in it.
    EXPECT_EQ(q.Rewards[1]->GetValue().TextValue(), "13000008|2");
    EXPECT_FALSE(q.Rewards[1]->IsRewardApplied());
    // An empty condition list is accepted and stays present; a missing or null one is refused, as
    // the next test shows.
    EXPECT_TRUE(quests.Value()[1]->Conditions && quests.Value()[1]->Conditions->empty());

    // Neither an empty nor a missing Triggers object is an error.
    auto givers = DummyDataService::ParseGivers(R"([{"QuestID": 2, "Triggers": {}}, {"QuestID": 3}])");
    ASSERT_TRUE(givers) << givers.Error();
    EXPECT_TRUE(givers.Value()[0]->Triggers.empty());
}

TEST(QuestDocumentsTest, DocumentsThatCannotBeBuiltAreRefused) {
    struct Case {
        const char* document;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"ID": 1, "Conditions": []})", "not a JSON array"},
        {R"([{"ID": "one", "Conditions": []}])", "ID"},
        {R"([{"ID": 1}])", "has no Conditions"},
        {R"([{"ID": 1, "Conditions": null}])", "has no Conditions"},
        {R"([{"ID": 1, "Conditions": [{"QuestAction": "Dance"}]}])", "Dance"},
        {R"([{"ID": 1, "Conditions": [], "Rewards": [{"RewardType": "Coins", "_value": true}]}])", "_value"},
        {R"([null])", "entry 0"},
        {R"([{"ID": 1, "Conditions": [)", "parse error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        auto parsed = DummyDataService::ParseQuests(c.document);
        ASSERT_FALSE(parsed);
        EXPECT_NE(parsed.Error().find(c.reason), std::string::npos) << parsed.Error();
    }
    // Trigger values must be booleans, so the text "yes" refuses the whole document.
    EXPECT_FALSE(DummyDataService::ParseGivers(R"([{"QuestID": 1, "Triggers": {"a": "yes"}}])"));
}

class QuestSetUpTest : public Testing::QuestFixture {};

TEST_F(QuestSetUpTest, AnUnreadableDocumentStopsOnlyTheQuestSetUp) {
    struct Case {
        const char* quests;
        const char* givers;
        const char* resource;
    };
    const Case cases[] = {
        {nullptr, Testing::kGiverDocument, "\"Quests/TempConfig\": no such text resource"},
        {R"([{"ID": 1}])", Testing::kGiverDocument, "\"Quests/TempConfig\": quest 1 has no Conditions list"},
        {Testing::kQuestDocument, R"({"QuestID": 1})", "\"Quests/QuestGivers\": not a JSON array"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource);
        // The fixture lives through all the rounds: a quest text left from an earlier one would
        // hide the missing resource, and old log lines would spoil the count of one error.
        resources.Clear();
        log.Clear();
        BuildQuests(c.quests, c.givers);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1) << log.Dump();
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, c.resource)) << log.Dump();
        // Both lists stay empty even when just one document is bad: in the third case the quest
        // text is good and is still not used.
        EXPECT_TRUE(Tracker().Quests().empty());
        EXPECT_TRUE(Tracker().Givers().empty());
        // the rest of the context goes on
        ASSERT_NE(Recorder(), nullptr);
        Recorder()->ReportEvent("OpenMenuCraft");
        EXPECT_TRUE(Manager().ActiveQuests().empty());
        // Destroyed at once, so that the next round builds its context with no earlier one beside
        // it.
        runtime->DestroyImmediate(runtime->FindObject("QuestContext"));
    }
}

TEST_F(QuestSetUpTest, EagerBindingsGiveTheTrackerTheLoadedLists) {
    BuildQuests();
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
    ASSERT_EQ(Tracker().Quests().size(), 3u);
    EXPECT_EQ(Tracker().Givers().size(), 2u);
    EXPECT_EQ(Tracker().GetQuest(12)->State(), Configurations::QuestState::New);
    EXPECT_EQ(Tracker().GetGiver(3)->QuestID(), 3);
    // An unknown id gives null, so callers have to check before using the result.
    EXPECT_EQ(Tracker().GetQuest(99), nullptr);
    // the data controller sits under the installer's object, the tracker and manager on their own
    auto data = container->ResolveComponent<Data::QuestDataController>();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetTransform().Parent(), &runtime->FindObject("QuestContext")->GetTransform());
    EXPECT_EQ(Tracker().GetTransform().Parent(), nullptr);
    // the live quests share their condition objects with the definitions
    EXPECT_EQ((*Tracker().GetQuest(12)->Conditions)[0], (*(*data->Configuration())[1]->Conditions)[0]);
}

}  // namespace
