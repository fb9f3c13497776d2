/*
 * Builds the chat object with its connection and controllers, completes a chat panel with its
 * channel tabs, and describes the session in one line. BuildGameScene makes the chat object first
 * and then passes its manager to BuildPanel, which links the panel's controllers to it. The
 * widgets' events reach those controllers through checked references. Summary goes the other way,
 * from the manager in the running scene to the controller, its client and the friends list.
 */
#include "ChatSceneContent.h"

#include "BuildHubSceneContent.h"

#include "Wrappers/Chat/ChanelUIModule.h"
#include "Wrappers/Chat/ChatChanelsUIController.h"
#include "Wrappers/Chat/ChatChannelController.h"
#include "Wrappers/Chat/ChatClientListener.h"
#include "Wrappers/Chat/ChatConnection.h"
#include "Wrappers/Chat/ChatController.h"
#include "Wrappers/Chat/ChatFriends.h"
#include "Wrappers/Chat/ChatManager.h"
#include "Wrappers/Chat/ChatSettings.h"
#include "Wrappers/Chat/ChatUIController.h"
#include "Wrappers/Chat/FriendUIModule.h"
#include "Wrappers/Chat/SpawnerChanelUIModule.h"
#include "Wrappers/Chat/ChanelData.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Content::Scenes {

using namespace Wrappers::Chat;

Wrappers::Chat::ChatManager* ChatSceneContent::BuildChatObject() {
    // Settings already present under the resource path win; the sample settings are made when the
    // load finds none.
    auto settings = Engine::Resources::Current().Load<ChatSettings>(ChatSettings::ResourcePath);
    if (!settings) {
        settings = std::make_shared<ChatSettings>();
        settings->AppId = AppId;
        // Stored under the same path it was looked up at, so the sample settings are there for
        // other code that loads that path.
        Engine::Resources::Current().Add<ChatSettings>(ChatSettings::ResourcePath, settings);
    }
    Engine::SceneObject* object = Engine::SceneObject::Create(ObjectName);
    auto* manager = object->AddComponent<ChatManager>();
    auto* connection = object->AddComponent<ChatConnection>();
    connection->ConnectOnStart = false;  // the panel connects when shown
    auto* chat = object->AddComponent<ChatController>();
    chat->HistoryLengthToFetch = 20;
    // Joined on connect, so this channel needs no action from the player.
    chat->ChannelsToJoinOnConnect = {"global"};
    object->AddComponent<ChatClientListener>();
    object->AddComponent<ChatFriends>();
    // Runs after all the sibling components have been added, so that whatever it looks for on the
    // object is already there.
    manager->Reset();
    return manager;
}

namespace {

// The tab template: inactive, copied by the spawner.
ChanelUIModule* BuildTabTemplate(Engine::SceneObject& parent) {
    Engine::SceneObject* object = Engine::CreateChild(parent, "ChanelTab");
    auto* tab = object->AddComponent<ChanelUIModule>();
    tab->nameLabel = Engine::CreateChild(*object, "Name")->AddComponent<Engine::Text>();
    tab->notification = Engine::CreateChild(*object, "Unread");
    tab->notification->SetActive(false);
    tab->chanelButton = Engine::CreateChild(*object, "Button")->AddComponent<Engine::Toggle>();
    // The handler holds a checked reference instead of the raw pointer: if the tab has been
    // destroyed by the time the toggle changes, the call does nothing. The other handlers here
    // follow the same pattern.
    Engine::Ref<ChanelUIModule> self(tab);
    tab->chanelButton->OnValueChanged().AddWired([self](bool) {
        if (auto* t = self.Get()) t->SetActive();
    });
    Engine::SceneObject* friendObject = Engine::CreateChild(*object, "Friend");
    auto* widget = friendObject->AddComponent<FriendUIModule>();
    auto* status = Engine::CreateChild(*friendObject, "Status")->AddComponent<Engine::Dropdown>();
    std::vector<Engine::DropdownOption> options;
    // An option's index is its place in this list, from Offline at 0 to Playing at 6, so
    // reordering the names changes what a selected index means.
    for (const char* name :
         {"Offline", "Invisible", "Online", "Away", "Do not disturb", "Looking For Group", "Playing"})
        options.push_back(Engine::DropdownOption{name, nullptr});
    status->SetOptions(std::move(options));
    widget->FriendStatusLabel = status;
    auto* health = Engine::CreateChild(*friendObject, "Health")->AddComponent<Engine::Slider>();
    health->SetMinValue(0.0f);
    health->SetMaxValue(100.0f);
    widget->Health = health;
    Engine::SceneObject* add = Engine::CreateChild(*friendObject, "Add");
    Engine::Ref<FriendUIModule> friendRef(widget);
    add->AddComponent<Engine::Button>()->OnClick().AddWired([friendRef] {
        if (auto* w = friendRef.Get()) w->AddFriend();
    });
    widget->AddButton = add;
    tab->friend_ = widget;
    // Switched off last, when the children and handlers are complete.
    object->SetActive(false);
    return tab;
}

}  // namespace

