#pragma once
// The synchronized clock: one GET of the time endpoint through the internet service; the clock is
// the device's local milliseconds minus the correction taken then (start reading + 5000 - server
// reading), so it runs 5 s behind the server plus the time elapsed since the request started.
// It notes every application pause (nothing reads the flag).
#include <memory>
#include <string>

#include "Services/ConcreteServices/Internet/InternetService.h"
#include "Services/ConcreteServices/Time/ITimeServiceBehaviour.h"
#include "Services/Core/GameEngineEventListener.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Services::ConcreteServices::Time {

class SharedTimeServiceBehaviour : public ITimeServiceBehaviour {
public:
    // Takes the endpoint address from the internet service (one setting for both).
    explicit SharedTimeServiceBehaviour(std::shared_ptr<Internet::InternetService> service);
    ~SharedTimeServiceBehaviour() override;

    std::int64_t GetMillisFromEpoch() override;
    Engine::Task<bool> Initialize() override;

    std::int64_t Diff() const { return _diff; }
    bool NeedUpdate() const { return *_needUpdate; }
    const std::string& SyncServer() const { return _syncServer; }

protected:
    std::shared_ptr<Internet::InternetService> _service;
    std::string _syncServer;
    std::int64_t _diff = 0;

private:
    std::shared_ptr<bool> _needUpdate = std::make_shared<bool>(false);
    Engine::Ref<Core::GameEngineEventListener> _pauseSource;
    Engine::EventToken pauseToken_;
};

// The same algorithm without the pause note; nothing creates it.
class StandardTimeServiceBehaviour : public ITimeServiceBehaviour {
public:
    explicit StandardTimeServiceBehaviour(std::shared_ptr<Internet::InternetService> service);
    std::int64_t GetMillisFromEpoch() override;
    Engine::Task<bool> Initialize() override;

private:
    std::shared_ptr<Internet::InternetService> _service;
    std::string _syncServer;
    std::int64_t _diff = 0;
};

// One synchronization: the correction, or none when the answer is no usable round-trip date.
Engine::Task<std::optional<std::int64_t>> SynchronizeDiff(std::shared_ptr<Internet::InternetService> service,
                                                          std::string syncServer);

}  // namespace Services::ConcreteServices::Time
