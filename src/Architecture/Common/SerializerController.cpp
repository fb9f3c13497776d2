/*
 * Runs a periodic save as a coroutine on the root's routine model: injection finds that model and
 * starts the loop, and each turn of the loop writes through the driver the root holds at that
 * moment.
 */
#include "Architecture/Common/SerializerController.h"

#include "Architecture/Common/CoroutineManager.h"
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/Providers/SerializerManager.h"
#include "engine/routines/Waits.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::Common {

void SerializerController::Inject(Core::AbstractArchitectureManager& root) {
    _root = &root;
    if (auto* models = root.ModelManager())
        if (auto* coroutines = models->GetOrCreateModel<CoroutineManager>())
            _coroutineManager = std::static_pointer_cast<CoroutineManager>(coroutines->shared_from_this());
    StartSaving();
}

// Without a routine model nothing is scheduled and no error is raised. The earlier routine is
// broken first, so injecting twice does not leave two loops saving side by side.
void SerializerController::StartSaving() {
    auto coroutines = _coroutineManager.lock();
    if (!coroutines) return;
    coroutines->Break(_saveRoutine);
    auto self = std::static_pointer_cast<SerializerController>(shared_from_this());
    _saveRoutine = coroutines->Begin(SaveLoop(self));
}

// Static, with a weak pointer, so that the suspended loop does not keep the controller alive. The
// strong pointer taken after the wait lasts for one turn and is dropped before the next wait; once
// the controller is gone, the next wake-up ends the routine.
Engine::Routine SerializerController::SaveLoop(std::weak_ptr<SerializerController> self) {
    co_await Engine::NextFrame{};
    while (true) {
        co_await Engine::WaitSeconds{SAVE_RATE};
        auto controller = self.lock();
        if (!controller) co_return;
        controller->Serialize();
    }
}

// A turn with no root or no driver writes nothing, and the loop tries again after the next wait.
void SerializerController::Serialize() {
    if (auto* root = _root.Get())
        if (auto* driver = root->SerializerManager()) driver->SerializeAll();
}

void SerializerController::Deserialize() {
    if (auto* root = _root.Get())
        if (auto* driver = root->SerializerManager()) driver->DeserializeAll();
}

}  // namespace Architecture::Common

ENGINE_TYPE_AS(ArchitectureSerializerController, Architecture::Common::SerializerController,
               "Architecture.Common.SerializerController")
    .Base<Architecture::Core::Model::Model>();
