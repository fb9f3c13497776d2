#pragma once
// The identity the chat connects with: the application version and the user id.
#include <string>

#include "engine/types/TypeRegistry.h"

namespace Wrappers::Chat {

struct ChatUserData {
    std::string AppVersion = "1.0";
    std::string UserName = "Empty";

    ChatUserData() = default;
    explicit ChatUserData(std::string name) : UserName(std::move(name)) {}

    // The chat service's application id from the chat settings ("" without the asset).
    std::string AppId() const;
};

ENGINE_TYPE(ChatUserData, "Wrappers.Chat.ChatUserData")
    .Field("AppVersion", &ChatUserData::AppVersion)
    .Field("UserName", &ChatUserData::UserName);

}  // namespace Wrappers::Chat
