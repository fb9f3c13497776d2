#pragma once
// The cloud back-end over the platform game service's saved games (Platform::SavedGamesPlatform,
// looked up at each use). Ready while the sign-in service reports a signed-in player.
//
// - LoadData: the list of all saved games (network only; awaited, its content unused), then an
//   open of the name (network only, last known good), then a read. The callback gets
//   CloudResultData(key, content) when the read succeeds; a failed open or read ends the request
//   without an answer. Every request ends exactly once, so IsLoading() returns to false.
// - SaveData: open as above, then a commit with an empty metadata change; failures are dropped. It
//   is no load request.
// - Replies that come after the back-end is gone are dropped.
#include <memory>

#include "Packages/Cloud/ICloudBehaviour.h"
#include "Services/ConcreteServices/Native/Authentication/AuthenticationManager.h"

namespace Packages::Cloud {

class GameServiceCloudBehaviour : public ICloudBehaviour,
                                  public std::enable_shared_from_this<GameServiceCloudBehaviour> {
public:
    using AuthenticationManager = Services::ConcreteServices::Native::Authentication::AuthenticationManager;

    explicit GameServiceCloudBehaviour(std::shared_ptr<AuthenticationManager> authService)
        : _authService(std::move(authService)) {}

    bool IsReady() const override { return _authService && _authService->IsConnected(); }
    bool IsLoading() const override { return _requestCount > 0; }
    Engine::Event<bool>& OnStateChanged() override { return onStateChanged_; }  // never raised here
    void SaveData(const std::string& saveKey, const std::vector<std::uint8_t>& data) override;
    void LoadData(const std::string& key, std::function<void(CloudResultData)> callback) override;

    int RequestCount() const { return _requestCount; }

private:
    void EndRequest() { --_requestCount; }

    std::int32_t _requestCount = 0;
    std::shared_ptr<AuthenticationManager> _authService;
    Engine::Event<bool> onStateChanged_;
};

}  // namespace Packages::Cloud
