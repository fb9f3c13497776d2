#pragma once
// The remote push back-end: turns the flat text of each received push into a RemoteData and hands
// every batch to its callback. Attached to a push client, LoadMessage fetches what the client holds.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Services/ConcreteServices/Push/IRemotePushService.h"
#include "Services/ConcreteServices/Push/RemoteData.h"
#include "engine/text/DateTime.h"
#include "platform/Notifications/PushClient.h"

namespace Services::ConcreteServices {

class PushMessageRemote : public IRemotePushService {
public:
    static constexpr const char* DebugPrefix = "[PushMessageRemote] ";
    static constexpr const char* TitleField = "gcm.notification.title";
    static constexpr const char* BodyField = "gcm.notification.body";

    explicit PushMessageRemote(OnMessageRecievedDelegate recievedCallback);

    // Without a client this does nothing (the game has none).
    void LoadMessage() override;
    void Dispose() override {}
    void AttachClient(std::shared_ptr<Platform::PushClient> client) { client_ = std::move(client); }

    void OnPushRecieved(const std::string& text, const std::map<std::string, std::string>& data);
    // Called once per pending message text, then once with an empty text to flush the batch.
    void OnMessageLoaded(const std::string& lastMessage);
    RemoteData HandleMessage(const std::string& msg) const;
    static Engine::DateTime UnixToDateTime(std::int64_t timestampMs);

    const std::vector<std::string>& Ignore() const { return _ignore; }
    std::size_t CollectedCount() const { return _recievedMessages.size(); }

private:
    OnMessageRecievedDelegate _recivedCallback;
    std::vector<RemoteData> _recievedMessages;
    std::vector<std::string> _ignore;
    std::shared_ptr<Platform::PushClient> client_;
};

// The remote back-end of the push controller; it keeps the callback given at Initialize only.
class RemotePushBehavior : public IRemotePushService {
public:
    static constexpr const char* DEBUG_TITLE = "REMOTE_MSG_RECIEVED::";

    RemotePushBehavior() = default;
    explicit RemotePushBehavior(OnMessageRecievedDelegate /*callback*/) {}
    void Initialize(OnMessageRecievedDelegate callback) { _recievedCallback = std::move(callback); }
    void LoadMessage() override {}
    void Dispose() override {}
    bool HasCallback() const { return static_cast<bool>(_recievedCallback); }

private:
    OnMessageRecievedDelegate _recievedCallback;
};

class RemoteDummy : public IRemotePushService {
public:
    void LoadMessage() override {}
    void Dispose() override {}
};

}  // namespace Services::ConcreteServices
