#include "Wrappers/Chat/ChatConnection.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "Game/Core/BuildSystem/BuildSaveModule.h"
#include "Services/ConcreteServices/PlayerData/PlayerData.h"
#include "Services/ConcreteServices/PlayerData/PlayerDataManager.h"
#include "Services/Core/GameEngineEventListener.h"
#include "Wrappers/Chat/ChatController.h"
#include "Wrappers/Chat/ChatManager.h"
#include "Wrappers/RemoteConfig/ChatConfigReceiver.h"
#include "engine/log/Debug.h"
#include "engine/serialization/JsonUtility.h"
#include "platform/Core/PlatformInfo.h"

namespace Wrappers::Chat {

namespace {

std::vector<long long> ParseVersion(const std::string& text) {
    std::vector<long long> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = text.find('.', start);
        std::string_view part(text.data() + start, (dot == std::string::npos ? text.size() : dot) - start);
        long long value = 0;
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || ec != std::errc() || p != part.data() + part.size() || value < 0)
            throw std::invalid_argument("Version string portion was not a number: '" + text + "'");
        parts.push_back(value);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4)
        throw std::invalid_argument("Version string has not two to four parts: '" + text + "'");
    return parts;
}

}  // namespace

ChatConnection::ChatConnection(const ChatConnection& other)
    : Engine::Component(other),
      Manager(other.Manager),
      ConnectOnStart(other.ConnectOnStart),
      DefaultUserData(other.DefaultUserData) {}

ChatConnection::~ChatConnection() {
    if (self_) *self_ = nullptr;
}

bool ChatConnection::IsObjectPlaced() {
    return Game::BuildSystem::BuildSaveModule::HasObject(std::string(RadioObjectId));
}

bool ChatConnection::IsAuthed() {
    return Services::ConcreteServices::PlayerData::PlayerDataManager::PlayerData() != nullptr;
}

int ChatConnection::CompareVersion(const std::string& version1, const std::string& version2) {
    auto a = ParseVersion(version1);
    auto b = ParseVersion(version2);
    for (std::size_t i = 0; i < 4; ++i) {
        bool hasA = i < a.size(), hasB = i < b.size();
        if (!hasA && !hasB) return 0;
        if (hasA != hasB) return hasA ? 1 : -1;
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

void ChatConnection::OnCreate() {
    _configHandler = std::make_shared<RemoteConfig::ChatConfigReceiver>(ConfigKey);
    self_ = std::make_shared<Engine::Ref<ChatConnection>>(this);
    DefaultUserData.AppVersion = Platform::ApplicationVersion();
    if (IsAuthed())
        DefaultUserData.UserName =
            Services::ConcreteServices::PlayerData::PlayerDataManager::PlayerData()->DisplayName();
    if (ConnectOnStart) AttemptConnect();
}

void ChatConnection::OnDestroyed() {
    if (_configHandler && waitToken_) _configHandler->OnConfigReceived.Remove(waitToken_);
    waitToken_ = {};
    if (self_) *self_ = nullptr;
    _configHandler.reset();
}

std::optional<RemoteConfig::ChatConfig> ChatConnection::Config() const {
    return _configHandler ? _configHandler->Config() : std::nullopt;
}

void ChatConnection::AttemptConnect() {
    if (!IsObjectPlaced() || !IsAuthed()) {
        Engine::Debug::LogError("[PhotonConnection] Cant connect! Data not ready", this);
        return;
    }
    if (!_configHandler) return;
    if (auto config = _configHandler->Config()) {
        ConnectWithConfig(*config);
        return;
    }
    Engine::Debug::LogError("[PhotonConnection] Config not received!", this);
    if (waitToken_) return;  // one waiting attempt is enough
    auto self = self_;
    waitToken_ = _configHandler->OnConfigReceived.Add([self](const RemoteConfig::ChatConfig& config) {
        Services::Core::GameEngineEventListener::SingleOnUpdate([self, config] {
            if (auto* connection = self->Get()) connection->ConnectWithConfig(config);
        });
    });
}

void ChatConnection::ConnectWithConfig(const RemoteConfig::ChatConfig& config) {
    int order = 0;
    try {
        order = CompareVersion(DefaultUserData.AppVersion, config.MinimumAppVersion);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e, this);
        return;
    }
    if (order < 0) {
        Engine::Debug::LogException(std::runtime_error("[PhotonConnection] Cant connect " + DefaultUserData.AppVersion +
                                                       " " + config.MinimumAppVersion + " Check New Version On Store"),
                                    this);
        return;
    }
    auto* chat = Manager ? Manager->Chat.Get() : nullptr;
    if (!chat) {
        Engine::Debug::LogError("[PhotonConnection] No chat controller", this);
        return;
    }
    chat->Connect(DefaultUserData);
}

void ChatConnection::DebugConfig() const {
    RemoteConfig::ChatConfig config;
    config.MinimumAppVersion = Platform::ApplicationVersion();
    Engine::Debug::Log("[PhotonConnection] ChatConfig " + Engine::JsonUtility::ToJson(config), this);
}

}  // namespace Wrappers::Chat
