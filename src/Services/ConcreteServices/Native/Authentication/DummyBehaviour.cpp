/*
 * Plays out a sign-in without any platform behind it. Connect only raises the loading flag; a loop
 * started by the constructor polls that flag, waits out the simulated delay and then reports
 * success through the events. Disconnect reaches the loop through a shared cancellation object.
 */
#include "Services/ConcreteServices/Native/Authentication/DummyBehaviour.h"

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"

namespace Services::ConcreteServices::Native::Authentication {

namespace {
// Waits `seconds` of game time a frame at a time; false when the back-end went or the wait was cancelled.
Engine::Task<bool> Wait(std::weak_ptr<DummyBehaviour*> self, double seconds,
                        std::shared_ptr<DummyBehaviour::CancellationSource> cancel) {
    // The deadline is in game time, so the wait stretches or pauses with the game clock.
    // Cancellation is tested after each frame and before the deadline, so it wins when both fall
    // on the same frame.
    const double end = Engine::Time::GameTimeDouble() + seconds;
    while (Engine::Time::GameTimeDouble() < end) {
        co_await Engine::NextFrame{};
        if (self.expired() || (cancel && cancel->cancelled)) co_return false;
    }
    co_return true;
}
}  // namespace

DummyBehaviour::DummyBehaviour() {
    OnConnectResult.Add([](bool) {});
    OnConnecting.Add([](bool) {});
    // Fabric may build back-ends where no engine runs (a settings check): no loop then.
    if (Engine::Runtime::HasCurrent()) SimulationLoop(self_).Forget();
}

DummyBehaviour::~DummyBehaviour() = default;

void DummyBehaviour::Connect() {
    if (IsLoading()) return;
    SetIsConnected(false);
    SetIsLoading(true);
    OnConnecting.Raise(true);
}

void DummyBehaviour::Disconnect() {
    SetIsConnected(false);
    if (_cancellationTokenSource) _cancellationTokenSource->cancelled = true;
    OnConnectResult.Raise(false);
}

// The success comes 10 to 11 seconds after Connect, give or take a frame: a Connect made 0.4 s
// after a poll is noticed about 0.6 s later, then the 10 s wait begins.
Engine::Task<void> DummyBehaviour::SimulationLoop(std::weak_ptr<DummyBehaviour*> self) {
    for (;;) {
        for (;;) {
            auto alive = self.lock();
            if (!alive) co_return;
            if ((*alive)->IsLoading()) break;
            // The strong handle must be dropped before waiting. Held across the wait, it would
            // keep the weak handle from expiring, and the loop would go on to use a destroyed
            // object.
            alive.reset();
            if (!co_await Wait(self, PollSeconds, nullptr)) co_return;
        }
        std::shared_ptr<CancellationSource> cancel;
        if (auto alive = self.lock()) {
            (*alive)->SetIsConnected(false);
            // Each attempt gets a fresh object, so a cancellation left from an earlier attempt
            // cannot stop this one.
            cancel = std::make_shared<CancellationSource>();
            (*alive)->_cancellationTokenSource = cancel;
        }
        if (!co_await Wait(self, SignInSeconds, cancel)) co_return;
        auto alive = self.lock();
        if (!alive) co_return;
        DummyBehaviour& dummy = **alive;
        // Both flags change before the events are raised, so listeners that read them see the
        // finished state.
        dummy.SetIsLoading(false);
        dummy.SetIsConnected(true);
        dummy.OnConnecting.Raise(false);
        dummy.OnConnectResult.Raise(true);
    }
}

}  // namespace Services::ConcreteServices::Native::Authentication
