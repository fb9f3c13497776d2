// Achievements: the processor's change rule, the comparison table, the stored record and its mends,
// the manager list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Portable/Achievements/Achievement.h"
#include "CommonCode/Portable/Achievements/AchievementManager.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "support/EngineFixture.h"

using namespace Patterns::Portable::Achievements;
using Engine::Prefs;

namespace {

// Runs achievements against an in-memory preferences store, so stored records can be written, read
// and deleted freely. One object carries the processor that holds the value, the condition that
// holds the threshold and the achievement that ties them together. Enabling the object loads the
// record stored under the achievement's name; after that, each change of the processor's value
// saves it again. The object therefore starts inactive, and a test sets up its record and scene
// values before switching it on. Managers keep a list of enabled achievements.
class AchievementsTest : public Testing::EngineFixture {
protected:
    // The swap happens in the initializer, before a test body can touch the preferences, and hands
    // back the store that was in place.
    AchievementsTest() : previous(Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>())) {}
    ~AchievementsTest() override { Prefs::SetStore(previous); }

    // An achievement named "Hunter" with a processor and a threshold of 10 on one object, created
    // inactive so a test can set scene values first.
    Achievement* MakeAchievement(float sceneValue = 0.0f) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Hunter");
        object->SetActive(false);
        object->AddComponent<EventProcessor>()->_data = sceneValue;
        // This threshold is also the number Output shows after the slash.
        object->AddComponent<Condition>()->Data = 10.0f;
        auto* achievement = object->AddComponent<Achievement>();
        achievement->Name = "Hunter";
        return achievement;
    }

    // Put back by the destructor, so no entry written here reaches later tests.
    std::shared_ptr<Engine::PrefsStore> previous;
};

TEST_F(AchievementsTest, EveryChangeOfTheValueSavesAndAnEqualValueRaisesNothing) {
    Achievement* achievement = MakeAchievement();
    achievement->Owner()->SetActive(true);
    EventProcessor* processor = achievement->Processor.Get();
    ASSERT_NE(processor, nullptr);
    std::vector<float> raised;
    processor->OnProcessed.AddWired([&](float v) { raised.push_back(v); });

    // Agregate adds to the value: 0 + 2 = 2, then 2 + 2 = 4. Adding the same amount twice still
    // changes the value, so both calls save.
    processor->Agregate(2);
    EXPECT_EQ(Prefs::GetString("Hunter"), R"({"ProcessorData":2.0,"IsCompleted":false})");
    processor->Agregate(2.0f);
    EXPECT_EQ(processor->Data(), 4.0f);
    EXPECT_EQ(Prefs::GetString("Hunter"), R"({"ProcessorData":4.0,"IsCompleted":false})");

    processor->Clear();
    processor->Max(3);
    // With the entry gone, an unwanted save would give itself away by creating it again.
    Prefs::DeleteKey("Hunter");
    processor->Max(1);  // 3 stays: no event, no save
    processor->SetData(3.0f);
    EXPECT_EQ(processor->Data(), 3.0f);
    EXPECT_FALSE(Prefs::HasKey("Hunter"));
    // The two additions gave 2 and 4, Clear gave 0 and Max(3) gave 3. Max(1) and SetData(3) left
    // the value alone and raised nothing.
    EXPECT_EQ(raised, (std::vector<float>{2, 4, 0, 3}));
}

TEST_F(AchievementsTest, ConditionComparesTheValueWithItsThreshold) {
    auto* condition = Engine::SceneObject::Create("Threshold")->AddComponent<Condition>();
    condition->Data = 10.0f;
    std::vector<bool> checked;
    int successes = 0;
    condition->OnChecked.AddWired([&](bool r) { checked.push_back(r); });
    condition->OnSucsess.AddWired([&] { ++successes; });

    struct Case {
        const char* name;
        // The float signature picks the right overload, since some comparisons also have an
        // integer form.
        void (Condition::*op)(float);
        float value;
        bool result;
    };
    // Each comparison has one passing and one failing value, and the threshold itself is among
    // them: 10 fails Less and Greater but passes their OrEqual forms.
    const Case cases[] = {
        {"Equal 10", &Condition::Equal, 10, true},
        {"Equal 9", &Condition::Equal, 9, false},
        {"NotEqual 9", &Condition::NotEqual, 9, true},
        {"NotEqual 10", &Condition::NotEqual, 10, false},
        {"Less 9", &Condition::Less, 9, true},
        {"Less 10", &Condition::Less, 10, false},
        {"Greater 11", &Condition::Greater, 11, true},
        {"Greater 10", &Condition::Greater, 10, false},
        {"GreaterOrEqual 10", &Condition::GreaterOrEqual, 10, true},
        {"GreaterOrEqual 9.5", &Condition::GreaterOrEqual, 9.5f, false},
        {"LessOrEqual 10", &Condition::LessOrEqual, 10, true},
        {"LessOrEqual 10.5", &Condition::LessOrEqual, 10.5f, false},
    };
    for (const Case& c : cases) {
        checked.clear();
        successes = 0;
        (condition->*c.op)(c.value);
        // OnChecked fires once per comparison whatever the result, while OnSucsess fires only when
        // it is true.
        EXPECT_EQ(checked, std::vector<bool>{c.result}) << c.name;
        EXPECT_EQ(successes, c.result ? 1 : 0) << c.name;
    }
    checked.clear();
    condition->GreaterOrEqual(10);  // the integer form
    condition->Greater(10);
    EXPECT_EQ(checked, (std::vector<bool>{true, false}));
}

