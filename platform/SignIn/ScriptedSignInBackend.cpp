/*
 * Plays the sign-in service from a script: a sign-in is answered inside the call or queued, and
 * queued ones are answered oldest first, by hand or by Pump.
 */
#include "platform/SignIn/ScriptedSignInBackend.h"

#include <stdexcept>

namespace Platform {

Engine::Task<bool> ScriptedSignInBackend::Initialize() {
    ++InitializeCalls;
    if (FailInitialize)
        return Engine::Task<bool>::FromException(
            std::make_exception_ptr(std::runtime_error("Sign-in client failed to start")));
    return Engine::FromResult(true);
}

void ScriptedSignInBackend::Authenticate(std::function<void(bool)> onResult) {
    ++AuthenticateCalls;
    if (AnswerAtOnce) {
        authenticated_ = *AnswerAtOnce;
        if (onResult) onResult(*AnswerAtOnce);
        return;
    }
    // An empty callback is queued as well, so both lists keep the same length.
    pending_.push_back(std::move(onResult));
    askedAt_.push_back(now_);
}

void ScriptedSignInBackend::Pump(double now) {
    // Later sign-ins are timed from this value: one asked at 2.0 with a delay of 1.0 is answered
    // by Pump(3.0).
    now_ = now;
    if (!AnswerAfterDelay) return;
    while (!askedAt_.empty() && now >= askedAt_.front() + AnswerDelaySeconds) CompleteSignIn(*AnswerAfterDelay);
}

void ScriptedSignInBackend::SignOut() {
    ++SignOutCalls;
    authenticated_ = false;
}

bool ScriptedSignInBackend::CompleteSignIn(bool success) {
    if (pending_.empty()) return false;
    // Leaves the queue before it runs, so a callback may ask for another sign-in.
    auto callback = std::move(pending_.front());
    pending_.erase(pending_.begin());
    askedAt_.erase(askedAt_.begin());
    authenticated_ = success;
    if (callback) callback(success);
    return true;
}

template class BackendSlot<ISignInBackend, ScriptedSignInBackend>;

}  // namespace Platform
