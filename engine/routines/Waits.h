#pragma once
// What a timed routine can wait for (`co_await` one of these inside a Routine body).
//
// Every wait resumes at the earliest in the next frame's Routines pass (or the next EndOfFrame or
// AfterPhysicsStep pass), never inside the frame that began it.
#include <functional>
#include <memory>

namespace Engine {

class AsyncOperation;

// Resumes in the next frame's Routines pass.
struct NextFrame {};
// Seconds of scaled game time (stand still while the time scale is 0).
struct WaitSeconds {
    double seconds = 0.0;
};
// Seconds of real (unscaled) time.
struct WaitRealSeconds {
    double seconds = 0.0;
};
// Checked once per Routines pass from the next frame on; resumes when the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
};
// Checked once per Routines pass from the next frame on; resumes when the condition stops holding.
struct WaitWhile {
    std::function<bool()> condition;
};
// Resumes in the next EndOfFrame pass (this frame's, when it has not been reached yet).
struct EndOfFrame {};
// Resumes after the next physics step (none happen while the time scale is 0).
struct NextPhysicsStep {};
// Polled once per Routines pass from the next frame on until the operation reports done. A raw
// operation must outlive the wait; a shared one is kept alive by it.
struct WaitOperation {
    std::shared_ptr<AsyncOperation> operation;
};

}  // namespace Engine