TEST_F(AchievementsTest, AStoredRecordIsAppliedWhenEnabledAndKeepsItsFlag) {
    Prefs::SetString("Hunter", R"({"ProcessorData":5,"IsCompleted":true})");
    Achievement* achievement = MakeAchievement();
    achievement->Owner()->SetActive(true);
    EXPECT_EQ(achievement->Processor->Data(), 5.0f);
    // The value 5 is below the threshold of 10, so the flag can only come from the stored record.
    EXPECT_TRUE(achievement->IsCompleted());
    EXPECT_EQ(achievement->Output(), "5/10");
    // The load's own save carries the stored flag, so the next run reads it completed again.
    EXPECT_EQ(Prefs::GetString("Hunter"), R"({"ProcessorData":5.0,"IsCompleted":true})");

    achievement->OutputFormat = "{0} of {1:F1}";
    EXPECT_EQ(achievement->Output(), "5 of 10.0");

    // Disabled: no more saving.
    achievement->Owner()->SetActive(false);
    // The processor can still count to 6, but the record must stay at 5.
    achievement->Processor->Agregate(1);
    EXPECT_EQ(Prefs::GetString("Hunter"), R"({"ProcessorData":5.0,"IsCompleted":true})");
}

TEST_F(AchievementsTest, AnUnreadableRecordIsLoggedAndTheSceneValuesStay) {
    // Three kinds of damage: text that is not JSON, JSON that is not an object, and a field of the
    // wrong type.
    for (const char* stored : {"not json", "[1,2]", R"({"ProcessorData":"five"})"}) {
        Prefs::SetString("Hunter", stored);
        // A scene value of 2 tells a kept value apart from one reset to zero.
        Achievement* achievement = MakeAchievement(2.0f);
        achievement->Owner()->SetActive(true);
        EXPECT_EQ(achievement->Processor->Data(), 2.0f) << stored;
        EXPECT_FALSE(achievement->IsCompleted()) << stored;
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[Achievement] The stored state of \"Hunter\" cannot be read"))
            << stored;
        // It still counts and saves over the damaged entry.
        achievement->Processor->Agregate(1);
        EXPECT_EQ(Prefs::GetString("Hunter"), R"({"ProcessorData":3.0,"IsCompleted":false})") << stored;
        // Each round needs a fresh start: the old achievement shares the same key, and an old
        // error in the log would satisfy the next check.
        runtime->DestroyImmediate(achievement->Owner());
        log.Clear();
    }
}

TEST_F(AchievementsTest, ManagersListTheEnabledAchievements) {
    Engine::SceneObject* first = Engine::SceneObject::Create("First");
    auto* one = first->AddComponent<AchievementManager>();
    auto* two = Engine::SceneObject::Create("Second")->AddComponent<AchievementManager>();
    // The first enabled manager becomes the instance, and a second one does not replace it.
    EXPECT_EQ(AchievementManager::Instance(), one);

    Achievement* achievement = MakeAchievement();
    achievement->Owner()->SetActive(true);
    // Enabling tells both managers, not just the instance.
    EXPECT_EQ(one->Modules(), std::vector<Achievement*>{achievement});
    EXPECT_EQ(two->Modules(), std::vector<Achievement*>{achievement});

    first->SetActive(false);
    // The second manager is still enabled but is not promoted when the instance goes away.
    EXPECT_EQ(AchievementManager::Instance(), nullptr);
    achievement->Owner()->SetActive(false);
    EXPECT_TRUE(two->Modules().empty());
    EXPECT_EQ(one->Modules(), std::vector<Achievement*>{achievement});  // disabled: not told

    first->SetActive(true);
    EXPECT_EQ(AchievementManager::Instance(), one);
}

TEST_F(AchievementsTest, WithoutAProcessorNothingIsCountedOrStored) {
    // The object is active from the start, so the achievement looks for its processor as soon as
    // it is added.
    auto* achievement = Engine::SceneObject::Create("Lonely")->AddComponent<Achievement>();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "has no EventProcessor"));
    achievement->Save();
    EXPECT_EQ(achievement->Output(), "0/0");
    EXPECT_TRUE(Prefs::Store().Entries().empty());
}

}  // namespace
