#pragma once
// One friend as the chat knows it: the chat user id, the online status (0 offline, 1 invisible,
// 2 online, 3 away, 4 do not disturb, 5 looking for group, 6 playing) and the health from the
// friend's own status message.
#include <string>
#include <vector>

#include "engine/types/TypeRegistry.h"
#include "platform/Chat/ChatTypes.h"

namespace Wrappers::Chat {

struct UserData {
    std::string Name;
    std::int32_t Status = 0;
    float Health = 0.0f;

    UserData() = default;
    explicit UserData(std::string name) : Name(std::move(name)) {}

    // Status = status; with a message that is a list of at least two texts, Health = the second read as
    // a number (0 when it is none or not finite).
    void ApplyData(const std::string& user, int status, bool gotMessage, const Platform::Chat::ChatMessage& message);
};

ENGINE_TYPE(UserData, "Wrappers.Chat.UserData")
    .Field("Name", &UserData::Name)
    .Field("Status", &UserData::Status)
    .Field("Health", &UserData::Health);

}  // namespace Wrappers::Chat
