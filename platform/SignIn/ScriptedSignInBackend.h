#pragma once
// The in-process stand-in for the platform sign-in. Tests (and headless runs) script it: answer
// pending sign-ins by hand, or let every sign-in answer at once with a fixed result.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Core/BackendSlot.h"
#include "platform/SignIn/ISignInBackend.h"

namespace Platform {

class ScriptedSignInBackend : public ISignInBackend {
public:
    Engine::Task<bool> Initialize() override;
    void Authenticate(std::function<void(bool)> onResult) override;
    void SignOut() override;
    bool IsAuthenticated() const override { return authenticated_; }
    std::string PlayerDisplayName() const override { return authenticated_ ? DisplayName : std::string(); }

    // Script.
    std::optional<bool> AnswerAtOnce;  // when set, Authenticate answers inside the call
    bool FailInitialize = false;       // Initialize faults
    std::string DisplayName;           // the player a successful sign-in reports
    // When set, Pump answers each pending sign-in with this result once AnswerDelaySeconds have
    // passed on the clock Pump is given since the sign-in was asked.
    std::optional<bool> AnswerAfterDelay;
    double AnswerDelaySeconds = 1.0;
    void Pump(double now);
    // Answers the oldest pending sign-in; false when none is pending.
    bool CompleteSignIn(bool success);
    int PendingCount() const { return static_cast<int>(pending_.size()); }

    // Observations.
    int InitializeCalls = 0;
    int AuthenticateCalls = 0;
    int SignOutCalls = 0;

private:
    std::vector<std::function<void(bool)>> pending_;
    std::vector<double> askedAt_;  // parallel to pending_
    double now_ = 0.0;
    bool authenticated_ = false;
};

// The back-end the game's sign-in uses (Current, SetCurrent). Starts as a scripted stand-in that
// leaves sign-ins pending.
using SignInPlatform = BackendSlot<ISignInBackend, ScriptedSignInBackend>;
extern template class BackendSlot<ISignInBackend, ScriptedSignInBackend>;

}  // namespace Platform
