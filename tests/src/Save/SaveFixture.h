#pragma once
// A game scene for save tests: a temporary persistent folder, the database manager, the save
// controller, a model registry and a persistence driver rebuilt whenever a slot database opens
// (what the architecture root does on EventSerializerCreated).
#include <memory>
#include <string>
#include <vector>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Architecture/Providers/SerializerManager.h"
#include "CommonCode/Packages/SQLiteDatabase/GameDataSerializer.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "SaveTestRecords.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "support/EngineFixture.h"

namespace SaveTests {

using Architecture::Common::SerializerManager;
using Game::DataBase::DataBaseManager;
using Game::Player::PlayerObject;
using Patterns::SaveSystems::SaveController;

class SaveFixture : public Testing::EngineFixture {
protected:
    SaveFixture() {
        Engine::Paths::SetPersistentFolder(temp.Str());
        SaveController::ResetForTests();
        SaveController::SetSerializerSource([this] { return driver.get(); });
        DataBaseManager::SetSerializerCreatedHandler([this] {
            auto next = std::make_unique<SerializerManager>(
                *registry, Packages::SQLiteDatabase::CreateGameDataSerializer(DataBaseManager::GameDataBase()));
            driver = std::move(next);  // the previous driver is released
            ++driversBuilt;
        });
    }
    ~SaveFixture() override {
        runtime.reset();
        driver.reset();
        SaveController::ResetForTests();
        DataBaseManager::SetSerializerCreatedHandler(PushOnRootBus);  // the game's own wiring
        DataBaseManager::OnDatabaseCommitted().Clear();
        PlayerObject::OnPlayerStart().Clear();
        Engine::Paths::Reset();
    }

    static void PushOnRootBus() {
        if (auto* root = AppRoot::ApplicationManager::Instance())
            root->EventManager()->PushEvent(AppRoot::EventSerializerCreated{});
    }
    // The game scene's save pieces: the database manager opens the current slot.
    void OpenScene() {
        db = Engine::SceneObject::Create("~DataBaseManager")->AddComponent<DataBaseManager>();
        save = Engine::SceneObject::Create("SaveController")->AddComponent<SaveController>();
    }
    // The player object; it raises OnPlayerStart on its first frame.
    void SpawnPlayer() {
        player = Engine::SceneObject::Create("Player")->AddComponent<PlayerObject>();
        Frame();
    }
    // A process-like restart: a new runtime, registry and driver over the same folder.
    void Restart() {
        runtime.reset();
        driver.reset();
        registry = std::make_unique<TestRegistry>();
        SaveController::ResetForTests();
        SaveController::SetSerializerSource([this] { return driver.get(); });
        runtime = std::make_unique<Engine::Runtime>();
    }
    std::string KeyText(const std::string& key) {
        auto prefs = DataBaseManager::DataBasePrefs();
        std::string v;
        return prefs && prefs->TryGetKey(key, v) ? v : std::string("<none>");
    }

    std::unique_ptr<TestRegistry> registry = std::make_unique<TestRegistry>();
    std::unique_ptr<SerializerManager> driver;
    int driversBuilt = 0;
    DataBaseManager* db = nullptr;
    SaveController* save = nullptr;
    PlayerObject* player = nullptr;
};

}  // namespace SaveTests
