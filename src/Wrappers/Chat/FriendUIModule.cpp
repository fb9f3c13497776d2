/*
 * Shows one user's record in the widget and passes the add button's press on to the friends list.
 */
#include "Wrappers/Chat/FriendUIModule.h"

#include "Wrappers/Chat/ChatFriends.h"
#include "engine/log/Debug.h"

namespace Wrappers::Chat {

void FriendUIModule::ApplyData(std::shared_ptr<UserData> data) {
    if (!data) return;
    Data = std::move(data);
    auto* friends = Controller.Get();
    // Compares pointers, not names: a separate record with a friend's name does not count as
    // listed, because status updates would not reach it.
    bool listed = friends && friends->Find(Data->Name) == Data;
    Engine::Debug::Log(std::string("isFriend ") + (listed ? "True" : "False") + Data->Name, this);
    if (auto* status = FriendStatusLabel.Get()) {
        status->Owner()->SetActive(listed);
        // Set without notification, so displaying a value does not look like user input.
        status->SetValueWithoutNotify(Data->Status);
    }
    if (auto* add = AddButton.Get()) add->SetActive(!listed);
    if (auto* health = Health.Get()) health->SetValueWithoutNotify(Data->Health);
}

void FriendUIModule::Clear() {
    if (auto* status = FriendStatusLabel.Get()) status->Owner()->SetActive(false);
    if (auto* add = AddButton.Get()) add->SetActive(false);
    if (auto* health = Health.Get()) health->SetValueWithoutNotify(0.0f);
}

void FriendUIModule::AddFriend() {
    if (auto* friends = Controller.Get(); friends && Data) friends->AddFriend(Data->Name);
}

}  // namespace Wrappers::Chat
