#pragma once
// The channel tabs beside the chat panel: one per public channel of the client, per friend and per
// private conversation not covered by a friend's tab; the search input lists the public channel's
// subscribers whose names hold the text (in lower case).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/InputField.h"

namespace Wrappers::Chat {

class ChanelData;
class ChanelUIModule;
class ChatChannelController;
class ChatManager;
class SpawnerChanelUIModule;
struct UserData;

class ChatChanelsUIController : public Engine::Component {
public:
    // Set in the scene.
    Engine::Ref<ChatManager> Manager;
    Engine::Ref<Engine::InputField> Input;
    Engine::Ref<SpawnerChanelUIModule> Spawner;
    Engine::Ref<ChanelUIModule> tabTemplate;

    void Initialize();
    void CreateFriends();
    ChanelUIModule* CreateSlot(std::shared_ptr<ChanelData> data);
    ChanelUIModule* GetSpawned(const std::string& label) const;
    void CreateChanelTab(std::shared_ptr<ChatChannelController> channel);
    void ListenOnChanelUpdated(std::shared_ptr<ChatChannelController> channel);
    void ListenFriendCreate(std::shared_ptr<UserData> user);
    void ListenFriendUpdate(std::shared_ptr<UserData> user);
    void FindSenders(const std::string& name);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string OwnUserId() const;
    Engine::EventToken created_, updated_, friendCreated_, friendUpdated_, search_;
    Engine::Ref<ChatManager> subscribed_;
};

}  // namespace Wrappers::Chat