// Call it once per panel object: an existing ChatUIController is reused, but each call creates new
// History, Input, Send and Channels children.
ChatSceneContent::Panel ChatSceneContent::BuildPanel(Engine::SceneObject& object, ChatManager* manager) {
    Panel panel;
    panel.chat = object.GetComponent<ChatUIController>();
    // Reset runs on a controller added here, while one that was already on the object keeps its
    // settings apart from the fields assigned below.
    if (!panel.chat) {
        panel.chat = object.AddComponent<ChatUIController>();
        panel.chat->Reset();
    }
    // A null manager is accepted and leaves the panel without a chat controller.
    panel.chat->Chat = manager ? manager->Chat.Get() : nullptr;
    panel.chat->CurrentChannelText = Engine::CreateChild(object, "History")->AddComponent<Engine::Text>();
    panel.chat->CurrentChannelText->SetRichText(true);
    panel.chat->InputFieldChat = Engine::CreateChild(object, "Input")->AddComponent<Engine::InputField>();
    Engine::Ref<ChatUIController> chatRef(panel.chat);
    panel.chat->InputFieldChat->OnEndEdit().AddWired([chatRef](const std::string&) {
        if (auto* c = chatRef.Get()) c->OnEnterSend();
    });
    // Pressing the button and ending the edit take separate paths in the controller, OnClickSend
    // and OnEnterSend.
    Engine::CreateChild(object, "Send")->AddComponent<Engine::Button>()->OnClick().AddWired([chatRef] {
        if (auto* c = chatRef.Get()) c->OnClickSend();
    });

    Engine::SceneObject* channels = Engine::CreateChild(object, "Channels");
    panel.tabs = channels->AddComponent<ChatChanelsUIController>();
    panel.tabs->Manager = manager;
    panel.tabs->Input = Engine::CreateChild(*channels, "Search")->AddComponent<Engine::InputField>();
    Engine::Ref<ChatChanelsUIController> tabsRef(panel.tabs);
    // The search runs on each change of the text, not when the edit ends.
    panel.tabs->Input->OnValueChanged().AddWired([tabsRef](const std::string& text) {
        if (auto* t = tabsRef.Get()) t->FindSenders(text);
    });
    Engine::SceneObject* list = Engine::CreateChild(*channels, "List");
    auto* spawner = list->AddComponent<SpawnerChanelUIModule>();
    spawner->root = &Engine::CreateChild(*list, "Content_Root")->GetTransform();
    panel.tabs->Spawner = spawner;
    // The template hangs under Channels and not under the spawner's Content_Root, which keeps it
    // apart from the list's content.
    panel.tabs->tabTemplate = BuildTabTemplate(*channels);
    return panel;
}

void ChatSceneContent::BuildGameScene(const GameSceneContext& scene) {
    // Makes the radio's template available under the id that ChatConnection uses; this is skipped
    // when there is no template registry.
    if (Engine::Templates::HasCurrent())
        BuildHubSceneContent::RegisterFreeStanding(Engine::Templates::Current(), ChatConnection::RadioObjectId);
    // Built before the canvas is checked, so the chat object exists even in a scene without a
    // canvas or a chat tab.
    auto* manager = BuildChatObject();
    // The player canvas's chat tab, when the screens hold one, gets the full panel.
    if (!scene.canvas) return;
    if (auto* chatTab = scene.canvas->GetComponentInChildren<ChatUIController>(true))
        BuildPanel(*chatTab->Owner(), manager);
}

std::string ChatSceneContent::Summary() {
    auto* manager = Engine::Runtime::Current().FindObjectOfType<ChatManager>();
    auto* chat = manager ? manager->Chat.Get() : nullptr;
    if (!chat) return {};
    // The state the session ended in: the quit's disconnect has come before the summary.
    const auto state = chat->SessionState();
    // Any state but ConnectedToFrontEnd ends the line here. A missing radio is reported first,
    // since it explains the lack of a connection; otherwise the state's name is shown.
    if (state != Platform::Chat::ChatState::ConnectedToFrontEnd) {
        if (!ChatConnection::IsObjectPlaced()) return "  chat: not connected (no RadioTable)\n";
        return "  chat: not connected (" + Engine::TypeRegistry::EnumName(state) + ")\n";
    }
    auto& client = chat->ChatClient();
    std::string line = "  chat: connected as " + client.UserId() + " to " + client.Address();
    if (auto current = chat->Channel(); current && current->Data) {
        line += "; channel " + current->Data->Name();
        // Private channels show their name without a subscriber count. For the others, a channel
        // the client does not know counts as 0 subscribers.
        if (!current->Data->IsPrivate()) {
            auto channel = client.TryGetChannel(current->Data->Name(), false);
            line += ", " + std::to_string(channel ? channel->Subscribers.size() : 0) + " subscribers";
        }
    }
    line += "; sent " + std::to_string(client.SentCount()) + ", received " + std::to_string(client.ReceivedCount());
    if (auto* friends = manager->Friends.Get()) {
        // This number is the size of the whole list, while the names below leave out null entries.
        // Statuses print as numbers, so two friends read "friends 2 (A 2, B 0)".
        line += "; friends " + std::to_string(friends->FriendsList.size());
        std::string list;
        for (const auto& entry : friends->FriendsList)
            if (entry) list += (list.empty() ? "" : ", ") + entry->Name + " " + std::to_string(entry->Status);
        // An empty list adds no brackets, so the line then ends with "friends 0".
        if (!list.empty()) line += " (" + list + ")";
    }
    return line + "\n";
}

}  // namespace Content::Scenes
