/*
 * Wires the chat components of one object together and supplies the application id from the
 * settings asset. Reset must find Chat before it handles the listener, because the listener is
 * also handed to Chat. A sibling that is absent leaves its reference null and is skipped.
 */
#include "Wrappers/Chat/ChatManager.h"

#include "Wrappers/Chat/ChatClientListener.h"
#include "Wrappers/Chat/ChatConnection.h"
#include "Wrappers/Chat/ChatController.h"
#include "Wrappers/Chat/ChatFriends.h"
#include "Wrappers/Chat/ChatSettings.h"
#include "Wrappers/Chat/ChatUserData.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"

namespace Wrappers::Chat {

void ChatManager::Reset() {
    Connection = GetComponent<ChatConnection>();
    Chat = GetComponent<ChatController>();
    Friends = GetComponent<ChatFriends>();
    if (Connection) Connection->Manager = this;
    if (Chat) Chat->Manager = this;
    if (Friends) Friends->Manager = this;
    if (auto* listener = GetComponent<ChatClientListener>()) {
        listener->Manager = this;
        if (Chat) Chat->Listener = listener;
    }
}

std::shared_ptr<ChatSettings> ChatSettings::Load() {
    return Engine::Resources::Current().Load<ChatSettings>(ResourcePath);
}

std::string ChatUserData::AppId() const {
    // Asks the resources for the asset at each call; nothing is cached here.
    auto settings = ChatSettings::Load();
    return settings ? settings->AppId : std::string();
}

}  // namespace Wrappers::Chat
