#pragma once
// The friend widget of a tab: a listed friend shows the status drop-down, anyone else the add button;
// the slider shows the health.
#include <memory>

#include "Wrappers/Chat/UserData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"

namespace Wrappers::Chat {

class ChatFriends;

class FriendUIModule : public Engine::Component {
public:
    Engine::Ref<ChatFriends> Controller;
    std::shared_ptr<UserData> Data;
    // Set in the scene.
    Engine::Ref<Engine::SceneObject> AddButton;
    Engine::Ref<Engine::Dropdown> FriendStatusLabel;
    Engine::Ref<Engine::Slider> Health;

    void ApplyData(std::shared_ptr<UserData> data);
    void Clear();
    // The add button.
    void AddFriend();
};

}  // namespace Wrappers::Chat
