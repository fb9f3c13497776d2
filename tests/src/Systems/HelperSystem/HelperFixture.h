#pragma once
// A game scene for the hint engine: temporary data and packaged folders, a fresh device store and
// key-value store, the active scene "GameScene", a hint window and the controller with its listener.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "CommonCode/Packages/SQLiteDatabase/DataBasePrefs.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "HelperSceneContent.h"
#include "Systems/HelperSystem/HelperController.h"
#include "Systems/HelperSystem/HelperEventListener.h"
#include "Systems/HelperSystem/UI/Helper/HelperUIController.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "support/EngineFixture.h"

namespace HelperTests {

using HelperSystem::HelperController;
using HelperSystem::HelperEventListener;
using HelperSystem::Data::HelperEventType;
using HelperSystem::Data::MessageType;
using UI::Helper::HelperUIController;

// One hint row in the file's form.
inline std::string Row(const std::string& message, const std::string& extra = {}) {
    return "  <HelperMessageData>\n    <MessageID>" + message + "</MessageID>\n" + extra + "  </HelperMessageData>\n";
}
inline std::string Document(const std::string& rows) {
    return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfHelperMessageData>\n" + rows +
           "</ArrayOfHelperMessageData>\n";
}

class HelperFixture : public Testing::EngineFixture {
protected:
    HelperFixture() {
        std::filesystem::create_directories(temp.Path() / "data");
        std::filesystem::create_directories(temp.Path() / "assets");
        Engine::Paths::SetPersistentFolder(temp.Str() + "/data");
        Engine::Paths::SetAssetsFolder(temp.Str() + "/assets");
        previousPrefs_ = Engine::Prefs::SetStore(nullptr);
        Game::DataBase::DataBaseManager::SetDataBasePrefs(
            std::make_shared<Packages::SQLiteDatabase::DatabasePrefs::DataBasePrefs>());
        runtime->SetActiveScene(runtime->CreateScene("GameScene"));
    }
    ~HelperFixture() override {
        runtime.reset();
        Game::DataBase::DataBaseManager::SetDataBasePrefs(nullptr);
        Engine::Prefs::SetStore(previousPrefs_);
        Engine::Paths::Reset();
    }

    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    void WriteDataFile(const std::string& text) { Write(temp.Path() / "data" / "helperConfig.xml", text); }
    void WritePackagedFile(const std::string& text) { Write(temp.Path() / "assets" / "helperConfig.xml", text); }

    // The game's hint window, then the controller with its listener (the rows are read now).
    void Start() {
        window = Content::Scenes::HelperSceneContent::BuildWindow();
        auto* host = Engine::SceneObject::Create("HelperController");
        listener = host->AddComponent<HelperEventListener>();
        controller = host->AddComponent<HelperController>();
        Frame();
    }
    // Closes the hint on screen, as its close button does.
    void Close() { window->HideMessage(); }
    MessageType Showing() const {
        return window->ShownMessage() ? window->ShownMessage()->MessageID : MessageType::NONE;
    }

    Engine::Resources resources;
    HelperUIController* window = nullptr;
    HelperEventListener* listener = nullptr;
    HelperController* controller = nullptr;

private:
    std::shared_ptr<Engine::PrefsStore> previousPrefs_;
};

}  // namespace HelperTests
