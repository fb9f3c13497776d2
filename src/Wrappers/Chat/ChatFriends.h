#pragma once
// The player's friends list: registered with the chat client so that status updates arrive, stored
// as JSON under "PhotonFriends" in the device preference store after every addition, filled again from
// there (then from DefaultFriends) at every connection.
#include <memory>
#include <string>
#include <vector>

#include "Wrappers/Chat/UserData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "platform/Chat/ChatTypes.h"

namespace Wrappers::Chat {

class ChatManager;

class ChatFriends : public Engine::Component {
public:
    static constexpr const char* PrefsKey = "PhotonFriends";

    Engine::Ref<ChatManager> Manager;
    std::vector<UserData> DefaultFriends;  // scene data
    std::vector<std::shared_ptr<UserData>> FriendsList;

    Engine::Event<std::shared_ptr<UserData>> OnFriendCreated;
    Engine::Event<std::shared_ptr<UserData>> OnFriendUpdated;
    Engine::Event<std::shared_ptr<UserData>> OnFriendRemoved;  // never raised

    ChatFriends() = default;
    ChatFriends(const ChatFriends& other);

    void AddFriend(const std::string& name);
    // The listed friend, or a new unlisted record of that name.
    std::shared_ptr<UserData> GetOrCreate(const std::string& name) const;
    std::shared_ptr<UserData> Find(const std::string& name) const;
    void RemoveFriend(const std::string& name);
    void OnConnected();
    void OnStatusUpdate(const std::string& user, int status, bool gotMessage,
                        const Platform::Chat::ChatMessage& message);
    void Load();
    void Save() const;
};

}  // namespace Wrappers::Chat
