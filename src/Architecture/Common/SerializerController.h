#pragma once
// A timed saver: once injected it writes every persisted model's records through the root's state
// persistence driver every SAVE_RATE seconds of scaled game time (the first write one frame plus
// SAVE_RATE seconds after the start). The game itself saves through its save controller; nothing in
// it creates this model.
//
// The driver is asked of the root at each save: the root replaces it whenever a slot database is
// opened, and a replaced driver would write into the slot that is no longer played.
#include <memory>

#include "Architecture/Core/Model/Model.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace Architecture::Core {
class AbstractArchitectureManager;
}

namespace Architecture::Common {

class CoroutineManager;

class SerializerController : public Core::Model::Model {
public:
    static constexpr float SAVE_RATE = 60.0f;

    // Takes the root's routine model and starts saving (an earlier save routine is stopped).
    void Inject(Core::AbstractArchitectureManager& root) override;
    bool IsGameRunning() const { return true; }

private:
    void StartSaving();
    static Engine::Routine SaveLoop(std::weak_ptr<SerializerController> self);
    void Serialize();
    void Deserialize();

    std::weak_ptr<CoroutineManager> _coroutineManager;
    Engine::Ref<Core::AbstractArchitectureManager> _root;
    Engine::RoutineHandle _saveRoutine;
};

}  // namespace Architecture::Common
