/*
 * Keeps one scene component alive across scene loads and turns its engine hooks into events that
 * plain objects can subscribe to. Instance() builds it on demand, and a program-load hook makes a
 * first request. Destruction or runtime teardown clears the shared pointer, so the next request
 * builds a new hub. One-shot actions bypass the component and go to the engine's main-thread
 * queue.
 */
#include "Services/Core/GameEngineEventListener.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/tasks/MainThread.h"

namespace Services::Core {

Engine::Event<bool> GameEngineEventListener::OnFocus;

namespace {
GameEngineEventListener* g_instance = nullptr;

// Program load: the engine records the main thread id itself; the hub makes sure it exists.
[[maybe_unused]] const bool g_programLoadHook = [] {
    Engine::Runtime::AddProgramLoadHook([] { GameEngineEventListener::Instance(); });
    return true;
}();

// Actions are wrapped so a null one is skipped when drained.
std::function<void()> Guard(std::function<void()> action) {
    return [action = std::move(action)] {
        if (action) action();
    };
}
}  // namespace

GameEngineEventListener& GameEngineEventListener::Instance() {
    if (!g_instance) {
        auto* object = Engine::SceneObject::Create(ObjectName);
        g_instance = object->AddComponent<GameEngineEventListener>();
        auto& runtime = Engine::Runtime::Current();
        runtime.KeepAcrossLoads(object);
        Engine::RoutineScheduler::Of(runtime);  // drains the main-thread queue every frame
        // Without this the pointer could outlive the runtime that owns the hub, and Instance()
        // would return a dangling object.
        runtime.AddTeardownListener([] { g_instance = nullptr; });
    }
    return *g_instance;
}

void GameEngineEventListener::SingleOnUpdate(std::function<void()> action) {
    if (Engine::MainThread::IsMainThread()) {
        // Runs before the call returns, ahead of actions already queued.
        if (action) action();
        return;
    }
    Engine::MainThread::Enqueue(Guard(std::move(action)));
}

void GameEngineEventListener::SingleOnNextUpdate(std::function<void()> action) {
    Engine::MainThread::Enqueue(Guard(std::move(action)));
}

void GameEngineEventListener::OnFrame() { OnUpdate.Raise(); }

void GameEngineEventListener::OnApplicationPause(bool paused) { OnPause.Raise(paused); }

void GameEngineEventListener::OnApplicationFocus(bool focused) {
    // OnFocus is shared by all hubs, so one that is no longer current stays silent and a focus
    // change isn't raised twice.
    if (g_instance == this) OnFocus.Raise(focused);
}

void GameEngineEventListener::OnDestroyed() {
    // A hub that was already replaced must not clear its successor's pointer.
    if (g_instance == this) g_instance = nullptr;
}

}  // namespace Services::Core
