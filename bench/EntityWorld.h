#pragma once
// A runtime with the game scene's entity pieces over a slot file in a folder of this process: the save
// controller, the database manager, the identity and persistence systems, then the systems `extra`
// adds (in run order), the registry and the runner. Errors only in the log.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "CommonCode/Patterns/ECS/SystemsManager.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/ECS/Systems/GameIdentifierSystem.h"
#include "Game/Core/ECS/Systems/SerializationSystem.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"

namespace Bench {

class EntityWorld {
public:
    using SaveController = Patterns::SaveSystems::SaveController;

    // `before` runs ahead of the systems object (the root goes there); `extra` adds systems to it.
    explicit EntityWorld(const std::string& name, const std::function<void()>& before = nullptr,
                         const std::function<void(Engine::SceneObject&)>& extra = nullptr)
        : folder_(std::filesystem::temp_directory_path() / ("isles-bench-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Engine::Paths::SetPersistentFolder(folder_.string());
        Engine::Debug::SetFilter(Engine::LogLevel::Error);
        runtime_ = std::make_unique<Engine::Runtime>();
        SaveController::ResetForTests();
        SaveController::SetGlobalSaveId(1);
        if (before) before();
        Engine::Runtime::Batch batch(*runtime_);
        Engine::SceneObject* systems = Engine::SceneObject::Create("GameSystems");
        systems->AddComponent<SaveController>();
        systems->AddComponent<Game::DataBase::DataBaseManager>();
        ids = systems->AddComponent<Game::Core::Development::Systems::GameIdentifierSystem>();
        persistence = systems->AddComponent<Game::Core::Development::Systems::SerializationSystem>();
        if (extra) extra(*systems);
        auto* registry = systems->AddComponent<Patterns::ECS::EntityManager>();
        runner = systems->AddComponent<Patterns::ECS::SystemsManager>();
        runner->_entityManager = registry;
        runner->Collect();
    }
    ~EntityWorld() {
        runtime_.reset();
        SaveController::ResetForTests();
        Engine::Paths::Reset();
        std::filesystem::remove_all(folder_);
    }
    EntityWorld(const EntityWorld&) = delete;
    EntityWorld& operator=(const EntityWorld&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }
    Engine::Runtime& Runtime() { return *runtime_; }

    Game::Core::Development::Systems::GameIdentifierSystem* ids = nullptr;
    Game::Core::Development::Systems::SerializationSystem* persistence = nullptr;
    Patterns::ECS::SystemsManager* runner = nullptr;

private:
    std::filesystem::path folder_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace Bench
