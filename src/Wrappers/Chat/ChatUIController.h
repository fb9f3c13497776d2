#pragma once
// The chat panel of the player canvas's chat tab.
//
// - Shown (SetActive(true)): attempts the connection; without a radio built it shows the small dialog
//   "Chat" / "Place RADIO to start chatting with other players" whose "Ok" hides the panel (the dialog
//   scene is loaded first when it is not there yet).
// - Enabled: the history text reads "Connecting..." before the client reaches the server, the current
//   channel's history once it can chat, "You are cant connect" (+ " while INCOGNITO") + "(" + state + ")"
//   otherwise; it follows OnChanelUpdated of the current channel while enabled.
// - OnEnterSend / OnClickSend (wired to the controls) send the input through the current channel.
#include "Architecture/Core/View/UIController.h"
#include "Wrappers/Chat/ChatController.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Wrappers::Chat {

class ChatChannelController;

class ChatUIController : public Architecture::Core::View::UIController {
public:
    static constexpr const char* DialogTitle = "Chat";
    static constexpr const char* DialogMessage = "Place RADIO to start chatting with other players";
    static constexpr const char* DialogCancelText = "Ok";

    // Set in the scene.
    Engine::Ref<ChatController> Chat;
    Engine::Ref<Engine::Text> CurrentChannelText;
    Engine::Ref<Engine::InputField> InputFieldChat;

    ChatController* Controller() const { return Chat.Get(); }

    // A construction "RadioTable" is saved in the current slot.
    static bool IsObjectPlaced();

    void SetActive(bool state) override;
    void Show(bool state);
    void ListenOnChanelUpdated(std::shared_ptr<ChatChannelController> channel);
    void OnEnterSend();
    void OnClickSend();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void SendInput();
    Engine::EventToken updatedToken_;
    Engine::Ref<ChatController> subscribed_;
};

}  // namespace Wrappers::Chat
