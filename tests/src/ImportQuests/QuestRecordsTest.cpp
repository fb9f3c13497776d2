// The imported quest records: derived reads of a definition, the saved quest state and its two ways
// of carrying its task, the enum text forms, and the manager's record in the slot database.
#include <gtest/gtest.h>

#include "Game/Import/Quests/QuestManagerState.h"
#include "Game/NewScripts/CoreLogic/Tasks/Data/TaskData.h"
#include "ImportQuestsFixture.h"
#include "Architecture/Providers/State/JsonRecordText.h"
#include "Services/Core/OutsideClassNameLibrary.h"
#include "engine/serialization/JsonSerializer.h"

namespace ImportQuestsTests {
namespace {

using Engine::JsonSerializer;

// Checks what quest and task records hold after being read from JSON, built from definitions, or
// written out and read again. Single definitions and states go through JsonSerializer, while the
// managers' records go through RecordFromJson and RecordToJson, chosen by their DataType. Tables
// of cases mix complete, partial, empty and malformed texts, since a read has to give defined
// values or be refused. The last tests build states and messages directly and look at their ids,
// validity and registered names.
TEST(QuestRecords, RequiredIdsAndLifetimeAreDerivedFromTheStoredTexts) {
    struct Case {
        const char* required;
        std::vector<std::int32_t> ids;
    } cases[] = {
        {"3;x;5", {3, 5}}, {"0", {0}}, {"", {}}, {"   ", {}}, {"7;", {7}}, {"1;99999999999;2", {1, 2}},
    };
    for (const Case& c : cases) {
        Quests::Data::QuestData d;
        d._requiredQuestIdsString = c.required;
        // Pieces that do not read as a 32-bit id are dropped one by one: "3;x;5" gives 3 and 5,
        // and 99999999999 is too large, so "1;99999999999;2" gives 1 and 2. A written 0 is an id
        // like the others, while blank text gives none.
        EXPECT_EQ(d.RequiredQuestId(), c.ids) << '"' << c.required << '"';
        // The first read fixes the result, even an empty one: after "" has given no ids, "42"
        // still gives none. The text therefore has to be set before the first RequiredQuestId
        // call.
        d._requiredQuestIdsString = "42";
        EXPECT_EQ(d.RequiredQuestId(), c.ids) << "parsed once and kept";
    }
    struct Life {
        std::int32_t lifetime;
        std::int64_t millis;
        bool has;
    } lives[] = {{30, 30000, true}, {0, 0, false}, {-5, -5000, false}};
    for (const Life& l : lives) {
        Quests::Data::QuestData d;
        d._lifetime = l.lifetime;
        // The stored lifetime is multiplied by 1000, so 30 becomes 30000. A negative value keeps
        // its sign, -5 giving -5000, but like 0 it does not count as having a lifetime.
        EXPECT_EQ(d.Lifetime(), l.millis) << l.lifetime;
        EXPECT_EQ(d.HasLifetime(), l.has) << l.lifetime;
    }
}

TEST(QuestRecords, ADefinitionReadsItsJsonMembers) {
    auto d = JsonSerializer::Deserialize<Quests::Data::QuestData>(
        R"({"id":12,"mentor":2,"priority":3,"dialogueId":4,"requiredQuestId":"1;2","lifetime":5,)"
        R"("Description":"d","taskIds":70,"hint":"h","goalTitle":"g","experience":9,"alwaysCount":true,)"
        R"("isAutoCollect":true,"isNeedShowMiniPopup":true})");
    ASSERT_TRUE(d) << d.Error();
    const auto& q = d.Value();
    EXPECT_EQ(q.Id(), 12);
    EXPECT_EQ(q.Mentor(), Quests::Data::QuestMentor::Raider);
    EXPECT_EQ(q.Priority(), 3);
    EXPECT_EQ(q.DialogueId(), 4);
    EXPECT_EQ(q.RequiredQuestId(), (std::vector<std::int32_t>{1, 2}));
    // Several JSON names differ from the members they fill: "taskIds" sets the single TaskId, and
    // "experience" sets Expereince. Renaming a member must leave the JSON name as it is, or stored
    // definitions lose the value.
    EXPECT_EQ(q.TaskId, 70);
    EXPECT_EQ(q.Expereince, 9);
    EXPECT_TRUE(q.AlwaysCount && q.IsAutoCollect && q.IsNeedShowMiniPopup);
    // The text has no rewards, and the member stays without a value instead of holding an empty
    // object.
    EXPECT_FALSE(q.Rewards.has_value());

    auto t = JsonSerializer::Deserialize<Tasks::Data::TaskData>(
        R"({"id":70,"taskType":"ComeForСoordinates","skipPrice":5,"icon":"i","goalCount":3,"colour":4,)"
        R"("taskValues":"k","Value":"v"})");
    ASSERT_TRUE(t) << t.Error();
    EXPECT_EQ(t.Value().Id(), 70);
    EXPECT_EQ(t.Value().TaskType, Tasks::Data::TaskType::ComeForСoordinates);
    // The colour arrives as the number 4 under "colour", while the task kind above arrives as a
    // name; both forms read into enums. In the same way "taskValues" fills Key.
    EXPECT_EQ(t.Value().Color, Tasks::Data::GoalColour::Green);
    EXPECT_EQ(t.Value().Key, "k");
    EXPECT_EQ(t.Value().Value, "v");
}

TEST(QuestRecords, TheCyrillicTaskKindRoundTripsByName) {
    // The letter is written as bytes so that it cannot be mistaken for the Latin C it resembles.
    // The hex escape ends at "o", which is no hex digit, so the literal needs no split.
    const std::string name = "ComeFor\xD0\xA1oordinates";  // U+0421 in UTF-8
    EXPECT_EQ(Engine::TypeRegistry::EnumName(Tasks::Data::TaskType::ComeForСoordinates), name);
    EXPECT_EQ(Engine::TypeRegistry::EnumParse<Tasks::Data::TaskType>(name), Tasks::Data::TaskType::ComeForСoordinates);
    EXPECT_FALSE(Engine::TypeRegistry::EnumParse<Tasks::Data::TaskType>("ComeForCoordinates").has_value())
        << "the Latin spelling is another name";
    // Names are asked for when writing only; the read below passes no settings and still accepts
    // the name.
    Engine::JsonSerializerSettings names;
    names.EnumsAsNames = true;
    Tasks::Data::TaskData d;
    d.TaskType = Tasks::Data::TaskType::ComeForСoordinates;
    const std::string text = JsonSerializer::Serialize(d, &names);
    EXPECT_NE(text.find("\"taskType\":\"" + name + "\""), std::string::npos) << text;
    auto back = JsonSerializer::Deserialize<Tasks::Data::TaskData>(text);
    ASSERT_TRUE(back) << back.Error();
    EXPECT_EQ(back.Value().TaskType, Tasks::Data::TaskType::ComeForСoordinates);
}

TEST(QuestRecords, AStoredStateTakesTaskOverTaskStatesAndFallsBackToTheFirstOfThem) {
    struct Case {
        const char* json;
        std::int64_t taskId;  // -1: none
        QuestStatus status;
        bool showed;
    } cases[] = {
        {R"({"Id":5,"Status":1,"taskStates":{"8":{"Id":8,"Count":2},"9":{"Id":9}}})", 8, QuestStatus::InProgress,
         false},
        {R"({"Task":{"Id":4,"Status":2},"Id":5,"Status":3,"Showed":true,"taskStates":{"8":{"Id":8}}})", 4,
         QuestStatus::Completed, true},
        {R"({"Id":5,"taskStates":{}})", -1, QuestStatus::Disabled, false},
        {R"({"Id":5,"Status":2,"Task":null,"taskStates":{"8":{"Id":8}}})", -1, QuestStatus::Collected, false},
    };
    for (const Case& c : cases) {
        auto r = JsonSerializer::Deserialize<Quests::State::QuestState>(c.json);
        ASSERT_TRUE(r) << c.json << ": " << r.Error();
        const auto& s = r.Value();
        EXPECT_EQ(s.Id(), 5) << c.json;
        // Stored numbers map to 1 InProgress, 2 Collected and 3 Completed, so Completed is the
        // higher number although collecting follows it. A text without a status gives Disabled.
        EXPECT_EQ(s.Status(), c.status) << c.json;
        EXPECT_EQ(s.IsShowed(), c.showed) << c.json;
        // A Task member decides as soon as it is present. In the second case task 4 wins over 8,
        // and in the last an explicit null gives no task although 8 is there. The fallback applies
        // when the member is missing: the first case then takes 8 and leaves 9.
        EXPECT_EQ(s.Task ? s.Task->Id() : -1, c.taskId) << c.json;
    }
    auto first =
        JsonSerializer::Deserialize<Quests::State::QuestState>(R"({"Id":1,"taskStates":{"8":{"Id":8,"Count":2}}})");
    ASSERT_TRUE(first);
    // The fallback brings over the whole stored state, here its count of 2, and not just the id.
    EXPECT_EQ(first.Value().Task->Count(), 2);
}

TEST(QuestRecords, StoredTextsReadOrAreRefusedAndWhatReadsWritesBackTheSame) {
    using Architecture::State::Providers::DataType;
    using Architecture::State::Providers::RecordFromJson;
    using Architecture::State::Providers::RecordToJson;
    struct Case {
        const DataType* type;
        const char* text;
        bool reads;
    } cases[] = {
        {&DataType::Of<Quests::QuestManagerState>(),
         R"({"version":1,"QuestStates":{"1":{"Id":1,"taskStates":{"4":{"Id":4}}},"2":null}})", true},
        {&DataType::Of<Quests::QuestManagerState>(), R"({"QuestStates":{"x":{}}})", false},
        {&DataType::Of<Quests::QuestManagerState>(), R"({"QuestStates":{"1":{"Status":"Lost"}}})", false},
        {&DataType::Of<Quests::QuestManagerState>(), R"({"QuestStates":[1]})", false},
        {&DataType::Of<Tasks::TaskStateData>(), R"({"State":[{"Id":3,"Status":2},null,{}]})", true},
        {&DataType::Of<Tasks::TaskStateData>(), R"({"State":[7]})", false},
        {&DataType::Of<Tasks::TaskStateData>(), R"({"State":[{"Count":1.5}]})", false},
    };
    for (const Case& c : cases) {
        // A refused text leaves this pointer null, so one comparison below covers both outcomes.
        // Only runtime_error counts as a refusal; another exception type would fail the test.
        std::shared_ptr<void> read;
        try {
            read = RecordFromJson(c.text, *c.type);
        } catch (const std::runtime_error&) {
        }
        ASSERT_EQ(read != nullptr, c.reads) << c.text;
        if (!read) continue;
        const std::string written = RecordToJson(*c.type, read.get());
        // The second writing is compared with the first and not with the source text, which may
        // leave out members that the writer puts in. The record read in between is a temporary
        // that lives until the full expression ends, so the raw pointer holds during the write.
        EXPECT_EQ(RecordToJson(*c.type, RecordFromJson(written, *c.type).get()), written) << c.text;
    }
}

TEST(QuestRecords, CreationsOfTheStates) {
    auto def = QuestDef({3, 30, ""});
    // The new state takes its own id from the definition and the id of its task from the
    // definition's task id: 3 and 30.
    Quests::State::QuestState fromDef(def);
    EXPECT_EQ(fromDef.Id(), 3);
    EXPECT_EQ(fromDef.Status(), QuestStatus::Disabled);
    ASSERT_TRUE(fromDef.Task);
    EXPECT_EQ(fromDef.Task->Id(), 30);
    // The null pointer is typed to select the constructor that takes a definition; it yields id 0
    // and no task instead of throwing.
    Quests::State::QuestState none(std::shared_ptr<const Quests::Data::QuestData>{});
    EXPECT_EQ(none.Id(), 0);
    EXPECT_FALSE(none.Task);

    class Source : public Quests::Data::IConfig<std::int64_t, Quests::Data::QuestData> {
    public:
        std::map<std::int64_t, std::shared_ptr<Quests::Data::QuestData>> all;
        // The map is returned by reference, so the source has to outlive its readers.
        const std::map<std::int64_t, std::shared_ptr<Quests::Data::QuestData>>& Entities() const override {
            return all;
        }
    } source;
    source.all = {{3, def}, {4, QuestDef({4, 40, "3"})}};
    // Each definition in the source gets a state under its own id, so quest 4 is found with task
    // 40. The constructor without a source sets up no states.
    Quests::QuestManagerState record(2, source);
    EXPECT_EQ(record.version, 2);
    ASSERT_EQ(record.QuestStates.size(), 2u);
    EXPECT_EQ(record.QuestStates.at(4)->Task->Id(), 40);
    EXPECT_TRUE(Quests::QuestManagerState(5).QuestStates.empty());
}

TEST(QuestRecords, TheMessagesCarryTheirIdsAndOutsideNames) {
    auto started =
        Quests::QuestCompletionChangedEvent::QuestStarted(std::int64_t{12}, Quests::Data::QuestType::MainPlot);
    EXPECT_EQ(started.LongId(), 12);
    EXPECT_TRUE(started.IsValid());
    auto byText =
        Quests::QuestCompletionChangedEvent::QuestCollected(std::string("q7"), Quests::Data::QuestType::Daily);
    EXPECT_EQ(byText.LongId(), 0);
    EXPECT_EQ(byText.Status, Quests::Data::QuestCompletionStatus::Collected);
    // An Undefined quest type makes the message invalid even with a real id of 1.
    EXPECT_FALSE(Quests::QuestRewardReceivedEvent(std::int64_t{1}, Quests::Data::QuestType::Undefined).IsValid());
    EXPECT_FALSE(Quests::QuestRewardReceivedEvent().IsValid());
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // StringId is marked deprecated, so the warning is switched off around these two reads and
    // nowhere else.
    EXPECT_EQ(started.StringId(), "12");
    EXPECT_EQ(byText.StringId(), "q7");
#pragma GCC diagnostic pop

    using Services::Core::OutsideClassNameLibrary;
    // GetType gives a reference and Find a pointer; comparing addresses shows that both lead to
    // the same registered type entry.
    EXPECT_EQ(&OutsideClassNameLibrary::GetType("Quest Changed"),
              Engine::TypeRegistry::Find<Quests::QuestCompletionChangedEvent>());
    EXPECT_EQ(&OutsideClassNameLibrary::GetType("Quest Recieved"),
              Engine::TypeRegistry::Find<Quests::QuestRewardReceivedEvent>());
}

}  // namespace
}  // namespace ImportQuestsTests
