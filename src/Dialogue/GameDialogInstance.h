#pragma once
// Reaches the dialog host; loads "ErrorScene" additively the first time a dialog is needed.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/scenes/SceneOperation.h"

namespace Dialogue {

class GameDialog;

class GameDialogInstance {
public:
    static constexpr const char* SceneName = "ErrorScene";

    static bool HasInstance();
    static GameDialog* Instance();
    static void SetInstance(GameDialog* dialog);

    // Starts the creation routine on `hand` and returns at once. With a host registered or a
    // creation running it does nothing, and onComplete never runs. When the routine is abandoned
    // (its hand goes away) the next request starts again, joining a load still in flight.
    static void CreateInstance(Engine::Component* hand, std::function<void()> onComplete);
    static bool IsCreating() { return _creating; }

private:
    struct CreatingFlag;
    static Engine::Routine CreationRoutine(std::function<void()> onComplete);

    static inline Engine::Ref<GameDialog> _instance;
    static inline bool _creating = false;
    static inline Engine::RoutineHandle routine_;
    static inline std::weak_ptr<Engine::SceneOperation> pendingLoad_;
};

}  // namespace Dialogue
