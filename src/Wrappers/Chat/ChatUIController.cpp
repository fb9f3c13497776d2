#include "Wrappers/Chat/ChatUIController.h"

#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Dialogue/GameDialogUIConroller.h"
#include "Wrappers/Chat/ChanelData.h"
#include "Wrappers/Chat/ChatChannelController.h"
#include "Wrappers/Chat/ChatConnection.h"
#include "Wrappers/Chat/ChatController.h"
#include "Wrappers/Chat/ChatManager.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"

namespace Wrappers::Chat {

using Platform::Chat::ChatState;

bool ChatUIController::IsObjectPlaced() { return ChatConnection::IsObjectPlaced(); }

void ChatUIController::SetActive(bool state) {
    UIController::SetActive(state);
    if (!state) return;
    auto* chat = Chat.Get();
    if (auto* connection = chat && chat->Manager ? chat->Manager->Connection.Get() : nullptr)
        connection->AttemptConnect();
    else
        Engine::Debug::LogWarning("[ChatUIController] No chat connection", this);
    if (ChatConnection::IsObjectPlaced()) return;
    if (Dialogue::GameDialogInstance::HasInstance()) {
        Show(true);
        return;
    }
    Engine::Ref<ChatUIController> self(this);
    Dialogue::GameDialogInstance::CreateInstance(this, [self] {
        if (auto* panel = self.Get()) panel->Show(true);
    });
}

void ChatUIController::Show(bool state) {
    auto* host = Dialogue::GameDialogInstance::Instance();
    auto* dialog = host ? host->GetDialog(Dialogue::GameDialog::Size::Small) : nullptr;
    if (!dialog) {
        Engine::Debug::LogWarning("[ChatUIController] No dialog to show", this);
        return;
    }
    dialog->SetActive(state);
    dialog->SetInfo(DialogTitle, DialogMessage, true);
    Engine::Ref<ChatUIController> self(this);
    dialog->SetActions(nullptr, [self] {
        if (auto* panel = self.Get()) panel->SetActive(false);
    });
    dialog->SetCancelText(DialogCancelText);
}

void ChatUIController::Subscribe() {
    auto* chat = Chat.Get();
    if (!chat) return;
    if (auto* text = CurrentChannelText.Get()) {
        const ChatState state = chat->HasClient() ? chat->ChatClient().State() : ChatState::Uninitialized;
        if (state == ChatState::Uninitialized || state == ChatState::ConnectingToFrontEnd) {
            text->SetText("Connecting...");
        } else if (chat->ChatClient().CanChat()) {
            text->SetText("Select channel to start chatting");
            ListenOnChanelUpdated(chat->Channel());
        } else {
            std::string message = "You are cant connect";
            if (!ChatConnection::IsAuthed()) message += " while INCOGNITO";
            message += "(" + Engine::TypeRegistry::EnumName(state) + ")";
            text->SetText(message);
        }
    }
    updatedToken_ = chat->OnChanelUpdated.Add(
        this, [this](std::shared_ptr<ChatChannelController> channel) { ListenOnChanelUpdated(std::move(channel)); });
    subscribed_ = chat;
}

void ChatUIController::Unsubscribe() {
    if (auto* chat = subscribed_.Get()) chat->OnChanelUpdated.Remove(updatedToken_);
    subscribed_ = nullptr;
    updatedToken_ = {};
}

void ChatUIController::ListenOnChanelUpdated(std::shared_ptr<ChatChannelController> channel) {
    auto* chat = Chat.Get();
    if (!channel || !chat || channel != chat->Channel()) return;
    if (auto* text = CurrentChannelText.Get()) text->SetText(channel->ToStringMessages());
    std::shared_ptr<Platform::Chat::ChatChannel> client;
    if (chat->HasClient() && channel->Data) client = chat->ChatClient().TryGetChannel(channel->Data->Name());
    channel->DisplayedMessageId = client ? client->LastMsgId : 0;
}

void ChatUIController::SendInput() {
    auto* input = InputFieldChat.Get();
    if (!input) return;
    auto* chat = Chat.Get();
    if (auto channel = chat ? chat->Channel() : nullptr) channel->SendMessage(input->GetText());
    input->SetText("");
}

void ChatUIController::OnEnterSend() {
    if (Engine::Input::GetKey("return") || Engine::Input::GetKey("keypad enter")) SendInput();
}

void ChatUIController::OnClickSend() { SendInput(); }

}  // namespace Wrappers::Chat
