#pragma once
// The main-thread hub: one persistent scene component from program load to exit that gives platform
// services a per-frame callback, the application's pause notification and the hand-over of work
// from other threads to the main thread.
//
// - OnUpdate handlers run in the hub's per-frame hook.
// - SingleOnUpdate / SingleOnNextUpdate hand actions to the engine's main-thread queue, which the
//   frame drains after the per-frame hooks: an action queued from another thread runs in the next
//   frame, after that frame's OnUpdate handlers. Actions added during the drain run in the same drain.
// - The main thread is the one recorded at program load (Engine::MainThread); before that every
//   caller counts as another thread and its action is queued.
// - A subscriber of OnUpdate that throws ends that frame's raise: the remaining subscribers wait for
//   the next frame; the engine logs the exception and the frame goes on.
// - OnUpdate and OnPause belong to one hub object: when it is destroyed and Instance() creates a new
//   one, their subscribers are not carried over. OnFocus is class-wide: the current hub raises it,
//   so a subscriber keeps receiving focus changes across a re-created hub.
#include <functional>

#include "Services/Core/IGameEngineUpdater.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Services::Core {

class GameEngineEventListener : public Engine::Component, public IGameEngineUpdater {
public:
    static constexpr const char* ObjectName = "GameEngineEventListener";

    // The listener; creates its object (kept across scene loads) when missing or destroyed.
    static GameEngineEventListener& Instance();

    Engine::Event<> OnUpdate;
    Engine::Event<bool> OnPause;  // true: paused, false: resumed
    // Focus changes, for plain objects that need them (the services manager writes its records
    // when focus is lost). Bind handlers to their subscriber's life: the event outlives every hub.
    static Engine::Event<bool> OnFocus;

    Engine::EventToken AddOnUpdate(std::function<void()> handler) override { return OnUpdate.Add(std::move(handler)); }
    void RemoveOnUpdate(Engine::EventToken token) override { OnUpdate.Remove(token); }

    // Runs the action now on the main thread, otherwise in the next drain on the main thread.
    static void SingleOnUpdate(std::function<void()> action);
    // Runs the action on the main thread in the next drain, whatever the calling thread.
    static void SingleOnNextUpdate(std::function<void()> action);

    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroyed() override;
};

}  // namespace Services::Core
