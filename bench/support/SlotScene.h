#pragma once
// A benchmark's game scene over a real slot database: a folder of this process's own (other programs
// may run benchmarks at the same time), log lines below exceptions filtered out, slot 1, the
// architecture root, the database manager and the storage registry with its start list, one frame run.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AppRoot/ApplicationManager.h"
#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/Storage/ItemStorageController.h"
#include "Game/Core/Storage/ItemStorageModel.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/log/Debug.h"

namespace Bench {

class SlotScene {
public:
    explicit SlotScene(const std::string& name)
        : folder_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Engine::Paths::SetPersistentFolder(folder_.string());
        Engine::Debug::SetFilter(Engine::LogLevel::Exception);
        Game::DataBase::DataBaseManager::SetSaveIdSource([] { return 1; });
        runtime_ = std::make_unique<Engine::Runtime>();
        {
            Engine::Runtime::Batch batch(*runtime_);
            Engine::SceneObject::Create("Root")->AddComponent<AppRoot::ApplicationManager>();
            Engine::SceneObject::Create("~DataBaseManager")->AddComponent<Game::DataBase::DataBaseManager>();
            auto* host = Engine::SceneObject::Create("ItemStorages");
            model_ = host->AddComponent<Game::Inventory::ItemStorageModel>();
            auto* controller = host->AddComponent<Game::Inventory::ItemStorageController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(controller)};
        }
        runtime_->Step(1.0f / 60.0f);
    }
    ~SlotScene() {
        runtime_.reset();
        Game::DataBase::DataBaseManager::SetSaveIdSource(nullptr);
        Engine::Paths::Reset();
        Engine::Debug::SetFilter(Engine::LogLevel::Info);
        std::filesystem::remove_all(folder_);
    }
    SlotScene(const SlotScene&) = delete;
    SlotScene& operator=(const SlotScene&) = delete;

    Engine::Runtime& Runtime() { return *runtime_; }
    Game::Inventory::ItemStorageModel* Model() const { return model_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<Engine::Runtime> runtime_;
    Game::Inventory::ItemStorageModel* model_ = nullptr;
};

}  // namespace Bench
