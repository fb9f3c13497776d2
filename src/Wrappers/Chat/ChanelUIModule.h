#pragma once
// One channel tab: its name (the receiver of a private channel), the unread mark, the selected state
// and the friend widget.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Wrappers::Chat {

class ChanelData;
class ChatController;
class ChatChannelController;
class FriendUIModule;

class ChanelUIModule : public Engine::Component {
public:
    Engine::Ref<ChatController> Controller;
    std::shared_ptr<ChanelData> Data;
    // Set in the scene.
    Engine::Ref<Engine::Text> nameLabel;
    Engine::Ref<Engine::SceneObject> notification;
    Engine::Ref<Engine::Toggle> chanelButton;  // its on state is the selected state
    Engine::Ref<FriendUIModule> friend_;

    Engine::Text* NameLabel() const { return nameLabel.Get(); }
    Engine::SceneObject* Notification() const { return notification.Get(); }
    Engine::Toggle* ChanelButton() const { return chanelButton.Get(); }
    FriendUIModule* Friend() const { return friend_.Get(); }

    void Initialize(ChatController* controller, std::shared_ptr<ChanelData> data);
    void SetColor(const std::shared_ptr<ChatChannelController>& activeChannel);
    // The tab's button: its channel becomes the current one.
    void SetActive();
    void UpdateNotification(const std::shared_ptr<ChatChannelController>& channel);
    // Selected (the button's state).
    bool IsSelected() const;
};

}  // namespace Wrappers::Chat
