#pragma once
// Decides when the chat may connect and starts the connection.
//
// - At creation: the receiver of "photon_chat_config_2" is made, DefaultUserData takes the running
//   application's version and (when IsAuthed) the player's display name; ConnectOnStart attempts.
// - AttemptConnect: without a saved "RadioTable" or player data it logs "[PhotonConnection] Cant
//   connect! Data not ready"; with a configuration it connects through it; otherwise it logs
//   "[PhotonConnection] Config not received!" and connects when one arrives: the receiver may raise on
//   the remote configuration's worker, so the attempt is handed to the main thread.
// - ConnectWithConfig: an application older than the minimum logs an exception "[PhotonConnection] Cant
//   connect <version> <minimum> Check New Version On Store"; a minimum that is no version logs an
//   exception too; neither connects, nothing escapes.
#include <memory>
#include <optional>
#include <string>

#include "Wrappers/Chat/ChatUserData.h"
#include "Wrappers/RemoteConfig/ChatConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Wrappers::RemoteConfig {
class ChatConfigReceiver;
}

namespace Wrappers::Chat {

class ChatManager;

class ChatConnection : public Engine::Component {
public:
    static constexpr const char* RadioObjectId = "RadioTable";
    static constexpr const char* ConfigKey = "photon_chat_config_2";

    // Scene data.
    Engine::Ref<ChatManager> Manager;
    bool ConnectOnStart = false;
    ChatUserData DefaultUserData;

    ChatConnection() = default;
    ChatConnection(const ChatConnection& other);
    ~ChatConnection() override;

    // A construction "RadioTable" is saved in the current slot (the tabs ask this without a chat object).
    static bool IsObjectPlaced();
    // A test build, or the player-data service has player data (it always has).
    static bool IsAuthed();
    static bool IsDataReady() { return IsObjectPlaced() && IsAuthed(); }

    void AttemptConnect();
    void ConnectWithConfig(const RemoteConfig::ChatConfig& config);
    // Negative, zero or positive; throws std::invalid_argument for a text that is no version of two to
    // four non-negative whole parts. A missing part counts lower than any present one.
    static int CompareVersion(const std::string& version1, const std::string& version2);
    void DebugConfig() const;

    // The configuration received so far.
    std::optional<RemoteConfig::ChatConfig> Config() const;

    void OnCreate() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<RemoteConfig::ChatConfigReceiver> _configHandler;
    Engine::EventToken waitToken_;
    // Shared with the handler on the receiver's thread: cleared when the component goes.
    std::shared_ptr<Engine::Ref<ChatConnection>> self_;
};

}  // namespace Wrappers::Chat
