#pragma once
// The tests the contextual conditions share.
#include <string>

#include "Systems/HelperSystem/Data/MessageType.h"

namespace HelperSystem::Conditions {

// The tutorial is complete, the active scene is the named one and the message was not shown.
bool IsContextOpen(const std::string& sceneName, Data::MessageType message);

}  // namespace HelperSystem::Conditions
