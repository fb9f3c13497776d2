/*
 * Runs a scripted initialization as a coroutine: InitializeAsync waits for answer_, which
 * AnswerAtOnce presets or Complete fills in, and then settles the state. OnlineServices holds the
 * core in one slot, filled on first use.
 */
#include "platform/OnlineServices/OnlineServicesCore.h"

#include <stdexcept>

namespace Platform {

Engine::Task<void> ScriptedOnlineServicesCore::InitializeAsync() {
    ++InitializeCalls;
    state_ = OnlineServicesState::Initializing;
    answer_ = AnswerAtOnce;
    while (!answer_) co_await Engine::NextFrame{};
    const bool success = *answer_;
    answer_.reset();
    // Checked after the wait, so a fault too needs an answer first, and it overrides a successful
    // one.
    if (FailWithException) {
        state_ = OnlineServicesState::Uninitialized;
        throw std::runtime_error("Online services initialization failed");
    }
    state_ = success ? OnlineServicesState::Initialized : OnlineServicesState::Uninitialized;
}

bool ScriptedOnlineServicesCore::Complete(bool success) {
    // A second call before the next frame is refused, so the first answer stands.
    if (state_ != OnlineServicesState::Initializing || answer_) return false;
    answer_ = success;
    return true;
}

namespace {
std::shared_ptr<IOnlineServicesCore> MakeDefault() {
    auto core = std::make_shared<ScriptedOnlineServicesCore>();
    core->AnswerAtOnce = true;
    return core;
}
std::shared_ptr<IOnlineServicesCore>& Slot() {
    static std::shared_ptr<IOnlineServicesCore> current = MakeDefault();
    return current;
}
}  // namespace

std::shared_ptr<IOnlineServicesCore> OnlineServices::Current() { return Slot(); }

std::shared_ptr<IOnlineServicesCore> OnlineServices::SetCurrent(std::shared_ptr<IOnlineServicesCore> core) {
    auto previous = Slot();
    Slot() = core ? std::move(core) : MakeDefault();
    return previous;
}

}  // namespace Platform
