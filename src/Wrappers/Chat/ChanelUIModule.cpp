/*
 * Ties one tab to a channel's data and keeps its label, selected state and unread mark in step
 * with the chat controller. Initialize has to come first, since the other methods do nothing
 * useful until Data is set. A click goes through SetActive to the controller, and the tab then
 * recolours itself; changes from elsewhere arrive through SetColor and UpdateNotification.
 */
#include "Wrappers/Chat/ChanelUIModule.h"

#include "Wrappers/Chat/ChanelData.h"
#include "Wrappers/Chat/ChatChannelController.h"
#include "Wrappers/Chat/ChatController.h"
#include "Wrappers/Chat/FriendUIModule.h"
#include "Wrappers/Chat/SpawnerChanelUIModule.h"
#include "engine/log/Debug.h"

namespace Wrappers::Chat {

void ChanelUIModule::Initialize(ChatController* controller, std::shared_ptr<ChanelData> data) {
    if (!data) return;
    Engine::Debug::Log("Initialize " + data->Name(), this);
    Controller = controller;
    Data = std::move(data);
    // ChatChanelsUIController::GetSpawned finds tabs by this text, so the choice of label here and
    // the lookups there must change together.
    if (auto* label = nameLabel.Get()) label->SetText(Data->IsPrivate() ? Data->Receiver() : Data->Name());
    SetColor(controller ? controller->Channel() : nullptr);
}

void ChanelUIModule::SetColor(const std::shared_ptr<ChatChannelController>& activeChannel) {
    // Channels are matched by name, not by pointer, because the tab and the channel controller may
    // hold separate ChanelData objects for the same channel.
    bool selected = activeChannel && activeChannel->Data && Data && activeChannel->Data->Name() == Data->Name();
    if (auto* button = chanelButton.Get()) button->SetIsOnWithoutNotify(selected);
}

bool ChanelUIModule::IsSelected() const { return chanelButton && chanelButton->IsOn(); }

void ChanelUIModule::SetActive() {
    auto* controller = Controller.Get();
    if (!controller || !Data) return;
    auto channel = controller->CreateChannel(Data);
    controller->SetChannel(channel);
    SetColor(channel);
}

// Updates for other channels are ignored. With LastMsgId 12 and DisplayedMessageId 10 the mark
// shows, unless this is the current channel; without a client channel it is switched off.
void ChanelUIModule::UpdateNotification(const std::shared_ptr<ChatChannelController>& channel) {
    if (!channel || !channel->Data || !Data || channel->Data->Name() != Data->Name()) return;
    auto* controller = Controller.Get();
    std::shared_ptr<Platform::Chat::ChatChannel> client;
    if (controller && controller->HasClient()) client = controller->ChatClient().TryGetChannel(Data->Name());
    // The current channel is the one on the panel beside the tabs: it counts as read whichever of the
    // two hears of its update first.
    bool unread = client && client->LastMsgId != channel->DisplayedMessageId && controller->Channel() != channel;
    if (auto* mark = notification.Get()) mark->SetActive(unread);
}

void SpawnerChanelUIModule::SetupInstance(ChanelUIModule* tab, Patterns::Pool::IPool* pool) {
    Spawner<ChanelUIModule>::SetupInstance(tab, pool);
    tab->GetTransform().SetParent(root.Get(), false);
    // Set after the parent, so the tab ends with a local scale of 1 whatever parenting did to it.
    tab->GetTransform().SetLocalScale(Engine::Vector3(1, 1, 1));
}

}  // namespace Wrappers::Chat
