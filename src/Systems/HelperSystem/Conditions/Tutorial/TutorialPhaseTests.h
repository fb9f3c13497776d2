#pragma once
// The tests the phase conditions share.
#include <string>

#include "Systems/HelperSystem/Data/HelperEventType.h"
#include "Systems/HelperSystem/Data/MessageType.h"

namespace HelperSystem::Conditions::Tutorial {

bool IsSceneLoaded(const std::string& name);
bool IsPhaseShowed(Data::MessageType message);
bool IsPhaseReceived(Data::HelperEventType eventType);

}  // namespace HelperSystem::Conditions::Tutorial
