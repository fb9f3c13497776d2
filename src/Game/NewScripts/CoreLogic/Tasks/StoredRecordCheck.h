#pragma once
// Stored records are outside input. Before the persistence driver hands a dormant model its record,
// the model asks whether the stored one reads; one that does not is replaced by a new record with an
// error line (the damaged text is logged with the reason), so the model starts fresh instead of its
// registration failing.
#include <memory>
#include <string>

#include "Architecture/Providers/State/DataType.h"

namespace Architecture::Core {
class AbstractArchitectureManager;
}

namespace Game::NewScripts::CoreLogic::Tasks {

// True when the record reads (or nothing stores it); false when it was replaced. `owner` names the
// model in the log line.
bool CheckStoredRecord(Architecture::Core::AbstractArchitectureManager& root,
                       const Architecture::State::Providers::DataType& type, const std::string& owner);

}  // namespace Game::NewScripts::CoreLogic::Tasks
