#pragma once
// Which back-end of one platform service the game uses: a StandIn made on first use until the app or
// a test sets another; setting none puts a fresh StandIn back. Safe from any thread.
//
//   using SignInPlatform = BackendSlot<ISignInBackend, ScriptedSignInBackend>;
//   extern template class BackendSlot<ISignInBackend, ScriptedSignInBackend>;  // in the header
//   template class BackendSlot<ISignInBackend, ScriptedSignInBackend>;         // in one source file
#include <memory>
#include <mutex>
#include <utility>

namespace Platform {

template <class Interface, class StandIn>
class BackendSlot {
public:
    static std::shared_ptr<Interface> Current() {
        std::lock_guard lock(S().mutex);
        return CurrentLocked();
    }
    // Returns the previous back-end.
    static std::shared_ptr<Interface> SetCurrent(std::shared_ptr<Interface> backend) {
        std::lock_guard lock(S().mutex);
        auto previous = CurrentLocked();
        S().current = backend ? std::move(backend) : std::make_shared<StandIn>();
        return previous;
    }

private:
    struct State {
        std::mutex mutex;
        std::shared_ptr<Interface> current;
    };
    // Defined out of the class, so with the explicit instantiation one library holds the state.
    static State& S();
    static std::shared_ptr<Interface> CurrentLocked() {
        if (!S().current) S().current = std::make_shared<StandIn>();
        return S().current;
    }
};

template <class Interface, class StandIn>
typename BackendSlot<Interface, StandIn>::State& BackendSlot<Interface, StandIn>::S() {
    static State state;
    return state;
}

}  // namespace Platform
