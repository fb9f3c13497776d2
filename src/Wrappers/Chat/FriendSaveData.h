#pragma once
// The stored friends list ("PhotonFriends" in the device preference store).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Wrappers/Chat/UserData.h"

namespace Wrappers::Chat {

class ChatFriends;

struct FriendSaveData {
    std::vector<UserData> FriendsList;

    // AddFriend for the name of each entry, in order.
    void Apply(ChatFriends& controller) const;

    // The stored text read back; nothing when it does not parse. Entries whose name is no sound chat
    // user id are left out (each logged).
    static std::optional<FriendSaveData> Parse(const std::string& text);
};

ENGINE_TYPE(FriendSaveData, "Wrappers.Chat.FriendSaveData").Field("FriendsList", &FriendSaveData::FriendsList);

}  // namespace Wrappers::Chat
