#pragma once
// The chat object: holds its three chat components so that they find each other. Reset (the scene
// builder's set-up) looks up the siblings and makes itself their Manager.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Wrappers::Chat {

class ChatConnection;
class ChatController;
class ChatFriends;

class ChatManager : public Engine::Component {
public:
    Engine::Ref<ChatConnection> Connection;
    Engine::Ref<ChatController> Chat;
    Engine::Ref<ChatFriends> Friends;

    void Reset();
};

}  // namespace Wrappers::Chat
