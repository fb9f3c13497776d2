// Experience and level: the curve over the design rows, the setter's events and their order, the
// experience of drops and kills, persistence, and the "+N" popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Storage/StorageFixture.h"
#include "Architecture/EventManager/EventManager.h"
#include "Game/Character/Player/LevelDot.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/Classes/SourceBalance.h"
#include "Game/Core/ECS/Components/BalanceHandlerComponent.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Game/UI/LevelDeltaUIController.h"
#include "engine/scenes/Templates.h"
#include "engine/text/Invariant.h"

using Game::Core::Development::Systems::BattleSystem;
using Game::Core::Development::Systems::DropSystem;
using Game::Player::LevelDot;
using Game::Player::PlayerLevelManager;

namespace {

class Experience : public StorageTests::StorageFixture {
protected:
    Experience() : StorageFixture(true) {
        // The rows are in place before the level manager exists, so the curve it builds has them:
        // level 1 from 0, level 2 from 100, level 3 from 250.
        SetRows({{1, 0}, {2, 100}, {3, 250}});
        Engine::SceneObject* object = Engine::SceneObject::Create("Player");
        player = object->AddComponent<Game::Player::PlayerObject>();
        level = object->AddComponent<PlayerLevelManager>();
        // These four events are static and their handlers capture the fixture, while
        // OnLevelChanged below belongs to the one manager. All five write to the same trace, which
        // is what makes their relative order testable.
        tokens = {PlayerLevelManager::OnLevelUp().Add([this](float l) { Trace("up", l); }),
                  PlayerLevelManager::OnLevelUpdate().Add([this](float l) { Trace("update", l); }),
                  PlayerLevelManager::OnExperienceAdd().Add([this](float x) { Trace("add", x); }),
                  PlayerLevelManager::OnExperienceDelta().Add([this](float d) { Trace("delta", d); })};
        level->OnLevelChanged().Add([this](std::int32_t l) { Trace("changed", static_cast<float>(l)); });
    }
    ~Experience() override {
        // Clearing the events also removes handlers that a test added without keeping the token,
        // such as the one that holds a local vector by reference.
        PlayerLevelManager::OnLevelUp().Clear();
        PlayerLevelManager::OnLevelUpdate().Clear();
        PlayerLevelManager::OnExperienceAdd().Clear();
        PlayerLevelManager::OnExperienceDelta().Clear();
        Game::DataBase::DataBaseManager::BalanceDataBase()->DeleteCache<LevelDot>();
    }

    // Replaces the shared table's contents in place, with a separate copy of each row. A manager
    // that has already built its curve needs OnCreate afterwards to pick up the new rows.
    static void SetRows(const std::vector<LevelDot>& rows) {
        auto table = Game::DataBase::DataBaseManager::BalanceDataBase()->Table<LevelDot>();
        table->clear();
        for (const auto& row : rows) table->push_back(std::make_shared<LevelDot>(row));
    }
    void Trace(const char* what, float value) {
        trace.push_back(std::string(what) + " " + Engine::Invariant::FormatG7(value));
    }
    // An entity whose balance gives `experience`.
    Patterns::ECS::GameEntity* Source(float experience) {
        // The balance record is attached before the GameEntity is added, so the entity never
        // exists without its experience value.
        Engine::SceneObject* object = Engine::SceneObject::Create("Bush");
        auto balance = std::make_shared<Game::DataBase::Classes::SourceBalance>("Bush");
        balance->SetExperience(experience);
        object->AddComponent<Game::Core::Development::Components::BalanceHandlerComponent>()->SetSourceBalance(balance);
        return object->AddComponent<Patterns::ECS::GameEntity>();
    }
    Architecture::EventManager::EventManager& Bus() { return *root->EventManager(); }

    Game::Player::PlayerObject* player = nullptr;
    PlayerLevelManager* level = nullptr;
    std::vector<Engine::EventToken> tokens;
    std::vector<std::string> trace;
};

TEST_F(Experience, TheCurveGivesWholeLevelsAtTheRowsAndRisesSmoothlyBetween) {
    struct Case {
        float experience, level;
    };
    // 175 lies halfway between 100 and 250, (175 - 100) / 150 = 0.5, which gives 2.5. Values
    // outside the rows stay at the nearest end: 1000 gives 3 and -5 gives 1.
    for (const Case c : {Case{0, 1}, Case{100, 2}, Case{175, 2.5f}, Case{1000, 3}, Case{-5, 1}})
        EXPECT_FLOAT_EQ(level->CalculateLevel(c.experience), c.level) << c.experience;
    // Just below a row the level must come close to the next whole number without reaching it; a
    // straight line would give 1.999 here.
    EXPECT_GT(level->CalculateLevel(99.9f), 1.99f);
    EXPECT_LT(level->CalculateLevel(99.9f), 2.0f);
    EXPECT_EQ(level->Level(), 1);  // nothing stored: experience 0
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "Data not found EXPERIENCE"));
    EXPECT_EQ(level->LevelPoints().size(), 3u);
}

TEST_F(Experience, AddingRaisesEachEventOnceInOrderAndDeltaHandlersSeeTheOldLevel) {
    std::vector<int> levelsSeen;
    // Reading the level from inside the handler shows when it changes: 1 is still seen although
    // 300 is enough for level 3, so the delta is raised before the level is replaced.
    PlayerLevelManager::OnExperienceDelta().Add([&](float) { levelsSeen.push_back(level->Level()); });
    // 300 passes two rows at once, yet "up" and "changed" come once with the final level, not once
    // for each level gained.
    level->AddExperience(300.0f);
    EXPECT_EQ(trace, (std::vector<std::string>{"delta 300", "up 3", "changed 3", "add 300", "update 3"}));
    EXPECT_EQ(levelsSeen, std::vector<int>{1});
    EXPECT_EQ(level->Level(), 3);

    trace.clear();
    // At 310 the level stays 3, so "up" and "changed" are absent, while "update" is raised even
    // without a change.
    level->AddExperience(10.0f);  // no level change
    EXPECT_EQ(trace, (std::vector<std::string>{"delta 10", "add 10", "update 3"}));
}

