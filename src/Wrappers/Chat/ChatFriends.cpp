/*
 * Keeps the friends list in step with the chat client, the preference store and the events the
 * widgets use. On connection, stored names and then the default ones pass through AddFriend, which
 * registers, announces and saves each new friend. Status updates come back by name and change the
 * shared record in place, so holders of that pointer see the new values.
 */
#include "Wrappers/Chat/ChatFriends.h"

#include <cmath>
#include <fmt/format.h>

#include "Wrappers/Chat/ChatController.h"
#include "Wrappers/Chat/ChatManager.h"
#include "Wrappers/Chat/FriendSaveData.h"
#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/serialization/JsonUtility.h"
#include "engine/text/Invariant.h"
#include "platform/Chat/ChatWire.h"

namespace Wrappers::Chat {

namespace {

// Renders a message for the log: the list {"hi", "0.5"} becomes "hi, 0.5", and a message that is
// neither text nor list shows only its length.
std::string MessageText(bool gotMessage, const Platform::Chat::ChatMessage& message) {
    if (!gotMessage) return {};
    if (auto* text = Platform::Chat::MessageText(message)) return *text;
    if (auto* list = std::get_if<std::vector<std::string>>(&message)) {
        std::string out;
        for (const auto& entry : *list) out += (out.empty() ? "" : ", ") + entry;
        return out;
    }
    return "byte[" + std::to_string(Platform::Chat::MessageLength(message)) + "]";
}

}  // namespace

void UserData::ApplyData(const std::string&, int status, bool gotMessage, const Platform::Chat::ChatMessage& message) {
    Status = status;
    if (!gotMessage) return;
    auto* list = std::get_if<std::vector<std::string>>(&message);
    // Any other message leaves the last known Health as it was.
    if (!list || list->size() < 2) return;
    auto parsed = Engine::Invariant::ParseFloat((*list)[1]);
    // With "0.75" as the second text Health becomes 0.75; "abc" does not parse and gives 0. The
    // finite check keeps NaN and infinity away from the slider.
    float value = parsed ? *parsed : 0.0f;
    Health = std::isfinite(value) ? value : 0.0f;
}

void FriendSaveData::Apply(ChatFriends& controller) const {
    // Only names are taken over. Stored Status and Health are dropped, so a newly added friend
    // starts at 0 until an update arrives.
    for (const auto& entry : FriendsList) controller.AddFriend(entry.Name);
}

std::optional<FriendSaveData> FriendSaveData::Parse(const std::string& text) {
    auto result = Engine::JsonUtility::FromJson<FriendSaveData>(text);
    if (!result.Ok()) return std::nullopt;
    FriendSaveData data = result.TakeValue();
    std::erase_if(data.FriendsList, [](const UserData& entry) {
        // CheckName returns the reason for a refusal, so an empty result means the name is kept.
        auto why = Platform::Chat::CheckName(entry.Name);
        if (why.empty()) return false;
        Engine::Debug::LogWarning("[ChatFriends] A stored friend is left out: " + why);
        return true;
    });
    return data;
}

ChatFriends::ChatFriends(const ChatFriends& other)
    : Engine::Component(other), Manager(other.Manager), DefaultFriends(other.DefaultFriends) {}

std::shared_ptr<UserData> ChatFriends::Find(const std::string& name) const {
    for (const auto& entry : FriendsList)
        if (entry && entry->Name == name) return entry;
    return nullptr;
}

std::shared_ptr<UserData> ChatFriends::GetOrCreate(const std::string& name) const {
    if (auto listed = Find(name)) return listed;
    // The new record stays outside FriendsList, so status updates do not reach it and Save does
    // not write it.
    return std::make_shared<UserData>(name);
}

void ChatFriends::AddFriend(const std::string& name) {
    // Makes repeated loading harmless: OnConnected runs at every connection, and names already
    // listed stop here without a second event or save.
    if (Find(name)) return;
    Engine::Debug::Log("AddFriend " + name, this);
    auto entry = std::make_shared<UserData>(name);
    FriendsList.push_back(entry);
    if (auto* chat = Manager ? Manager->Chat.Get() : nullptr) chat->ChatClient().AddFriends({name});
    OnFriendCreated.Raise(entry);
    // Also runs for each new name during Load; that loop walks the parsed copy, so rewriting the
    // store does not disturb it.
    Save();
}

void ChatFriends::RemoveFriend(const std::string& name) {
    std::erase_if(FriendsList, [&](const auto& entry) { return entry && entry->Name == name; });
    if (auto* chat = Manager ? Manager->Chat.Get() : nullptr) chat->ChatClient().RemoveFriends({name});
}

void ChatFriends::OnConnected() {
    // Stored friends come first, so a default friend already among them is skipped as a duplicate.
    Load();
    for (const auto& entry : DefaultFriends) AddFriend(entry.Name);
}

void ChatFriends::OnStatusUpdate(const std::string& user, int status, bool gotMessage,
                                 const Platform::Chat::ChatMessage& message) {
    Engine::Debug::LogWarning(
        "status: " + fmt::format("{0} is {1}. Msg:{2}", user, status, MessageText(gotMessage, message)), this);
    auto entry = Find(user);
    // Updates for users outside the list are logged but change nothing and raise no event.
    if (!entry) return;
    entry->ApplyData(user, status, gotMessage, message);
    OnFriendUpdated.Raise(entry);
}

void ChatFriends::Load() {
    std::string text = Engine::Prefs::GetString(PrefsKey);
    Engine::Debug::Log("Loaded friends" + text, this);
    if (text.empty()) return;
    auto data = FriendSaveData::Parse(text);
    if (!data) {
        Engine::Debug::LogWarning("[ChatFriends] The stored friends list does not read; no friends added", this);
        return;
    }
    data->Apply(*this);
}

void ChatFriends::Save() const {
    FriendSaveData data;
    for (const auto& entry : FriendsList)
        if (entry) data.FriendsList.push_back(*entry);
    Engine::Prefs::SetString(PrefsKey, Engine::JsonUtility::ToJson(data));
}

}  // namespace Wrappers::Chat
