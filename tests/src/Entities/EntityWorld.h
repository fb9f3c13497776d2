#pragma once
// A game scene's entity pieces over a real slot file in a temporary folder: the save controller, the
// database manager, the identity and persistence systems, the registry and the runner. `Restart()`
// ends the run as a process would (nothing committed) and opens the same slot again.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Components/GameIdComponent.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/ECS/Systems/SerializationSystem.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/random/Random.h"
#include "engine/sql/SQLiteConnection.h"
#include "support/GameSlice.h"
#include "support/EngineFixture.h"

namespace EntityTests {

using Game::Core::Development::Components::GameIdComponent;
using Game::Core::Development::Systems::GameIdentifierSystem;
using Game::Core::Development::Systems::SerializationSystem;
using Game::DataBase::DataBaseManager;
using Patterns::ECS::GameEntity;
using Patterns::SaveSystems::SaveController;

class EntityWorld : public Testing::EngineFixture {
protected:
    // What a derived fixture adds to each run: `before` runs ahead of the systems object (outside its
    // batch), `systems` adds components to it after the persistence system.
    struct Extras {
        std::function<void()> before;
        std::function<void(Engine::SceneObject&)> systems;
    };

    explicit EntityWorld(Extras extras = {}) : extras_(std::move(extras)) {
        Engine::Paths::SetPersistentFolder(temp.Str());
        SaveController::ResetForTests();
        OpenGame();
    }
    ~EntityWorld() override {
        runtime.reset();
        Engine::Random::ClearScript();
        SaveController::ResetForTests();
        DataBaseManager::SetSaveFinishedSignal(nullptr);
        Engine::Paths::Reset();
    }

    // The systems object of the game scene, built as a scene load builds it.
    void OpenGame() {
        SaveController::SetGlobalSaveId(1);
        if (extras_.before) extras_.before();
        Engine::Runtime::Batch batch(*runtime);
        Testing::GameSlice game;
        save = game.Add<SaveController>();
        game.Add<DataBaseManager>();
        ids = game.Add<GameIdentifierSystem>();
        persistence = game.Add<SerializationSystem>();
        if (extras_.systems) extras_.systems(game.Systems());
        runner = game.Collect().runner;
    }
    // A new process over the same folder: what was not committed is gone.
    void Restart() {
        runtime.reset();
        SaveController::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>();
        OpenGame();
    }
    // An entity on a new object: its id component (when id is given), then `Parts` in order.
    template <class... Parts>
    GameEntity* Spawn(const std::string& name, std::optional<std::int32_t> id = std::nullopt) {
        Engine::Runtime::Batch batch(*runtime);
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        if (id) object->AddComponent<GameIdComponent>()->SetHandlerId(*id);
        (object->AddComponent<Parts>(), ...);
        return object->AddComponent<GameEntity>();
    }
    // What another connection sees in the slot file.
    long long Rows(const std::string& table, const std::string& where = "1") {
        Engine::Sql::SQLiteConnection c(temp.Str() + "/" + DataBaseManager::GetGameDataBaseName(1),
                                        Engine::Sql::ReadOnly);
        auto v = c.ExecuteScalar("select count(*) from \"" + table + "\" where " + where);
        return std::get<std::int64_t>(v.value);
    }
    std::shared_ptr<Packages::SQLiteDatabase::DataService> Db() { return DataBaseManager::GameDataBase(); }
    // The owners write (OnSave), then the save's one commit, as at the end of SaveAll.
    void Save() {
        SaveController::OnSave().Raise("OnSave", 1);
        if (auto db = Db()) db->CommitTransactions();
    }

    Extras extras_;
    SaveController* save = nullptr;
    GameIdentifierSystem* ids = nullptr;
    SerializationSystem* persistence = nullptr;
    Patterns::ECS::SystemsManager* runner = nullptr;
};

}  // namespace EntityTests