TEST_F(Experience, AnEmptyTableKeepsLevelZeroAndAFallToZeroIsLogged) {
    SetRows({});
    level->OnCreate();  // a new module discards its curve
    // Without rows there is no curve and the level is 0, but the experience is still counted and
    // its delta, add and update events are raised.
    level->AddExperience(500.0f);
    EXPECT_EQ(level->Level(), 0);
    EXPECT_EQ(trace, (std::vector<std::string>{"delta 500", "add 500", "update 0"}));

    // The first row is level 0 here, so returning to zero experience really lowers the level from
    // 1 to 0. "up" is raised for that fall too, carrying the new level.
    SetRows({{0, 0}, {1, 100}});
    level->OnCreate();
    level->SetExperience(150.0f);
    trace.clear();
    level->SetExperience(0.0f);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "post == 0"));
    EXPECT_EQ(trace, (std::vector<std::string>{"delta -150", "up 0", "changed 0"}));
}

TEST_F(Experience, DropsGiveExperienceForAnySenderAndKillsOnlyForThePlayer) {
    auto* bush = Source(7.0f);
    DropSystem::DropProcessedEvent drop(bush);
    Bus().PushEvent(drop);
    EXPECT_EQ(level->Experience(), 7.0f);

    Engine::SceneObject* creature = Engine::SceneObject::Create("Wolf");
    // The attacker is identified by its transform. The wolf's own transform gives nothing, while
    // the player's AttackTransform further down earns the bush's 7 again, making 14.
    BattleSystem::DamageReceiverDead byCreature(nullptr, &creature->GetTransform(), bush);
    Bus().PushEvent(byCreature);
    EXPECT_EQ(level->Experience(), 7.0f);
    BattleSystem::DamageReceiverDead byPlayer(nullptr, player->AttackTransform(), bush);
    Bus().PushEvent(byPlayer);
    EXPECT_EQ(level->Experience(), 14.0f);

    // No balance record: nothing.
    DropSystem::DropProcessedEvent bare(
        Engine::SceneObject::Create("Stone")->AddComponent<Patterns::ECS::GameEntity>());
    Bus().PushEvent(bare);
    EXPECT_EQ(level->Experience(), 14.0f);
}

TEST_F(Experience, TheExperienceIsReadOnceAndWrittenOnSave) {
    // The key can still be written here because the manager reads its experience on first use, not
    // when it is created. 120 lies between 100 and 250, so the level is 2.
    Game::DataBase::DataBaseManager::DataBasePrefs()->WriteKey(PlayerLevelManager::EXPERIENCE_KEY, 120.0f);
    EXPECT_EQ(level->Experience(), 120.0f);
    EXPECT_EQ(level->Level(), 2);
    level->AddExperience(5.0f);
    // Changing the stored value behind the manager's back must have no effect: the 120 it read
    // plus 5 stays 125, and the save below overwrites this 1.
    Game::DataBase::DataBaseManager::DataBasePrefs()->WriteKey(PlayerLevelManager::EXPERIENCE_KEY, 1.0f);
    EXPECT_EQ(level->Experience(), 125.0f);  // never read again
    Patterns::SaveSystems::SaveController::OnSave().Raise("save", 1);
    EXPECT_EQ(Game::DataBase::DataBaseManager::DataBasePrefs()->GetKey<float>(PlayerLevelManager::EXPERIENCE_KEY),
              125.0f);
}

TEST_F(Experience, ThePopupAddsChangesWithinTwoSecondsAndThenHides) {
    Engine::SceneObject* popup = Engine::SceneObject::Create("LevelDelta");
    auto* view = popup->AddComponent<Game::LevelDeltaUIController>();
    auto* text = Engine::CreateChild(*popup, "Text")->AddComponent<Engine::Text>();
    view->DeltaText = text;
    // The text was assigned only after the component had been added, so disabling and enabling by
    // hand runs the popup's setup again with the text in place.
    view->OnDisable();
    view->OnEnable();
    EXPECT_FALSE(text->Owner()->ActiveSelf());

    // The popup shows ten times the change: 1.5 reads "+15", and 2 more within the two seconds
    // brings the sum to 3.5, or "+35".
    level->AddExperience(1.5f);
    EXPECT_EQ(text->GetText(), "+15");
    EXPECT_TRUE(text->Owner()->ActiveSelf());
    Frames(3, 0.5f);
    level->AddExperience(2.0f);
    EXPECT_EQ(text->GetText(), "+35");
    // Each change restarts the two seconds. Three seconds have passed since the first change, but
    // only 1.5 since the second, so the text remains; two more half-second frames make 2.5 and
    // hide it.
    Frames(3, 0.5f);  // 1.5 s after the last change
    EXPECT_TRUE(text->Owner()->ActiveSelf());
    Frames(2, 0.5f);
    EXPECT_FALSE(text->Owner()->ActiveSelf());
    // The sum is reset on hiding, so the next change starts from zero instead of adding to 3.5.
    EXPECT_EQ(view->Delta, 0.0f);

    // Ten times 0.04 is 0.4, which rounds to zero and is printed as no digit at all, leaving the
    // bare sign.
    level->AddExperience(0.04f);
    EXPECT_EQ(text->GetText(), "+");
}

}  // namespace
