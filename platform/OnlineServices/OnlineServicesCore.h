#pragma once
// The engine's online-services core, as the game's cloud service starts it: an asynchronous
// initialization and a state. The in-process stand-in is scriptable: it answers at once, or waits
// (frame by frame) until a test completes the pending initialization.
#include <memory>
#include <optional>

#include "engine/tasks/Task.h"

namespace Platform {

enum class OnlineServicesState { Uninitialized = 0, Initializing = 1, Initialized = 2 };

class IOnlineServicesCore {
public:
    virtual ~IOnlineServicesCore() = default;
    virtual OnlineServicesState State() const = 0;
    // Initializing while it runs; Initialized on success, Uninitialized again on failure.
    virtual Engine::Task<void> InitializeAsync() = 0;
};

class ScriptedOnlineServicesCore : public IOnlineServicesCore {
public:
    OnlineServicesState State() const override { return state_; }
    Engine::Task<void> InitializeAsync() override;

    // Script.
    std::optional<bool> AnswerAtOnce;  // when set, an initialization ends inside the call with it
    bool FailWithException = false;    // an initialization faults (after leaving Initializing)
    // Ends the pending initialization (seen at its next frame); false when none is pending.
    bool Complete(bool success);
    void SetState(OnlineServicesState state) { state_ = state; }

    // Observations.
    int InitializeCalls = 0;

private:
    OnlineServicesState state_ = OnlineServicesState::Uninitialized;
    std::optional<bool> answer_;
};

// The core the game uses. Starts as a stand-in that initializes at once with success.
class OnlineServices {
public:
    static std::shared_ptr<IOnlineServicesCore> Current();
    // Null puts a fresh stand-in back; returns the previous core.
    static std::shared_ptr<IOnlineServicesCore> SetCurrent(std::shared_ptr<IOnlineServicesCore> core);
};

}  // namespace Platform
