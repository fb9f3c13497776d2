/*
 * Builds the list of channel tabs from the client's channels and the friends list, and keeps it
 * current through events. OnEnable fills the list and then subscribes; from there a new channel
 * rebuilds everything, while channel and friend updates touch existing tabs and a new friend adds
 * one. Tabs have no key of their own: they are found by their label text, which is also how
 * duplicates are avoided. A search replaces the list with matching subscribers until an empty
 * search or another rebuild brings the full list back.
 */
#include "Wrappers/Chat/ChatChanelsUIController.h"

#include <algorithm>
#include <cctype>

#include "Wrappers/Chat/ChanelData.h"
#include "Wrappers/Chat/ChanelUIModule.h"
#include "Wrappers/Chat/ChatChannelController.h"
#include "Wrappers/Chat/ChatController.h"
#include "Wrappers/Chat/ChatFriends.h"
#include "Wrappers/Chat/ChatManager.h"
#include "Wrappers/Chat/FriendUIModule.h"
#include "Wrappers/Chat/SpawnerChanelUIModule.h"
#include "engine/log/Debug.h"

namespace Wrappers::Chat {

namespace {
std::string Lower(std::string s) {
    // The inner cast keeps bytes of 0x80 and above inside the range std::tolower accepts; a
    // negative char would be undefined behaviour.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

// Empty when the manager, the chat or its client is not there yet, so callers need no checks of
// their own.
std::string ChatChanelsUIController::OwnUserId() const {
    auto* chat = Manager ? Manager->Chat.Get() : nullptr;
    return chat && chat->HasClient() ? chat->ChatClient().UserId() : std::string();
}

void ChatChanelsUIController::Initialize() {
    if (auto* input = Input.Get()) input->SetTextWithoutNotify("");
    auto* spawner = Spawner.Get();
    auto* chat = Manager ? Manager->Chat.Get() : nullptr;
    if (!spawner || !chat) return;
    // The old tabs go before the client is checked, so a chat without a client shows an empty list
    // rather than stale tabs.
    spawner->DespawnAll();
    if (!chat->HasClient()) return;
    for (const auto& channel : chat->ChatClient().PublicChannels()) CreateSlot(std::make_shared<ChanelData>(*channel));
    // Friends come before private conversations: the loop below skips a conversation whose
    // receiver already has a tab, and in the other order a friend with an open conversation would
    // get two.
    CreateFriends();
    for (const auto& channel : chat->ChatClient().PrivateChannels()) {
        auto data = std::make_shared<ChanelData>(*channel);
        if (!GetSpawned(data->Receiver())) CreateSlot(data);
    }
}

void ChatChanelsUIController::CreateFriends() {
    auto* friends = Manager ? Manager->Friends.Get() : nullptr;
    if (!friends) return;
    const std::string own = OwnUserId();
    for (const auto& entry : friends->FriendsList)
        if (entry && entry->Name != own) CreateSlot(std::make_shared<ChanelData>(own, entry->Name));
}

// Spawns and fills one tab, and gives null when the spawner, template or data is missing or
// nothing was spawned. It does not look for an existing tab; callers that can meet duplicates ask
// GetSpawned first.
ChanelUIModule* ChatChanelsUIController::CreateSlot(std::shared_ptr<ChanelData> data) {
    auto* spawner = Spawner.Get();
    auto* chat = Manager ? Manager->Chat.Get() : nullptr;
    if (!spawner || !tabTemplate || !data) {
        Engine::Debug::LogWarning("[ChatChanelsUIController] No spawner or tab template", this);
        return nullptr;
    }
    auto* tab = spawner->Spawn(tabTemplate.Get());
    if (!tab) return nullptr;
    tab->Initialize(chat, data);
    if (auto* widget = tab->Friend()) {
        auto* friends = Manager ? Manager->Friends.Get() : nullptr;
        widget->Controller = friends;
        if (data->IsPrivate() && friends)
            widget->ApplyData(friends->GetOrCreate(data->Receiver()));
        else
            widget->Clear();
    }
    return tab;
}

// Gives the first tab whose shown text equals the label exactly, which for a private channel is
// the receiver and not the full name.
ChanelUIModule* ChatChanelsUIController::GetSpawned(const std::string& label) const {
    auto* spawner = Spawner.Get();
    if (!spawner) return nullptr;
    for (const auto& tab : spawner->Spawned())
        if (tab && tab->NameLabel() && tab->NameLabel()->GetText() == label) return tab.Get();
    return nullptr;
}

void ChatChanelsUIController::CreateChanelTab(std::shared_ptr<ChatChannelController>) { Initialize(); }

// Refreshes the tab of one channel, then the selected state of all tabs, since the current channel
// may have moved from one to another. For a private "ann:bob" the label "bob" is tried first, then
// "ann:bob". A channel without a tab is left alone.
void ChatChanelsUIController::ListenOnChanelUpdated(std::shared_ptr<ChatChannelController> channel) {
    if (!channel || !channel->Data) return;
    auto* tab = channel->Data->IsPrivate() ? GetSpawned(channel->Data->Receiver()) : nullptr;
    if (!tab) tab = GetSpawned(channel->Data->Name());
    if (!tab) return;
    // The tab takes over the channel's own Data first, because UpdateNotification ignores a
    // channel whose name differs from that of the tab's Data.
    tab->Initialize(Manager ? Manager->Chat.Get() : nullptr, channel->Data);
    tab->UpdateNotification(channel);
    auto* chat = Manager ? Manager->Chat.Get() : nullptr;
    auto current = chat ? chat->Channel() : nullptr;
    if (auto* spawner = Spawner.Get())
        for (const auto& t : spawner->Spawned())
            if (t) t->SetColor(current);
}

void ChatChanelsUIController::ListenFriendCreate(std::shared_ptr<UserData> user) {
    if (!user || GetSpawned(user->Name)) return;
    CreateSlot(std::make_shared<ChanelData>(OwnUserId(), user->Name));
}

void ChatChanelsUIController::ListenFriendUpdate(std::shared_ptr<UserData> user) {
    if (!user) return;
    if (auto* tab = GetSpawned(user->Name))
        if (auto* widget = tab->Friend()) widget->ApplyData(user);
}

// Matches any part of a name regardless of ASCII case: "AN" finds "Joanna". The names come from
// the subscribers of the global channel, without the own user.
void ChatChanelsUIController::FindSenders(const std::string& name) {
    if (name.empty()) {
        Initialize();
        return;
    }
    auto* spawner = Spawner.Get();
    auto* chat = Manager ? Manager->Chat.Get() : nullptr;
    if (!spawner || !chat) return;
    spawner->DespawnAll();
    auto global = chat->GlobalChannel();
    auto channel = global ? global->AdvancedChannel() : nullptr;
    // The tabs are already gone at this point, so the list stays empty when the global channel
    // cannot be found.
    if (!channel) return;
    const std::string own = OwnUserId();
    const std::string needle = Lower(name);
    for (const auto& user : channel->Subscribers)
        if (user != own && Lower(user).find(needle) != std::string::npos)
            CreateSlot(std::make_shared<ChanelData>(own, user));
}

void ChatChanelsUIController::OnEnable() {
    Initialize();
    auto* chat = Manager ? Manager->Chat.Get() : nullptr;
    // The fresh tabs carry no unread state yet; this brings the current channel's tab up to date,
    // and a null channel is ignored.
    ListenOnChanelUpdated(chat ? chat->Channel() : nullptr);
    if (chat) {
        created_ =
            chat->OnChanelCreated.Add(this, [this](std::shared_ptr<ChatChannelController> c) { CreateChanelTab(c); });
        updated_ = chat->OnChanelUpdated.Add(
            this, [this](std::shared_ptr<ChatChannelController> c) { ListenOnChanelUpdated(c); });
    }
    if (auto* friends = Manager ? Manager->Friends.Get() : nullptr) {
        friendCreated_ =
            friends->OnFriendCreated.Add(this, [this](std::shared_ptr<UserData> u) { ListenFriendCreate(u); });
        friendUpdated_ =
            friends->OnFriendUpdated.Add(this, [this](std::shared_ptr<UserData> u) { ListenFriendUpdate(u); });
    }
    // Remembers whose events the tokens belong to, so that OnDisable removes them there even if
    // Manager is assigned anew in the meantime.
    subscribed_ = Manager;
}

void ChatChanelsUIController::OnDisable() {
    // The handlers capture this component, so they have to be removed from the same chat and
    // friends objects that OnEnable added them to.
    if (auto* manager = subscribed_.Get()) {
        if (auto* chat = manager->Chat.Get()) {
            chat->OnChanelCreated.Remove(created_);
            chat->OnChanelUpdated.Remove(updated_);
        }
        if (auto* friends = manager->Friends.Get()) {
            friends->OnFriendCreated.Remove(friendCreated_);
            friends->OnFriendUpdated.Remove(friendUpdated_);
        }
    }
    subscribed_ = nullptr;
}

}  // namespace Wrappers::Chat
