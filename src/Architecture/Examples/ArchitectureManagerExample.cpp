/*
 * Installs a serializer manager backed by the JSON preference serializer, then logs that the
 * balance step is skipped.
 */
#include "Architecture/Examples/ArchitectureManagerExample.h"

#include <memory>

#include "Architecture/Core/Model/ModelManager.h"
#include "Architecture/Providers/SerializerManager.h"
#include "Architecture/Providers/State/JsonPrefsDataSerializer.h"
#include "engine/log/Debug.h"

namespace Architecture::Examples {

void ArchitectureManagerExample::CreateEnvironment() {
    // The model manager is dereferenced here, so it must exist before this step runs.
    SetSerializerManager(std::make_shared<Common::SerializerManager>(
        *ModelManager(), std::make_shared<State::Providers::JsonPrefsDataSerializer>()));
    Engine::Debug::Log(BalanceSkippedMessage);
}

}  // namespace Architecture::Examples
