#pragma once
// The chat of "GameScene": the object "Chat" (ChatManager, ChatConnection that connects only when its
// panel is shown, ChatController joining "global" with 20 past messages, ChatClientListener,
// ChatFriends without default friends), the chat settings asset ("isles-chat-sample"), and the chat
// panel with its channel tabs completed on the player canvas's chat tab when the canvas has one.
//
// - BuildPanel fills a panel object: the history text, the input and the send button of
//   ChatUIController; beside it ChatChanelsUIController with the search input, the tab spawner and an
//   inactive tab template (name label, unread mark, selectable button, friend widget with the seven
//   statuses, a 0..100 health slider and an add button). Tests build the same panel.
// - Summary: "  chat: connected as NAME to ADDRESS; channel C, N subscribers; sent S, received R;
//   friends F (NAME STATUS, ...)\n", or "  chat: not connected (no RadioTable)\n" before the radio stands.
#include <string>

#include "GameSceneContext.h"

namespace Engine {
class SceneObject;
}
namespace Wrappers::Chat {
class ChatManager;
class ChatUIController;
class ChatChanelsUIController;
}  // namespace Wrappers::Chat

namespace Content::Scenes {

class ChatSceneContent {
public:
    static constexpr const char* ObjectName = "Chat";
    static constexpr const char* AppId = "isles-chat-sample";

    struct Panel {
        Wrappers::Chat::ChatUIController* chat = nullptr;
        Wrappers::Chat::ChatChanelsUIController* tabs = nullptr;
    };

    static void BuildGameScene(const GameSceneContext& scene);
    static Wrappers::Chat::ChatManager* BuildChatObject();
    // Completes the ChatUIController on `object` (adds one when it has none).
    static Panel BuildPanel(Engine::SceneObject& object, Wrappers::Chat::ChatManager* manager);
    // The chat line of the session summary ("" without a chat object).
    static std::string Summary();
};

}  // namespace Content::Scenes
