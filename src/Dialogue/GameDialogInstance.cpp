/*
 * Holds the registered dialog host and starts the scene load that brings one. CreateInstance
 * raises _creating and starts CreationRoutine, which waits for the load and two more frames before
 * it calls onComplete. The routine does not register the host itself; that happens through
 * SetInstance. All state is static, so every caller shares one host and one creation.
 */
#include "Dialogue/GameDialogInstance.h"

#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "Dialogue/GameDialog.h"

namespace Dialogue {

// Clears the creating flag however the routine ends: completed, failed, or stopped with its hand.
struct GameDialogInstance::CreatingFlag {
    CreatingFlag() = default;
    // A copy would clear the flag when it is destroyed, while the routine still runs.
    CreatingFlag(const CreatingFlag&) = delete;
    CreatingFlag& operator=(const CreatingFlag&) = delete;
    ~CreatingFlag() { GameDialogInstance::_creating = false; }
};

bool GameDialogInstance::HasInstance() { return static_cast<bool>(_instance); }
GameDialog* GameDialogInstance::Instance() { return _instance.Get(); }
void GameDialogInstance::SetInstance(GameDialog* dialog) { _instance = dialog; }

Engine::Routine GameDialogInstance::CreationRoutine(std::function<void()> onComplete) {
    CreatingFlag flag;
    // The weak pointer remembers a load without owning it. An expired or finished one leads to a
    // new load; one in flight is awaited again, which avoids adding the scene twice.
    std::shared_ptr<Engine::SceneOperation> load = pendingLoad_.lock();
    if (!load || load->IsDone()) {
        load = Engine::SceneManager::Current().LoadSceneAsync(SceneName, Engine::LoadSceneMode::Additive);
        pendingLoad_ = load;
    }
    co_await std::shared_ptr<Engine::AsyncOperation>(load);
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    if (onComplete) onComplete();
}

void GameDialogInstance::CreateInstance(Engine::Component* hand, std::function<void()> onComplete) {
    if (HasInstance() || _creating) return;
    if (!Engine::SceneManager::HasCurrent()) {
        Engine::Debug::LogError("[GameDialogInstance] No scene manager to load " + std::string(SceneName));
        return;
    }
    // Raised before the start: set afterwards, it could undo the clearing by a routine that has
    // already ended, and block later requests.
    _creating = true;
    routine_ = Engine::StartRoutine(hand, CreationRoutine(std::move(onComplete)));
    // A hand that cannot run routines starts nothing; stay ready for the next request.
    if (!routine_.IsRunning()) _creating = false;
}

}  // namespace Dialogue
