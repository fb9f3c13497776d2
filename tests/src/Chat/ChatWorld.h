#pragma once
// Chat objects over a loopback chat server on an ephemeral port: each object is the game scene's chat
// object (manager, connection, controller, listener, friends), set up as the scene builder does. The
// slot database is open (save id 1) so that a radio can be placed; the remote configuration is scripted.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../platform/Chat/RecordingChatListener.h"
#include "Game/Core/BuildSystem/SerialObject.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/Core/SaveSystems/SaveController.h"
#include "Services/ConcreteServices/AppBackend/AppBackendService.h"
#include "Services/ConcreteServices/PlayerData/PlayerDataManager.h"
#include "Wrappers/Chat/ChanelData.h"
#include "Wrappers/Chat/ChatChannelController.h"
#include "Wrappers/Chat/ChatClientListener.h"
#include "Wrappers/Chat/ChatConnection.h"
#include "Wrappers/Chat/ChatController.h"
#include "Wrappers/Chat/ChatFriends.h"
#include "Wrappers/Chat/ChatManager.h"
#include "Wrappers/Chat/ChatSettings.h"
#include "Wrappers/RemoteConfig/RemoteConfigManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/tasks/MainThread.h"
#include "platform/Chat/LocalChatServer.h"
#include "platform/Core/PlatformInfo.h"
#include "platform/RemoteConfig/ScriptedRemoteConfig.h"
#include "support/EngineFixture.h"
#include "support/ThreadWaits.h"

namespace ChatTests {

using namespace Wrappers::Chat;

class ChatWorld : public Testing::EngineFixture {
protected:
    ChatWorld() {
        // As at program load: the main thread is known and the scheduler drains its queue every frame.
        Engine::MainThread::Record();
        Engine::RoutineScheduler::Of(*runtime);
        Engine::Paths::SetPersistentFolder(temp.Str());
        Engine::Prefs::DeleteAll();
        previousConfig = Platform::RemoteConfigPlatform::SetCurrent(sdk);
        Services::ConcreteServices::AppBackend::AppBackendService::SetIsConnected(true);
        Wrappers::RemoteConfig::RemoteConfigManager::_isChanged = false;
        Platform::SetApplicationVersion("1.0");
        auto settings = std::make_shared<ChatSettings>();
        settings->AppId = "isles-chat-sample";
        Engine::Resources::Current().Add<ChatSettings>(ChatSettings::ResourcePath, settings);
        std::string error;
        EXPECT_TRUE(server.Start(0, &error)) << error;
        Platform::Chat::ChatClient::SetServerAddress(server.Address());
        Patterns::SaveSystems::SaveController::ResetForTests();
        Patterns::SaveSystems::SaveController::SetGlobalSaveId(1);
        Engine::Runtime::Batch batch(*runtime);
        auto* systems = Engine::SceneObject::Create("GameSystems");
        systems->AddComponent<Patterns::SaveSystems::SaveController>();
        systems->AddComponent<Game::DataBase::DataBaseManager>();
    }
    ~ChatWorld() override {
        sdk->HoldFetch(false);
        EXPECT_TRUE(sdk->WaitFetches(std::chrono::seconds(30)));
        runtime.reset();  // the clients go before the server
        server.Stop();
        Platform::Chat::ChatClient::SetServerAddress("");
        Engine::Resources::Current().Remove<ChatSettings>(ChatSettings::ResourcePath);
        Services::ConcreteServices::AppBackend::AppBackendService::SetIsConnected(false);
        Wrappers::RemoteConfig::RemoteConfigManager::OnDataUpdatedAsync.Clear();
        Wrappers::RemoteConfig::RemoteConfigManager::OnDataUpdated.Clear();
        Platform::RemoteConfigPlatform::SetCurrent(previousConfig);
        Patterns::SaveSystems::SaveController::ResetForTests();
        Platform::SetApplicationVersion("1.0");
        Engine::Paths::Reset();
    }

    // A chat object as the game scene holds it; its user name is `user`.
    ChatManager* Chat(const std::string& user, std::vector<std::string> channels = {"global"},
                      std::vector<std::string> defaultFriends = {}) {
        ChatManager* manager = Build(std::move(channels), std::move(defaultFriends));
        manager->Connection->DefaultUserData.UserName = user;  // after creation, which takes the player's name
        return manager;
    }
    ChatManager* Build(std::vector<std::string> channels, std::vector<std::string> defaultFriends) {
        Engine::Runtime::Batch batch(*runtime);
        auto* object = Engine::SceneObject::Create("Chat");
        object->SetActive(false);
        auto* manager = object->AddComponent<ChatManager>();
        auto* connection = object->AddComponent<ChatConnection>();
        auto* chat = object->AddComponent<ChatController>();
        object->AddComponent<ChatClientListener>();
        auto* friends = object->AddComponent<ChatFriends>();
        manager->Reset();
        chat->HistoryLengthToFetch = 20;
        chat->ChannelsToJoinOnConnect = std::move(channels);
        for (auto& name : defaultFriends) friends->DefaultFriends.emplace_back(name);
        object->SetActive(true);
        (void)connection;
        return manager;
    }
    // Connects past the radio and version checks.
    static void Connect(ChatManager* m) { m->Chat->Connect(m->Connection->DefaultUserData); }
    bool Until(const std::function<bool()>& done) {
        return Testing::WaitFor(done, [this] {
            Frame();
            std::this_thread::yield();
        });
    }
    bool Connected(ChatManager* m) {
        return Until([m] { return m->Chat->HasClient() && m->Chat->ChatClient().CanChat() && m->Chat->Channel(); });
    }
    void PlaceRadio() {
        auto row = std::make_shared<Game::BuildSystem::SerialObject>();
        row->InstanceId = 7;
        row->ObjectId = "RadioTable";
        row->Position = "(4.000, 0.000, 6.000)";
        row->Rotation = "(0.000, 0.000, 0.000)";
        auto db = Game::DataBase::DataBaseManager::GameDataBase();
        ASSERT_TRUE(db) << "no slot database";
        db->WriteSingle(row, true);
    }
    // A client outside the game ("Bob" in the tests), pumped by the test.
    static bool Pump(TestChatUser& user, const std::function<bool()>& done) { return user.Pump(done); }

    std::shared_ptr<Platform::ScriptedRemoteConfig> sdk = std::make_shared<Platform::ScriptedRemoteConfig>();
    std::shared_ptr<Platform::IRemoteConfigBackend> previousConfig;
    Platform::Chat::LocalChatServer server;
};

}  // namespace ChatTests
